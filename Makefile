# The project's commands. Everything they need is provisioned by tools/toolchain.sh
# (CPython 3.14 and pybind11 3, cached for later runs).

BUILD     ?= build
TOOLCHAIN := tools/toolchain.sh
GENERATOR := $(if $(shell command -v ninja),-G Ninja,)
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all test demo bench configure clean

all: test

# The toolchain runs on its own line first: when it fails, its message is the last thing said,
# and CMake never runs with empty Python and pybind11 definitions.
configure:
	@args=$$($(TOOLCHAIN) --cmake-args) && [ -n "$$args" ] || exit 1; \
	echo "cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXILO_WERROR=ON $$args"; \
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXILO_WERROR=ON $$args

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target rodaruva
	@python=$$($(TOOLCHAIN) --python) && [ -n "$$python" ] || exit 1; \
	PYTHONPATH=$(CURDIR)/$(BUILD)/python "$$python" examples/gallery.py

# Release build of its own with the module, without the tests; BENCH_ARGS goes to the C++
# program, e.g. make bench BENCH_ARGS=--benchmark_filter=Pager. The Python figure follows.
# Both run as on a colour terminal, so styled output is what they measure.
bench:
	@args=$$($(TOOLCHAIN) --cmake-args) && [ -n "$$args" ] || exit 1; \
	cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DVEXILO_BENCH=ON \
	  -DVEXILO_PYTHON=ON -DVEXILO_TESTS=OFF -DVEXILO_EXAMPLES=OFF $$args
	cmake --build build-bench -j $(JOBS) --target vexilo_bench rodaruva
	COLORTERM=truecolor build-bench/bench/vexilo_bench $(BENCH_ARGS)
	@python=$$($(TOOLCHAIN) --python) && [ -n "$$python" ] || exit 1; \
	COLORTERM=truecolor PYTHONPATH=$(CURDIR)/build-bench/python "$$python" bench/text_bench.py

clean:
	rm -rf $(BUILD) build-bench build-asan build-asan-python build-fuzz
