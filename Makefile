# make        installs what is missing, then builds the program into build/
# make run    ... and starts the trainer in data/, where verbes.txt lives
# make test   ... turns the tests and benchmarks on in build/, builds, runs ctest
# make package ... and builds a .deb into build/package/
# CMAKE_ARGS=... passes more options to the configuration (CI: warnings as errors).
# The build folder remembers the tests once `make test` turned them on, so that make,
# make run and make test share one build.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

.PHONY: all deps run test package clean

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

clean:
	rm -rf $(BUILD)
