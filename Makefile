BUILD ?= build
# The clang build with AddressSanitizer and UndefinedBehaviorSanitizer: the model and
# calculation tests and the fuzz targets.
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)
# Tests at once: twice JOBS, as many tests wait (timers, child programs, the disk) rather
# than compute.
CTEST_JOBS ?= $(shell expr $(JOBS) \* 2)
FUZZ_SECONDS ?= 60
# The fuzz targets make fuzz runs (their names, as in build-san/fuzz/); empty: all.
FUZZ_TARGETS ?=
CI_FUZZ_SECONDS ?= 5
CMAKE_FLAGS ?=
# Test binaries of the model and the calculations (no windows), run in the sanitizer build.
# The one with the longest single test first (tools/sanitize_tests.sh runs them in parts).
SAN_TESTS ?= tests/calc/family/test_calcfamily tests/shared/model/test_shared_model tests/calc/colcalc/test_colcalc tests/sheets/model/test_sheets_model

.PHONY: setup configure build run test xtest screenshots clean \
        san-configure sanitize fuzz-build fuzz ci

setup:
	@bash tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds the programs only (no tests, no benchmarks) and starts Frameqs.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target programs
	$(BUILD)/src/app/Frameqs

# Every test offscreen, then the X-screen tests on virtual screens (tools/xscreen_tests.sh: skipped,
# saying why, where Xvfb, openbox or xdotool is missing or no X server starts, except in CI, where
# that fails); XSCREEN=0 leaves them out.
XSCREEN ?= 1
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(CTEST_JOBS)
	@if [ "$(XSCREEN)" != 0 ]; then bash tools/xscreen_tests.sh $(BUILD); fi

# The X-screen tests alone: the tests that drive the windows with the real pointer and keys, or
# take their pictures, at 1366x768 and 1920x1080 on virtual screens with a window manager.
xtest: build
	@bash tools/xscreen_tests.sh $(BUILD)

# Pictures of the windows on a virtual screen, into $(BUILD)/screenshots/.
screenshots: build
	@bash tools/setup.sh screenshots
	@bash tools/screenshots.sh $(BUILD)

san-configure: setup
	@bash tools/setup.sh fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DFRAMEQS_FUZZ=ON -DFRAMEQS_BENCHMARKS=OFF $(CMAKE_FLAGS) >/dev/null

# The model and calculation tests under the sanitizers.
sanitize: san-configure
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target $(notdir $(SAN_TESTS))
	@bash tools/sanitize_tests.sh $(SAN_BUILD) $(SAN_TESTS)

fuzz-build: san-configure
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target fuzz_targets

# Every fuzz target for FUZZ_SECONDS seconds (make fuzz FUZZ_SECONDS=600 for longer).
fuzz: fuzz-build
	@bash tools/fuzz.sh $(SAN_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# What .ci/run does: make test with warnings as errors (the programs, the benchmarks and
# every test, the X-screen tests on virtual screens, which must run there); the model and
# calculation tests under the sanitizers; a short run of each fuzz target.
ci: export CCACHE_BASEDIR := $(CURDIR)
ci: export CCACHE_NOHASHDIR := 1
ci:
	@JOBS=$(JOBS) CI_FUZZ_SECONDS=$(CI_FUZZ_SECONDS) bash tools/ci.sh
