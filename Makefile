# make play   set up, build and start the game from the repository root
# make test   set up, build and run every test
# make deb    set up, build and make the Debian package in the build folder
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test deb build setup clean

setup:
	@bash ./setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/zelmorix

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
