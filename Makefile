# The two commands of the README, plus the pieces they are made of.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run bench clean

all: build

deps:
	scripts/install-deps

configure:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: deps
	$(MAKE) build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

# The demo needs the application and the simulator only: the test programs wait for make test.
run: deps
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target karvotether karvo-camsim
	scripts/run-demo $(BUILD)

# The benchmarks of bench/ (not part of test or run); each prints its figures beside a baseline.
bench:
	cmake -S . -B $(BUILD) -G Ninja -DKRV_BUILD_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target bench

clean:
	rm -rf $(BUILD)
