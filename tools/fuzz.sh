#!/usr/bin/env bash
# Builds the input fuzz target with clang in build-fuzz/ (the fuzz preset) and runs it for a
# bounded time.
#
#   tools/fuzz.sh [seconds]     (default 30)
#
# It starts from a copy of the seed corpus in fuzz/corpus, so the repository's corpus never
# changes under a run; crash reproducers go to build-fuzz/artifacts/. Exits non-zero when the
# target crashes or a check in it fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: tools/fuzz.sh [seconds]" >&2; exit 2; }

cxx=${VEXILO_FUZZ_CXX:-}
if [[ -z "$cxx" ]]; then
  for candidate in clang++-14 clang++; do
    if command -v "$candidate" >/dev/null 2>&1; then cxx=$candidate; break; fi
  done
fi
[[ -n "$cxx" ]] || { echo "fuzz: no clang++ found (set VEXILO_FUZZ_CXX)" >&2; exit 1; }

# Empty, "${generator[@]}" would be an unbound variable to bash before 4.4 (macOS's is 3.2).
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
cmake --preset fuzz ${generator[@]+"${generator[@]}"} -DCMAKE_CXX_COMPILER="$(command -v "$cxx")" >/dev/null
cmake --build --preset fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus/"
mkdir -p build-fuzz/artifacts
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/fuzz/input_tokens_fuzz -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ "$corpus"
