# make run   builds the console, the simulator and the sample-data generator and
#            starts the console in this terminal (in build/run), with the
#            exchange simulator on COM2 unless KORVELT_COM1/KORVELT_COM2 are set
# make test  builds and runs every test (unit, end-to-end) through ctest
# make test-sanitize  the unit tests once more under ASan and UBSan
# make package  a Debian package of the console and the simulator (in $(BUILD))
# make fuzz  builds the libFuzzer targets with clang and runs each for a while
# make format  rewrites every C++ file of the tree as .clang-format says
# make format-check  lists the C++ files that differ from it, and fails if any

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(basename $(notdir $(wildcard fuzz/*_fuzz.cpp)))
JOBS       ?= $(shell nproc)
PACKAGES   := cmake ninja-build g++ pkg-config libncurses-dev googletest libgtest-dev libgmock-dev \
              libbenchmark-dev tmux python3 clang libclang-rt-dev libvterm-dev vttest picocom bc \
              help2man man-db dpkg-dev file clang-format ser2net lintian
PROGRAM    := $(abspath $(BUILD))/app/korvelt
# The console's working directory: make run RUN_DIR=/your/directory
RUN_DIR    ?= $(BUILD)/run

.PHONY: run test test-sanitize fuzz bench deps build clean install package format format-check

# Installs the Debian packages that are missing (needs root, or sudo).
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  sudo=""; [ "$$(id -u)" -eq 0 ] || sudo=sudo; \
	  $$sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The console runs in its own working directory, where it keeps its files.
# Only what it runs is built: the console, the simulator and the generator
# of the sample S12-Zentrix data.
RUN_TARGETS := korvelt s12sim make_zentrix_data
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)
	tools/run_console.sh $(PROGRAM) $(abspath $(BUILD))/tools/s12sim/s12sim $(RUN_DIR) data \
	  $(abspath $(BUILD))/tools/zentrix_data/make_zentrix_data

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Installs under PREFIX (default /usr/local): bin/, share/korvelt/, share/man/man1/.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package (CPack) in $(BUILD): korvelt_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

test-sanitize: deps
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVELT_SANITIZE=ON -DKORVELT_BENCH=OFF
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS) -LE e2e

# Each target starts from a seed corpus made of the terminal's script tests,
# and from the small valid files in fuzz/seeds/<target> where there are any,
# and keeps what it finds in $(BUILD_FUZZ)/corpus; a crash stops the run and
# leaves its input in $(BUILD_FUZZ).
fuzz: deps
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKORVELT_FUZZ=ON -DKORVELT_BENCH=OFF -DKORVELT_WERROR=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target $(FUZZ_TARGETS)
	python3 fuzz/seed_corpus.py tests/data/terminal $(BUILD_FUZZ)/seeds
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(BUILD_FUZZ)/corpus/$$t && \
	  $(BUILD_FUZZ)/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(abspath $(BUILD_FUZZ))/$$t- \
	    $(BUILD_FUZZ)/corpus/$$t $(BUILD_FUZZ)/seeds $$(ls -d fuzz/seeds/$$t 2>/dev/null) || exit 1; \
	done

# The C++ files the repository holds (new ones once git knows them).
FORMAT_FILES = git ls-files -- '*.cpp' '*.h'

format: deps
	$(FORMAT_FILES) | xargs clang-format -i

format-check: deps
	@bad=$$($(FORMAT_FILES) | while read -r f; do clang-format "$$f" | cmp -s - "$$f" || echo "$$f"; done); \
	if [ -n "$$bad" ]; then echo "not formatted as .clang-format says (make format):"; echo "$$bad"; exit 1; fi

bench: build
	$(BUILD)/bench/korvelt_bench

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ)
