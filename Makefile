# make play   set up what playing needs, build the game alone and start it
# make test   set up everything, build everything and run every test
# make deb    set up everything and build the Debian package into build/deb/
# make bench  the cost of one pass against the floor of a whole-screen update
# make soak-long  a million passes of the seeded soak player
# make web    set up Emscripten, build the game for a browser into build-web/site/
# make web-test  the browser build's tests: its trace tool under node against
#             the native one, and the page in headless Chromium
BUILD ?= build
JOBS ?= $(shell nproc)
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

WEB_BUILD ?= build-web
# Emscripten's optimising steps need Debian's acorn.
WEB_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: play test deb build build-game setup setup-play clean bench soak-long web web-test

setup-play:
	@bash ./setup.sh play

setup:
	@bash ./setup.sh test

# The game alone: no GoogleTest or Google Benchmark needed.
build-game: setup-play
	$(CONFIGURE) -DZELMORIX_TESTS=OFF -DZELMORIX_TOOLS=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target zelmorix

build: setup
	$(CONFIGURE) -DZELMORIX_TESTS=ON -DZELMORIX_TOOLS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

play: build-game
	./$(BUILD)/zelmorix

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# dpkg-buildpackage -us -uc -b on a copy of the tree in $(BUILD)/deb, which
# is where the package lands.
deb: setup
	bash packaging/make-deb.sh $(BUILD)/deb

bench: build
	./$(BUILD)/tools/bench/zelmorix-bench

soak-long: build
	./$(BUILD)/tests/reliability/zelmorix-soak --passes 1000000 --seed 1000 --report-every 100000

web:
	@bash ./setup.sh web
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

web-test: build web
	bash tests/web/run.sh $(BUILD) $(WEB_BUILD)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
