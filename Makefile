# make play   set up, build and start the game from the repository root
# make test   set up, build and run every test
# make deb    set up, build and make the Debian package in the build folder
# make bench  the cost of one pass against the floor of a whole-screen update
# make soak-long  a million passes of the seeded soak player
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test deb build setup clean bench soak-long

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

bench: build
	./$(BUILD)/tools/bench/zelmorix-bench

soak-long: build
	./$(BUILD)/tests/reliability/zelmorix-soak --passes 1000000 --seed 1000 --report-every 100000

clean:
	rm -rf $(BUILD)
