#!/usr/bin/env bash
# The Debian package: CPack builds it from the build tree, it holds the
# programs, the data files, the compressed manual pages, the copyright file
# and the changelog under /usr, it depends on the libraries the programs
# link, and lintian finds no error in it.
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
  ./usr/share/man/man1/korvelt.1.gz ./usr/share/man/man1/s12sim.1.gz \
  './usr/share/man/man1/korvelt-basic.1.gz -> korvelt.1.gz' \
  ./usr/share/doc/korvelt/copyright ./usr/share/doc/korvelt/changelog.gz; do
  grep -q " $file\$" <<<"$contents" || { echo "FAIL: the package lacks $file" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libstdc++6; do
  grep -q "$library" <<<"$depends" || { echo "FAIL: Depends lacks $library: $depends" >&2; exit 1; }
done
command -v lintian >/dev/null || { echo "FAIL: no lintian (make deps installs it)" >&2; exit 1; }
lintian "$deb" >"$out/lintian" 2>&1 || true
grep -q '^E:' "$out/lintian" && { cat "$out/lintian" >&2; echo "FAIL: lintian finds errors" >&2; exit 1; }
echo "package: ok ($(basename "$deb"))"
