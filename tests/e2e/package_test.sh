#!/usr/bin/env bash
# The Debian package: CPack builds it from the build tree, it holds the
# programs, the data files and the manual pages under /usr, and it depends
# on the libraries the programs link.
# Usage: package_test.sh BUILD_DIR CPACK
set -euo pipefail
build_dir=$1
cpack_program=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build_dir" && "$cpack_program" -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log" >&2; exit 1; }
deb=$(find "$out" -maxdepth 1 -name 'korvelt_*.deb' | head -1)
[ -n "$deb" ] || { echo "FAIL: no package made" >&2; exit 1; }
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/korvelt ./usr/bin/s12sim ./usr/share/korvelt/KORVELT.ANS ./usr/share/korvelt/README.TXT \
  ./usr/share/man/man1/korvelt.1 ./usr/share/man/man1/s12sim.1; do
  grep -q " $file\$" <<<"$contents" || { echo "FAIL: the package lacks $file" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libstdc++6; do
  grep -q "$library" <<<"$depends" || { echo "FAIL: Depends lacks $library: $depends" >&2; exit 1; }
done
echo "package: ok ($(basename "$deb"))"
