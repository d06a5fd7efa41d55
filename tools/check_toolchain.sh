#!/usr/bin/env bash
# Provisions the Python toolchain as a fresh machine would: into an empty cache folder, with no
# HOME, no working patchelf or python3.14 on PATH and no forced interpreter. Then checks that the
# interpreter runs and that CMake finds the pair the way the project's own build does, and
# removes it all again.
# CI runs it because every cached prefix on the machine would otherwise hide a missing step.
set -euo pipefail
shopt -s inherit_errexit 2>/dev/null || true
cd "$(dirname "$0")/.."
readonly ROOT=$PWD

say() { printf 'check_toolchain: %s\n' "$*" >&2; }
fail() { say "FAILED: $*"; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/vexilo-toolchain.XXXXXX")
trap 'rm -rf -- "$WORK"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# A patchelf and a python3.14 that fail, ahead of whatever this machine has: folders cannot
# simply leave PATH, since a packaged patchelf sits in /usr/bin beside bash and env.
mkdir "$WORK/bin"
for tool in patchelf python3.14; do
  printf '#!/bin/sh\necho "%s: hidden from a fresh toolchain" >&2\nexit 127\n' "$tool" \
    >"$WORK/bin/$tool"
  chmod +x "$WORK/bin/$tool"
done
path=$WORK/bin:$PATH

started=$SECONDS
pair=$(env -u HOME -u XDG_CACHE_HOME -u VEXILO_PYTHON -u VEXILO_PYBIND11_DIR PATH="$path" \
         VEXILO_TOOLCHAIN_DIR="$WORK/cache/toolchain" "$ROOT/tools/toolchain.sh") ||
  fail "tools/toolchain.sh could not provision a fresh toolchain"
python=$(sed -n 's/^PYTHON=//p' <<<"$pair")
pybind11=$(sed -n 's/^PYBIND11_DIR=//p' <<<"$pair")
[[ "$python" == "$WORK"/* && "$pybind11" == "$WORK"/* ]] ||
  fail "the pair does not come from the fresh cache: $pair"
say "provisioned in $((SECONDS - started))s"

PATH=$path "$python" -c 'import sys, pytest, pyte; assert sys.version_info[:2] == (3, 14), sys.version' ||
  fail "$python does not run, or lacks pytest or pyte"

mkdir "$WORK/project"
cat >"$WORK/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(check_toolchain LANGUAGES CXX)
find_package(Python 3.14 EXACT REQUIRED COMPONENTS Interpreter Development.Module)
find_package(pybind11 3 CONFIG REQUIRED)
message(STATUS "pybind11 ${pybind11_VERSION} for Python ${Python_VERSION}")
CMAKE
cmake -S "$WORK/project" -B "$WORK/project/build" -DPython_EXECUTABLE="$python" \
  -Dpybind11_DIR="$pybind11" >"$WORK/cmake.log" 2>&1 ||
  { tail -n 30 "$WORK/cmake.log" | sed 's/^/  | /' >&2; fail "CMake did not find the pair"; }
say "ok: $(sed -n 's/^-- \(pybind11 .* for Python .*\)/\1/p' "$WORK/cmake.log")"
