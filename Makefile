# The project's commands. Everything they need is provisioned by tools/toolchain.sh
# (CPython 3.14 and pybind11 3, cached for later runs).

BUILD     ?= build
TOOLCHAIN := tools/toolchain.sh
GENERATOR := $(if $(shell command -v ninja),-G Ninja,)
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all test demo bench configure clean

all: test

configure:
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXILO_WERROR=ON \
	  $$($(TOOLCHAIN) --cmake-args)

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target rodaruva
	PYTHONPATH=$(CURDIR)/$(BUILD)/python $$($(TOOLCHAIN) --python) examples/gallery.py

clean:
	rm -rf $(BUILD) build-bench build-asan
