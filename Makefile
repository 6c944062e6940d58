# make        installs what is missing, then builds the program into build/
# make run    ... and starts the trainer in data/, where verbes.txt lives
# make test   ... turns the tests and benchmarks on in build/, builds, runs ctest
# make package ... and builds a .deb into build/package/
# make web     installs what the page needs, builds it into build-web/site/ (emscripten)
# make web-run ... and serves build-web/site/ on 127.0.0.1, printing the address
# make web-test ... and tests the page in Chromium headless, against verbtable and the
#              desktop's store code, which it builds in build/ with the tests
# CMAKE_ARGS=... passes more options to the configuration (CI: warnings as errors).
# The build folder remembers the tests once `make test` turned them on, so that make,
# make run and make test share one build.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

.PHONY: all deps run test package clean web web-run web-test

all: deps
	$(CONFIGURE) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	scripts/install-deps

run: all
	cd data && ../$(BUILD)/quirbel2

test:
	scripts/install-deps test
	$(CONFIGURE) -DBUILD_TESTING=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: all
	cmake --build $(BUILD) --target package

WEB_BUILD := build-web
# Debian's Python, which finds Debian's Selenium whatever python3 the PATH finds first.
WEB_PYTHON := /usr/bin/python3
# Debian's emscripten runs its JavaScript tools with the node on the PATH, which finds
# Debian's node modules only when told where they are.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs
WEB_PORT ?= 8024

web:
	WEB_BUILD=$(WEB_BUILD) scripts/install-deps web
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

web-run: web
	scripts/serve-site $(WEB_BUILD)/site --port $(WEB_PORT)

web-test: web
	scripts/install-deps test
	$(CONFIGURE) -DBUILD_TESTING=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS) --target verbtable web_store_probe web_trainer_probe
	$(WEB_PYTHON) tests/web/run_tests.py --site $(WEB_BUILD)/site --verbtable $(BUILD)/verbtable \
	  --store-probe $(BUILD)/web_store_probe --trainer-probe $(BUILD)/web_trainer_probe --npm $(WEB_BUILD)/npm

clean:
	rm -rf $(BUILD)
