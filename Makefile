# make        installs what is missing, then builds everything into build/
# make run    ... and starts the trainer in data/, where verbes.txt lives
# make test   ... and runs every test through ctest
# make package ... and builds a .deb into build/package/
# CMAKE_ARGS=... passes more options to the configuration (CI: warnings as errors).
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps run test package clean

all: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	scripts/install-deps

run: all
	cd data && ../$(BUILD)/quirbel2

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: all
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
