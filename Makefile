BUILD ?= build
# The clang build with AddressSanitizer and UndefinedBehaviorSanitizer: the model and
# calculation tests and the fuzz targets.
SAN_BUILD ?= build-san
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
# Model and calculation test binaries run in the sanitizer build (no windows).
SAN_TESTS ?= tests/shared/model/test_shared_model tests/calc/colcalc/test_colcalc

.PHONY: setup configure build run test screenshots clean \
        san-configure sanitize fuzz-build fuzz ci

setup:
	@bash tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target programs
	$(BUILD)/src/app/Frameqs

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

san-configure: setup
	@bash tools/setup.sh fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DFRAMEQS_FUZZ=ON $(CMAKE_FLAGS) >/dev/null

# The model and calculation tests under the sanitizers.
sanitize: san-configure
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target $(notdir $(SAN_TESTS))
	@bash tools/sanitize_tests.sh $(SAN_BUILD) $(SAN_TESTS)

fuzz-build: san-configure
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target fuzz_targets

# Every fuzz target for FUZZ_SECONDS seconds (make fuzz FUZZ_SECONDS=600 for longer).
fuzz: fuzz-build
	@bash tools/fuzz.sh $(SAN_BUILD) $(FUZZ_SECONDS)

# Screenshots of the windows at two screen sizes, to check by eye (not part of the tests).
screenshots: build
	@bash tools/setup.sh screenshots
	@bash tools/screenshots.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
