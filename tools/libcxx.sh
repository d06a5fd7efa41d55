#!/usr/bin/env bash
# Provides LLVM's libc++ for the clang++ on PATH, and GoogleTest built against it, for the
# clang-libcxx preset (its toolchain file is cmake/libcxx.cmake). libc++ is macOS's standard
# library; a build against it shows code that only builds with libstdc++, such as a header that
# libstdc++'s headers happen to include for you.
#
#   tools/libcxx.sh --cmake-args      ->  -DVEXILO_LIBCXX_ROOT=<prefix> -DGTest_DIR=<dir>
#   tools/libcxx.sh --check FILE...   ->  fails unless each program loads the prefix's libc++,
#                                         libc++abi and libunwind, and no libstdc++
#   tools/libcxx.sh                   ->  LIBCXX_ROOT=<prefix> and GTEST_DIR=<dir>, one a line
# Progress goes to stderr, so `cmake ... $(tools/libcxx.sh --cmake-args)` just works.
#
# Why a prefix of our own: Debian has libc++ as packages (libc++-14-dev and the rest, for clang
# 14), but a fresh machine has not installed them, and the project installs nothing into the
# system. So, with a private apt configuration (its own sources list for this machine's release
# and archive, lists, cache and an empty package status, signatures checked with the machine's
# Debian keyring), we download exactly those packages and unpack them with `dpkg -x`. What they
# need beyond each other (the C library, libgcc) is the machine's own.
#
# Why GoogleTest too: a C++ library is built against one standard library. Debian's libgtest-dev
# is built against libstdc++, so a test built with libc++ cannot link it (its std::string is
# another type). So it is built again, from the sources that libgtest-dev depends on
# (/usr/src/googletest, package googletest; VEXILO_GOOGLETEST_SRC names another folder), or from
# the googletest package downloaded as above when the machine has no sources, with the toolchain
# file the project itself uses.
#
# The prefix is cached at $VEXILO_LIBCXX_DIR, else $XDG_CACHE_HOME/vexilo/libcxx-clang<major>,
# else ~/.cache/vexilo/libcxx-clang<major>; with no usable HOME either, the repository's own
# .cache/vexilo/libcxx-clang<major> (ignored by git). Its paths are written into what is built
# with it (the programs' RPATH, GoogleTest's CMake package), so it cannot be moved: each prefix is
# built where it stays (`.libcxx-clang<major>.<hash>` beside the cache path), checked there by
# building and running a test against it, and only then published by renaming a symlink onto the
# cache path. A run that dies midway leaves nothing the next run trusts.
#
# Runs on Linux with Debian's apt-get and dpkg; written for bash 3.2 and later all the same.
set -euo pipefail

readonly RECIPE=1   # bump when the way a prefix is made changes, so old caches are rebuilt
readonly KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
readonly ROOT
readonly TOOLCHAIN_FILE=$ROOT/cmake/libcxx.cmake

log() { printf 'libcxx: %s\n' "$*" >&2; }
die() { printf 'libcxx: error: %s\n' "$*" >&2; exit 1; }

usage() { printf 'usage: %s [--cmake-args | --check FILE...]   (see the comment at its top)\n' "$0" >&2; }

cpu_count() { nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2; }

# The physical path of the folder $1, or nothing when it does not exist.
physical() { (cd -P "$1" 2>/dev/null && pwd -P) || true; }

# ---------------------------------------------------------------- what the prefix is made of

# Sets CLANGXX, CLANG_VERSION, MAJOR, PACKAGES, CODENAME, ARCH and GTEST_FROM.
describe() {
  CLANGXX=$(command -v clang++ 2>/dev/null) || die "no clang++ on PATH (Debian: package clang)"
  CLANG_VERSION=$("$CLANGXX" -dumpversion 2>/dev/null) || die "$CLANGXX -dumpversion failed"
  MAJOR=${CLANG_VERSION%%.*}
  [[ "$MAJOR" =~ ^[0-9]+$ ]] || die "cannot read a major version from clang++ -dumpversion: $CLANG_VERSION"
  # libc++-N-dev brings the headers and libc++.so, the linker script naming libc++abi and
  # libunwind; libunwind-N-dev brings the libunwind.so that the script asks for.
  PACKAGES="libc++-$MAJOR-dev libc++1-$MAJOR libc++abi-$MAJOR-dev libc++abi1-$MAJOR"
  PACKAGES="$PACKAGES libunwind-$MAJOR libunwind-$MAJOR-dev"
  if ! command -v dpkg >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    die "provisioning libc++ needs Debian's apt-get and dpkg"
  fi
  # shellcheck disable=SC1091 # the machine's own file
  CODENAME=$(. /etc/os-release && printf '%s' "${VERSION_CODENAME:-}")
  [[ -n "$CODENAME" ]] || die "/etc/os-release names no VERSION_CODENAME"
  ARCH=$(dpkg --print-architecture)
  GTEST_SRC=${VEXILO_GOOGLETEST_SRC:-/usr/src/googletest}
  if [[ -f "$GTEST_SRC/CMakeLists.txt" && -d "$GTEST_SRC/googletest" ]]; then
    GTEST_FROM=$GTEST_SRC
    if [[ "$GTEST_SRC" == /usr/src/googletest ]]; then
      # shellcheck disable=SC2016 # dpkg-query's own ${...} field syntax
      GTEST_FROM="$GTEST_FROM $(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo unknown)"
    fi
  else
    GTEST_SRC=
    GTEST_FROM="the googletest package of $CODENAME"
  fi
}

# What a prefix's stamp holds, less its own path: what it was built from and with.
stamp_text() {
  printf 'recipe=%s\nclang=%s %s\nrelease=%s\narch=%s\npackages=%s\ngoogletest=%s\ntoolchain_file=%s\n' \
    "$RECIPE" "$CLANGXX" "$CLANG_VERSION" "$CODENAME" "$ARCH" "$PACKAGES" "$GTEST_FROM" \
    "$(sha256sum <"$TOOLCHAIN_FILE" | cut -c1-16)"
}

gtest_dir() { printf '%s/gtest/lib/cmake/GTest' "$1"; }

# ---------------------------------------------------------------- the cache

# Sets CACHE (absolute), PARENT and BASE. XDG_CACHE_HOME and HOME count only when absolute, as
# the base directory rules say; without either the cache goes into this repository.
cache_location() {
  local base
  if [[ -n "${VEXILO_LIBCXX_DIR:-}" ]]; then
    CACHE=$VEXILO_LIBCXX_DIR
  else
    if [[ "${XDG_CACHE_HOME:-}" == /* ]]; then base=$XDG_CACHE_HOME
    elif [[ "${HOME:-}" == /* && "${HOME:-}" != / ]]; then base=$HOME/.cache
    else base=$ROOT/.cache
    fi
    CACHE=$base/vexilo/libcxx-clang$MAJOR
  fi
  CACHE=${CACHE%/}
  [[ "$CACHE" == /* ]] || CACHE=$PWD/$CACHE
  PARENT=${CACHE%/*} BASE=${CACHE##*/}
  [[ -n "$BASE" && -n "$PARENT" ]] || die "unusable cache location '$CACHE'"
  mkdir -p "$PARENT" || die "cannot create $PARENT"
  # Physical, as the stamp compares it with where the symlink leads.
  PARENT=$(physical "$PARENT") CACHE=$PARENT/$BASE
}

# Serialises runs sharing this cache; the lock goes when the process does, however it ends.
take_lock() {
  command -v flock >/dev/null 2>&1 || die "flock (util-linux) is missing"
  exec 9>"$PARENT/.$BASE.lock"
  if ! flock -n 9; then
    log "waiting for another run to finish with $CACHE"
    flock -w 900 9 || die "timed out waiting for the lock $PARENT/.$BASE.lock"
  fi
}

# True when $CACHE names a finished prefix built from what describe found, in place.
cache_is_good() {
  local real
  [[ -L "$CACHE" ]] || return 1
  real=$(physical "$CACHE")
  [[ -n "$real" && -f "$real/.vexilo-libcxx" ]] || return 1
  [[ "$(cat "$real/.vexilo-libcxx")" == "$(stamp_text)"$'\n'"prefix=$real" ]] || return 1
  [[ -f "$real/lib/libc++.so.1" && -f "$(gtest_dir "$real")/GTestConfig.cmake" ]]
}

# Sets PREFIX to the physical path of a good prefix, building one first when there is none.
ensure_prefix() {
  describe
  cache_location
  take_lock
  if ! cache_is_good; then
    build_prefix
    cache_is_good || die "the new prefix at $CACHE does not pass its own check"
  fi
  PREFIX=$(physical "$CACHE")
}

# ---------------------------------------------------------------- building a prefix

# Runs "$@" with its output in $WORK/log; on failure names $1 and shows the log's end.
run() {
  local what=$1
  shift
  if ! "$@" >"$WORK/log" 2>&1; then
    log "failed: $what"
    tail -n 20 "$WORK/log" | sed 's/^/  | /' >&2
    return 1
  fi
}

# The archive this machine's own apt uses for its release's main component.
archive_uri() {
  local uri
  uri=$(apt-cache policy 2>/dev/null | awk -v s="$CODENAME/main" '$3 == s { print $2 }' |
        head -n1 || true)
  if [[ -z "$uri" ]]; then   # no lists fetched yet: read the sources instead
    uri=$(apt-get update --print-uris 2>/dev/null |
          sed -n "s#^'\\(.*\\)/dists/$CODENAME/InRelease'.*#\\1#p" | head -n1 || true)
  fi
  [[ -n "$uri" ]] || die "apt names no archive for $CODENAME/main (apt-cache policy, apt-get update --print-uris)"
  printf '%s' "$uri"
}

# Writes the private apt configuration under $WORK and fills APT_OPTS.
private_apt() {
  local uri=$1
  mkdir -p "$WORK/lists/partial" "$WORK/cache/archives/partial" "$WORK/etc/sources.list.d" \
           "$WORK/etc/preferences.d" "$WORK/debs"
  : >"$WORK/status"
  [[ -f "$KEYRING" ]] || die "missing $KEYRING (package debian-archive-keyring)"
  printf 'deb [arch=%s signed-by=%s] %s %s main\n' "$ARCH" "$KEYRING" "$uri" "$CODENAME" \
    >"$WORK/etc/sources.list"
  APT_OPTS=(-o "Dir::Etc::sourcelist=$WORK/etc/sources.list"
            -o "Dir::Etc::sourceparts=$WORK/etc/sources.list.d"
            -o "Dir::Etc::preferences=$WORK/etc/preferences"
            -o "Dir::Etc::preferencesparts=$WORK/etc/preferences.d"
            -o "Dir::State=$WORK" -o "Dir::State::Lists=$WORK/lists"
            -o "Dir::State::status=$WORK/status" -o "Dir::Cache=$WORK/cache"
            -o "APT::Architecture=$ARCH" -o "APT::Architectures=$ARCH"
            -o "APT::Get::List-Cleanup=false")
  # apt drops to its own _apt user to download, which cannot write into root's folders.
  if [[ $(id -u) == 0 ]]; then APT_OPTS+=(-o APT::Sandbox::User=root); fi
}

# The generator for the CMake builds below: Ninja where there is one.
generator_args() {
  if command -v ninja >/dev/null 2>&1; then printf '%s\n' -G Ninja; fi
}

# Builds and installs GoogleTest from $1 into $2/gtest with the project's toolchain file.
build_gtest() {
  local src=$1 dest=$2 build=$WORK/gtest-build
  local generator
  generator=$(generator_args)
  # shellcheck disable=SC2086 # "-G Ninja" or nothing
  run "configuring GoogleTest from $src" cmake -S "$src" -B "$build" $generator \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN_FILE" -DVEXILO_LIBCXX_ROOT="$dest" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
    -DCMAKE_INSTALL_PREFIX="$dest/gtest" -DCMAKE_INSTALL_LIBDIR=lib \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON || die "GoogleTest does not configure against libc++"
  run "building GoogleTest" cmake --build "$build" -j "$(cpu_count)" ||
    die "GoogleTest does not build against libc++"
  run "installing GoogleTest" cmake --install "$build" || die "GoogleTest does not install"
}

# Fails unless the program $1 loads libc++, libc++abi and libunwind from the prefix $2 and no
# libstdc++: a build that fell back to the system's library would still pass its tests.
check_linked() {
  local program=$1 lib=$2/lib out name line path
  out=$(ldd "$program" 2>&1) || die "ldd $program failed: $out"
  for name in libc++.so.1 libc++abi.so.1 libunwind.so.1; do
    line=$(printf '%s\n' "$out" | grep -F "$name => " | head -n1 || true)
    path=${line#*=> } path=${path%% (*}
    [[ -n "$line" && "$(physical "${path%/*}")" == "$(physical "$lib")" ]] ||
      die "$program loads $name from ${path:-nowhere}, not from $lib"
  done
  if printf '%s\n' "$out" | grep -q 'libstdc++'; then
    die "$program loads libstdc++: $(printf '%s\n' "$out" | grep 'libstdc++')"
  fi
}

# The checks a prefix must pass before it is published: a GoogleTest test built through the
# toolchain file and GoogleTest's CMake package, as the project's are, that throws an exception
# (libc++abi and the unwinder), run, and linked as check_linked wants.
self_check() {
  local dest=$1 check=$WORK/check generator
  [[ -f "$dest/include/c++/v1/__config_site" ]] || die "no libc++ headers in $dest/include/c++/v1"
  [[ -f "$dest/include/cxxabi.h" ]] || die "no cxxabi.h in $dest/include (package libc++abi-$MAJOR-dev)"
  [[ ! -e "$dest/include/stdio.h" ]] || die "$dest/include holds C library headers that would shadow the host's"
  mkdir -p "$check/src"
  cat >"$check/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(libcxx_check LANGUAGES CXX)
find_package(GTest REQUIRED)
add_executable(libcxx_check check.cpp)
target_compile_features(libcxx_check PRIVATE cxx_std_20)
target_link_libraries(libcxx_check PRIVATE GTest::gtest_main)
CMAKE
  cat >"$check/src/check.cpp" <<'CPP'
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <version>

#ifndef _LIBCPP_VERSION
#error "the standard library is not libc++"
#endif

TEST(Libcxx, ThrowsAndCatchesThroughItsRuntime) {
  const std::string text(64, 'x');
  EXPECT_THROW(throw std::runtime_error(text), std::runtime_error);
  EXPECT_EQ(text.size(), 64U);
}
CPP
  generator=$(generator_args)
  # shellcheck disable=SC2086 # "-G Ninja" or nothing
  run "configuring the check" cmake -S "$check/src" -B "$check/build" $generator \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN_FILE" -DVEXILO_LIBCXX_ROOT="$dest" \
    -DGTest_DIR="$(gtest_dir "$dest")" || die "the check does not configure"
  run "building the check" cmake --build "$check/build" || die "a GoogleTest test does not build against $dest"
  run "running the check" "$check/build/libcxx_check" || die "a GoogleTest test built against $dest fails"
  check_linked "$check/build/libcxx_check" "$dest"
}

# Removes leftovers of earlier runs (this run holds the lock, so nobody else uses them).
sweep() {
  local keep=" $* $PARENT/.$BASE.lock " path
  for path in "$PARENT/.$BASE".*; do
    if [[ -e "$path" || -L "$path" ]] && [[ "$keep" != *" $path "* ]]; then rm -rf -- "$path"; fi
  done
}

# Points $CACHE at $1 with one rename; a real directory in the way is moved aside first.
publish() {
  local dest=$1 link="$PARENT/.$BASE.link.$$"
  ln -sfn "${dest##*/}" "$link"
  if [[ -d "$CACHE" && ! -L "$CACHE" ]]; then mv -- "$CACHE" "$PARENT/.$BASE.old.$$"; fi
  mv -T -- "$link" "$CACHE"
}

on_exit() {
  if [[ -n "${WORK:-}" ]]; then rm -rf -- "$WORK"; fi
  if [[ -n "${UNFINISHED:-}" ]]; then rm -rf -- "$UNFINISHED"; fi
  return 0
}

build_prefix() {
  local started=$SECONDS hash dest uri fetch=$PACKAGES src deb llvm
  hash=$(stamp_text | sha256sum | cut -c1-12)
  dest="$PARENT/.$BASE.$hash"
  # The prefix in use stays until the new one is published: someone may be running it.
  sweep "$(physical "$CACHE")"
  rm -rf -- "$dest"
  trap on_exit EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM HUP
  UNFINISHED=$dest
  WORK=$(mktemp -d "$PARENT/.$BASE.work.XXXXXX")
  mkdir "$dest"
  uri=$(archive_uri)
  log "building $dest for clang $CLANG_VERSION from $uri $CODENAME"
  private_apt "$uri"
  run "apt-get update of $uri $CODENAME" apt-get "${APT_OPTS[@]}" update ||
    die "apt-get update of $uri $CODENAME failed (signature or network?)"
  if [[ -z "$GTEST_SRC" ]]; then
    log "no GoogleTest sources on this machine: downloading the googletest package"
    fetch="$fetch googletest"
  fi
  # shellcheck disable=SC2086 # the package names, one word each
  (cd "$WORK/debs" && run "apt-get download" apt-get "${APT_OPTS[@]}" download $fetch) ||
    die "apt-get download failed: $fetch"
  # The sources' package is not part of the prefix: it is unpacked apart and built from.
  if [[ -z "$GTEST_SRC" ]]; then
    dpkg -x "$WORK"/debs/googletest_*.deb "$WORK/googletest" || die "dpkg -x failed for googletest"
    rm -f "$WORK"/debs/googletest_*.deb
    src=$WORK/googletest/usr/src/googletest
  else
    src=$GTEST_SRC
  fi
  for deb in "$WORK"/debs/*.deb; do
    dpkg -x "$deb" "$dest" || die "dpkg -x failed for ${deb##*/}"
    printf '%s=%s\n' "$(dpkg-deb -f "$deb" Package)" "$(dpkg-deb -f "$deb" Version)" \
      >>"$dest/.vexilo-libcxx.packages"
  done
  # Debian keeps them under usr/lib/llvm-N; include/ and lib/ are what the toolchain file names.
  llvm=usr/lib/llvm-$MAJOR
  [[ -d "$dest/$llvm/include" && -d "$dest/$llvm/lib" ]] || die "the packages hold no $llvm/include and $llvm/lib"
  ln -s "$llvm/include" "$dest/include"
  ln -s "$llvm/lib" "$dest/lib"
  log "building GoogleTest against libc++ ($GTEST_FROM)"
  build_gtest "$src" "$dest"
  self_check "$dest"
  printf '%s\nprefix=%s\n' "$(stamp_text)" "$dest" >"$dest/.vexilo-libcxx"
  publish "$dest"
  UNFINISHED=
  sweep "$dest"
  log "ready in $((SECONDS - started))s: $CACHE -> ${dest##*/}"
}

main() {
  local mode=both program
  case "${1:-}" in
    --cmake-args) mode=cmake; [[ $# -eq 1 ]] || { usage; exit 2; } ;;
    --check) mode=check; [[ $# -ge 2 ]] || { usage; exit 2; } ;;
    "") ;;
    -h|--help) usage; exit 0 ;;
    *) usage; exit 2 ;;
  esac
  ensure_prefix
  case "$mode" in
    cmake) printf -- '-DVEXILO_LIBCXX_ROOT=%s -DGTest_DIR=%s\n' "$PREFIX" "$(gtest_dir "$PREFIX")" ;;
    check)
      shift
      for program in "$@"; do
        check_linked "$program" "$PREFIX"
        log "$program loads libc++, libc++abi and libunwind from $PREFIX/lib"
      done
      ;;
    both) printf 'LIBCXX_ROOT=%s\nGTEST_DIR=%s\n' "$PREFIX" "$(gtest_dir "$PREFIX")" ;;
  esac
}

main "$@"
