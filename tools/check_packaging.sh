#!/usr/bin/env bash
# Checks the two ways vexilo reaches other people, end to end, in a temporary folder:
#   1. the C++ library installed into a prefix, and the consumer programs in tests/consumer
#      built against it with find_package, then built again with add_subdirectory of this tree;
#   2. `pip install .` of the rodaruva module into a target folder, then imported from there.
# Exits non-zero at the first failure, with the end of that step's log.
#
# No package index is needed: pip runs without build isolation and without dependencies, with
# the toolchain's own scikit-build-core and pybind11 (tools/toolchain.sh). --target also keeps
# pip away from the interpreter's externally managed site-packages.
# CHECK_PACKAGING_KEEP=1 keeps the temporary folder for a look afterwards.
set -euo pipefail
shopt -s inherit_errexit 2>/dev/null || true
cd "$(dirname "$0")/.."
readonly ROOT=$PWD

say() { printf 'check_packaging: %s\n' "$*" >&2; }
fail() { say "FAILED: $*"; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/vexilo-packaging.XXXXXX")
cleanup() {
  if [[ "${CHECK_PACKAGING_KEEP:-0}" == 1 ]]; then say "kept $WORK"; else rm -rf -- "$WORK"; fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# step NAME COMMAND...: runs the command with its output in a log of its own; on failure shows
# the log's end and stops.
step() {
  local name=$1 log started
  shift
  log="$WORK/log.${name// /-}"
  started=$SECONDS
  if ! "$@" >"$log" 2>&1; then
    say "step '$name' failed: $*"
    tail -n 40 "$log" | sed 's/^/  | /' >&2
    fail "$name"
  fi
  say "ok: $name ($((SECONDS - started))s)"
}

# macOS has no nproc.
JOBS=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || sysctl -n hw.ncpu 2>/dev/null ||
       echo 2)
export CMAKE_BUILD_PARALLEL_LEVEL=$JOBS
# Expanded as ${GENERATOR[@]+"${GENERATOR[@]}"}: empty, "${GENERATOR[@]}" is an unbound variable
# to bash before 4.4 (macOS's is 3.2).
GENERATOR=()
if command -v ninja >/dev/null 2>&1; then GENERATOR=(-G Ninja); fi

VERSION=$(sed -n 's/^project(vexilo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n "$VERSION" ]] || fail "no project(vexilo VERSION ...) line in CMakeLists.txt"
readonly PREFIX=$WORK/prefix SITE=$WORK/site
started_all=$SECONDS

# ------------------------------------------------------------------ the C++ package

step "configure library" cmake -S "$ROOT" -B "$WORK/library" ${GENERATOR[@]+"${GENERATOR[@]}"} \
  -DVEXILO_PYTHON=OFF -DVEXILO_TESTS=OFF -DVEXILO_EXAMPLES=OFF -DVEXILO_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX="$PREFIX"
step "build library" cmake --build "$WORK/library"
step "install library" cmake --install "$WORK/library"

# Every header of the layers is installed (a header in a folder the install rules do not list
# would be missed), and every header's own includes resolve inside the prefix.
installed_headers() {
  local header included missing=0
  while IFS= read -r header; do
    [[ -f "$PREFIX/include/vexilo/$header" ]] || { echo "not installed: $header"; missing=1; }
  done < <(find core widgets pages -name '*.hpp' | sort)
  while IFS= read -r header; do
    while IFS= read -r included; do
      [[ -f "$PREFIX/include/vexilo/$included" ]] ||
        { echo "${header#"$PREFIX/"} includes \"$included\", which is not installed"; missing=1; }
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$header")
  done < <(find "$PREFIX/include/vexilo" -name '*.hpp' | sort)
  for file in vexiloConfig.cmake vexiloConfigVersion.cmake vexiloTargets.cmake; do
    find "$PREFIX" -path "*/cmake/vexilo/$file" | grep -q . ||
      { echo "no cmake/vexilo/$file"; missing=1; }
  done
  return "$missing"
}
step "installed files" installed_headers

# Runs the consumer in $1 and checks it drew the box and the text.
run_consumer() {
  local out
  out=$("$1/vexilo_consumer") || { echo "vexilo_consumer exited with $?"; return 1; }
  printf '%s\n' "$out"
  # The corner and line glyphs spelled as UTF-8 bytes: $'\u...' depends on the locale.
  [[ "$out" == *$'\xe2\x95\xad\xe2\x94\x80'* && "$out" == *consumer* && "$out" == *"menu status"* ]] ||
    { echo "the output lacks the box corner, the text or the menu line"; return 1; }
}

# Each page class built and drawn at namespace scope of a program's own file, before main:
# every program of tests/consumer/namespace_scope runs and prints its class's hint line.
run_namespace_scope() {
  local source program failed=0
  for source in "$ROOT"/tests/consumer/namespace_scope/*.cpp; do
    program=$1/namespace_scope_$(basename "$source" .cpp)
    "$program" >/dev/null || { echo "${program##*/} exited with $?"; failed=1; }
  done
  return "$failed"
}

# The consumer found the prefix's package, not one installed elsewhere on this machine.
found_in_prefix() {
  local dir
  dir=$(sed -n 's/^vexilo_DIR:PATH=//p' "$WORK/consumer-installed/CMakeCache.txt")
  echo "vexilo_DIR=$dir"
  [[ "$dir" == "$PREFIX"/* ]]
}

step "configure consumer (find_package)" cmake -S "$ROOT/tests/consumer" \
  -B "$WORK/consumer-installed" ${GENERATOR[@]+"${GENERATOR[@]}"} -DCMAKE_PREFIX_PATH="$PREFIX"
step "package found in the prefix" found_in_prefix
step "build consumer (find_package)" cmake --build "$WORK/consumer-installed"
step "run consumer (find_package)" run_consumer "$WORK/consumer-installed"
step "pages at namespace scope (find_package)" run_namespace_scope "$WORK/consumer-installed"

# Built inside another project, the library brings neither the module, nor the tests, nor the
# examples, nor install rules of its own.
nothing_extra() {
  local tree=$WORK/consumer-subdir
  for dir in python tests examples; do
    [[ ! -e "$tree/vexilo/$dir" ]] ||
      { echo "the parent build configured vexilo's $dir/"; return 1; }
  done
  cmake --install "$tree" --prefix "$WORK/subdir-install"
  [[ ! -e "$WORK/subdir-install/include" && ! -e "$WORK/subdir-install/lib" ]] ||
    { echo "installing the parent project installed vexilo too"; return 1; }
}

step "configure consumer (add_subdirectory)" cmake -S "$ROOT/tests/consumer" \
  -B "$WORK/consumer-subdir" ${GENERATOR[@]+"${GENERATOR[@]}"} -DVEXILO_SOURCE_DIR="$ROOT"
step "build consumer (add_subdirectory)" cmake --build "$WORK/consumer-subdir"
step "run consumer (add_subdirectory)" run_consumer "$WORK/consumer-subdir"
step "pages at namespace scope (add_subdirectory)" run_namespace_scope "$WORK/consumer-subdir"
step "no module, tests or install rules (add_subdirectory)" nothing_extra

# ------------------------------------------------------------------ the Python module

TOOLCHAIN=$(tools/toolchain.sh) || fail "tools/toolchain.sh found no Python 3.14 with pybind11 3"
PYTHON=$(sed -n 's/^PYTHON=//p' <<<"$TOOLCHAIN")
PYBIND11_DIR=$(sed -n 's/^PYBIND11_DIR=//p' <<<"$TOOLCHAIN")
step "pip and scikit-build-core present" "$PYTHON" -c "import pip, scikit_build_core"

step "pip install" "$PYTHON" -m pip install --no-build-isolation --no-deps --no-index \
  --no-cache-dir --root-user-action=ignore --target "$SITE" \
  -C "cmake.define.pybind11_DIR=$PYBIND11_DIR" "$ROOT"

# The wheel is the module and its metadata, nothing of the C++ package.
wheel_contents() {
  local entry bad=0
  for entry in "$SITE"/* "$SITE"/.[!.]*; do
    [[ -e "$entry" ]] || continue
    case "${entry##*/}" in
      rodaruva.cpython-314*.so | "rodaruva-$VERSION.dist-info") ;;
      *) echo "unexpected in the target folder: ${entry##*/}"; bad=1 ;;
    esac
  done
  ls "$SITE"/rodaruva.cpython-314*.so || { echo "no module in $SITE"; bad=1; }
  return "$bad"
}
step "installed module alone, version $VERSION" wheel_contents

# From a folder of its own, so neither this tree nor a build tree can supply the module.
import_module() {
  (cd "$WORK" && PYTHONPATH=$SITE "$PYTHON" -c '
import importlib.metadata, os, sys
import rodaruva
from rodaruva import Box, borders
site, version = sys.argv[1:]
assert os.path.dirname(rodaruva.__file__) == site, f"imported from {rodaruva.__file__}"
assert importlib.metadata.version("rodaruva") == version, importlib.metadata.version("rodaruva")
drawn = Box(3, 2, borders.rounded).render()
assert drawn == "\u256d\u2500\u256e\x1b[3D\x1b[1B\u2570\u2500\u256f", repr(drawn)
print("imported", rodaruva.__file__)
' "$SITE" "$VERSION")
}
step "import the installed module" import_module

say "all packaging checks passed in $((SECONDS - started_all))s"
