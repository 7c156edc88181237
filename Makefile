# make run   builds and starts the console in this terminal (in build/run)
# make test  builds and runs every test (unit, end-to-end) through ctest
# make test-sanitize  the unit tests once more under ASan and UBSan

BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc)
PACKAGES   := cmake ninja-build g++ pkg-config libncurses-dev googletest libgtest-dev libgmock-dev \
              libbenchmark-dev tmux python3
PROGRAM    := $(abspath $(BUILD))/app/korvelt
RUN_DIR    ?= $(BUILD)/run

.PHONY: run test test-sanitize bench deps build clean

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
run: build
	mkdir -p $(RUN_DIR)
	cd $(RUN_DIR) && $(PROGRAM)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVELT_SANITIZE=ON -DKORVELT_BENCH=OFF
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS) -LE e2e

bench: build
	$(BUILD)/bench/korvelt_bench

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
