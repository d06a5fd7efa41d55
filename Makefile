# The project's commands. Everything they need is provisioned by tools/toolchain.sh
# (CPython 3.14 and pybind11 3, cached for later runs). The builds themselves are the presets
# in CMakePresets.json; the toolchain's definitions join them at configure time.

BUILD     ?= build
TOOLCHAIN := tools/toolchain.sh
# The redirection also makes make hand `command -v` to the shell, whose builtin it is (a make may
# run a command without shell syntax itself). macOS has no nproc.
GENERATOR := $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)
JOBS      ?= $(shell nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || \
                     sysctl -n hw.ncpu 2>/dev/null || echo 2)

# Given on make's command line (make test VEXILO_PYTHON=... VEXILO_PYBIND11_DIR=...), these reach
# tools/toolchain.sh in its environment. GNU make passes command-line variables on by itself;
# saying so here keeps it that way whatever make this is, and leaves unset ones unset.
ifdef VEXILO_PYTHON
export VEXILO_PYTHON
endif
ifdef VEXILO_PYBIND11_DIR
export VEXILO_PYBIND11_DIR
endif
ifdef VEXILO_TOOLCHAIN_DIR
export VEXILO_TOOLCHAIN_DIR
endif

.PHONY: all test demo bench configure clean

all: test

# The toolchain runs on its own line first: when it fails, its message is the last thing said,
# and CMake never runs with empty Python and pybind11 definitions.
configure:
	@args=$$($(TOOLCHAIN) --cmake-args) && [ -n "$$args" ] || exit 1; \
	echo "cmake --preset default -B $(BUILD) $(GENERATOR) $$args"; \
	cmake --preset default -B $(BUILD) $(GENERATOR) $$args

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	ctest --preset default --test-dir $(BUILD) -j $(JOBS)

demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target rodaruva
	@python=$$($(TOOLCHAIN) --python) && [ -n "$$python" ] || exit 1; \
	PYTHONPATH=$(CURDIR)/$(BUILD)/python "$$python" examples/gallery.py

# Release build of its own with the module, without the tests; BENCH_ARGS goes to the C++
# program, e.g. make bench BENCH_ARGS=--benchmark_filter=Pager. The Python figures follow,
# beside the C++ ones of the same run, which the C++ program leaves in build-bench/bench.json
# (the medians, when BENCH_ARGS asks for repetitions; what a filter left out, the Python script
# measures itself and says so). Both run as on a colour terminal, so styled output is what
# they measure.
bench:
	@args=$$($(TOOLCHAIN) --cmake-args) && [ -n "$$args" ] || exit 1; \
	cmake --preset bench $(GENERATOR) $$args
	cmake --build --preset bench -j $(JOBS)
	COLORTERM=truecolor build-bench/bench/vexilo_bench --benchmark_out=build-bench/bench.json \
	  --benchmark_out_format=json $(BENCH_ARGS)
	@python=$$($(TOOLCHAIN) --python) && [ -n "$$python" ] || exit 1; \
	COLORTERM=truecolor PYTHONPATH=$(CURDIR)/build-bench/python "$$python" bench/text_bench.py \
	  build-bench/bench.json build-bench/bench/vexilo_bench

# Every preset's folder, and BUILD where it names another.
clean:
	rm -rf $(BUILD) build-macos-paths build-clang-libcxx build-bench build-asan build-asan-python build-fuzz
