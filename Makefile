BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test screenshots clean

setup:
	@bash tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/app/Frameqs

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Pictures of the windows at two screen sizes, to check by eye (not part of the tests).
screenshots: build
	@bash tools/setup.sh screenshots
	@bash tools/screenshots.sh $(BUILD)

clean:
	rm -rf $(BUILD)
