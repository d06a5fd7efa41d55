#!/usr/bin/env bash
# Finds or provisions the Python 3.14 interpreter and the pybind11 3 CMake package that the
# rodaruva module is built and tested with.
#
#   tools/toolchain.sh --cmake-args   ->  -DPython_EXECUTABLE=<python> -Dpybind11_DIR=<dir>
#   tools/toolchain.sh --python       ->  <python>
#   tools/toolchain.sh                ->  PYTHON=<python> and PYBIND11_DIR=<dir>, one a line
# Progress goes to stderr, so `cmake ... $(tools/toolchain.sh --cmake-args)` just works.
#
# Where the pair comes from, first match wins:
#   1. VEXILO_PYTHON and VEXILO_PYBIND11_DIR, both set: used as given.
#   2. A python3.14 on PATH with its headers, plus pybind11 >= 3 (importable by it, or a CMake
#      package in the usual places): a developer's own machine needs nothing else.
#   3. A private prefix cached at $VEXILO_TOOLCHAIN_DIR, else $XDG_CACHE_HOME/vexilo/toolchain-py314,
#      else ~/.cache/vexilo/toolchain-py314; with no usable HOME either, the repository's own
#      .cache/vexilo/toolchain-py314 (ignored by git).
#
# Why the prefix looks the way it does: Debian bookworm ships neither Python 3.14 nor pybind11 3,
# and no package index but Debian's own is reachable. Debian's unstable suite has both, built
# against a newer C library. So we resolve them with a private apt configuration (own sources
# list, lists, cache and an empty dpkg status, signatures checked with the machine's Debian
# keyring), unpack the closure with `dpkg -x`, and point python3.14 at the prefix's own dynamic
# loader and libraries with patchelf. patchelf itself comes with the closure and runs through the
# prefix's loader, so the machine needs nothing it lacks and nothing is installed into it. The
# host's g++ then builds extension modules against the prefix's Python headers and the host's C
# library headers: no other -dev package is unpacked, because the newer C library's headers would
# shadow the host's.
#
# patchelf writes absolute paths into the interpreter, so a prefix cannot be moved after it is
# made. Each prefix is therefore built where it stays (`.toolchain-py314.<hash>` beside the
# cache path), checked there, and only then published by renaming a symlink onto the cache path.
# A run that dies midway leaves nothing the next run trusts: the symlink still names the previous
# prefix, or nothing, and the stamp file is written only after the self-check has passed.
set -euo pipefail
shopt -s inherit_errexit 2>/dev/null || true

readonly RECIPE=2   # bump when the way a prefix is made changes, so old caches are rebuilt
readonly SUITE=sid
readonly PACKAGES="python3.14-dev pybind11-dev python3-pytest python3-pyte python3-pip python3-scikit-build-core patchelf"
readonly DEV_KEPT="libpython3.14-dev python3.14-dev pybind11-dev"   # the only -dev packages unpacked
readonly KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
readonly CHECK_MODULES="pytest pyte pip scikit_build_core termios fcntl select pty _ssl _ctypes ctypes zlib _hashlib"

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
readonly ROOT

log() { printf 'toolchain: %s\n' "$*" >&2; }
die() { printf 'toolchain: error: %s\n' "$*" >&2; exit 1; }

usage() { printf 'usage: %s [--cmake-args | --python]   (see the comment at its top)\n' "$0" >&2; }

# ---------------------------------------------------------------- an existing toolchain

# Major version of the pybind11 CMake package in $1, or nothing.
pybind11_major() {
  local file="$1/pybind11ConfigVersion.cmake" line
  [[ -f "$1/pybind11Config.cmake" && -f "$file" ]] || return 0
  line=$(grep -m1 'set(PACKAGE_VERSION "' "$file" || true)
  line=${line#*\"}
  printf '%s' "${line%%.*}"
}

# A path given in the environment, with a leading ~/ made $HOME's: zsh, the shell macOS starts,
# passes the ~ of `make test VEXILO_PYTHON=~/...` on as it is.
home_path() {
  # shellcheck disable=SC2088 # the ~ is the text to match
  if [[ "$1" == "~/"* && -n "${HOME:-}" ]]; then
    printf '%s/%s' "${HOME%/}" "${1:2}"
  else
    printf '%s' "$1"
  fi
}

# "a", "a and b", "a, b and c": the arguments as a list in a sentence.
in_words() {
  local text=
  while [[ $# -gt 2 ]]; do text="$text$1, "; shift; done
  if [[ $# -eq 2 ]]; then text="$text$1 and $2"; elif [[ $# -eq 1 ]]; then text="$text$1"; fi
  printf '%s' "$text"
}

# Sets PY and PB from VEXILO_PYTHON / VEXILO_PYBIND11_DIR; false when neither is set.
use_forced_pair() {
  [[ -n "${VEXILO_PYTHON:-}${VEXILO_PYBIND11_DIR:-}" ]] || return 1
  [[ -n "${VEXILO_PYTHON:-}" && -n "${VEXILO_PYBIND11_DIR:-}" ]] ||
    die "set both VEXILO_PYTHON and VEXILO_PYBIND11_DIR, or neither"
  local python pybind11
  python=$(home_path "$VEXILO_PYTHON")
  pybind11=$(home_path "$VEXILO_PYBIND11_DIR")
  [[ -x "$python" ]] || die "VEXILO_PYTHON=$VEXILO_PYTHON is not an executable"
  [[ -f "$pybind11/pybind11Config.cmake" ]] ||
    die "VEXILO_PYBIND11_DIR=$VEXILO_PYBIND11_DIR holds no pybind11Config.cmake"
  PY=$python PB=$pybind11
  log "using VEXILO_PYTHON and VEXILO_PYBIND11_DIR"
}

# Sets PY and PB from a python3.14 on PATH that has its headers, pybind11 >= 3 and the test
# modules. A virtual environment's python3.14 serves as well: its headers are its base Python's,
# where sysconfig points, and a pybind11 of the base (a Debian or Homebrew package) counts too.
# One that is unfit leaves, for main to say, its path in SYSTEM_PY and in SYSTEM_UNFIT what is
# wrong ("does not run", or "lacks " and what it lacks); SYSTEM_BROKEN is set when it does not
# run, SYSTEM_NO_HEADERS when it has no Python.h, SYSTEM_VENV when it is a virtual environment's,
# and SYSTEM_PIP holds what pip would install for the modules it lacks.
use_system_pair() {
  SYSTEM_PY=$(command -v python3.14 2>/dev/null) || { SYSTEM_PY=; return 1; }
  local info='' exe='' headers='' major='' cmdir='' prefix='' missing='' base='' dir name
  # Every line is printed, whatever fails, so the fields below never shift.
  info=$(python3.14 -c '
import importlib.util, os, sys, sysconfig
def found(name):
    try:
        return importlib.util.find_spec(name) is not None
    except Exception:
        return False
major, cmdir = 0, ""
try:
    import pybind11
    major, cmdir = int(pybind11.version_info[0]), str(pybind11.get_cmake_dir())
except Exception:
    major, cmdir = 0, ""
print(sys.executable)
print(int(os.path.isfile(os.path.join(sysconfig.get_path("include"), "Python.h"))))
print(major)
print(cmdir)
print(sys.prefix)
print(" ".join(name for name in ("pytest", "pyte") if not found(name)))
print(sys.base_prefix)' 2>/dev/null) || {
    SYSTEM_UNFIT="does not run" SYSTEM_BROKEN=1
    return 1
  }
  { read -r exe; read -r headers; read -r major; read -r cmdir; read -r prefix; read -r missing
    read -r base; } <<<"$info" || true
  [[ -z "$exe" ]] || SYSTEM_PY=$exe
  if [[ -n "$base" && "$base" != "$prefix" ]]; then SYSTEM_VENV=1; fi
  [[ "$major" =~ ^[0-9]+$ ]] || major=0
  if ! [[ "$major" -ge 3 && -f "$cmdir/pybind11Config.cmake" ]]; then
    cmdir=
    for dir in "$prefix/lib/cmake/pybind11" "$prefix/share/cmake/pybind11" \
               "$base/lib/cmake/pybind11" "$base/share/cmake/pybind11" \
               /usr/lib/cmake/pybind11 /usr/share/cmake/pybind11 \
               /usr/local/lib/cmake/pybind11 /usr/local/share/cmake/pybind11 \
               /opt/homebrew/lib/cmake/pybind11 /opt/homebrew/share/cmake/pybind11; do
      [[ "$dir" == /* ]] || continue   # a probe cut short leaves prefix and base empty
      major=$(pybind11_major "$dir")
      if [[ "$major" =~ ^[0-9]+$ && "$major" -ge 3 ]]; then cmdir=$dir; break; fi
    done
  fi
  # What it lacks, gathered as words for the sentence and as names for pip. The positional
  # parameters hold the words: an empty array would trip `set -u` in bash 3.2.
  set --
  if [[ "$headers" != 1 ]]; then set -- "$@" "its headers (Python.h)"; SYSTEM_NO_HEADERS=1; fi
  if [[ -z "$cmdir" ]]; then set -- "$@" "pybind11 >= 3"; SYSTEM_PIP="'pybind11>=3'"; fi
  for name in $missing; do
    set -- "$@" "$name"
    SYSTEM_PIP="${SYSTEM_PIP:+$SYSTEM_PIP }$name"
  done
  if [[ $# -gt 0 ]]; then
    SYSTEM_UNFIT="lacks $(in_words "$@")"
    return 1
  fi
  PY=$exe PB=$cmdir
  log "using this machine's python3.14 and pybind11 at $PB"
}

# Provisioning unpacks Debian's Linux packages with Debian's own tools, so it needs Linux with an
# apt-get and a dpkg that run (a stand-in that fails, first on PATH, counts as none).
can_provision() {
  [[ "$(uname -s 2>/dev/null)" == Linux ]] || return 1
  dpkg --print-architecture >/dev/null 2>&1 && apt-get --version >/dev/null 2>&1
}

# No pair, and no prefix to fall back on: says in one message what is missing and how to get it.
# The way shown is Homebrew's, on macOS, where this happens most. Homebrew's Python is externally
# managed (pip refuses to install into it), hence the virtual environment; its ~ is left for the
# user's shell to expand.
cannot_provision() {
  # shellcheck disable=SC2088 # the ~ is for the user's shell
  local text env='~/.venvs/vexilo' step=1 nl=$'\n'
  if [[ -z "$SYSTEM_PY" ]]; then
    text="no python3.14 on PATH"
  else
    text="the python3.14 on PATH ($SYSTEM_PY) $SYSTEM_UNFIT"
  fi
  text="$text, and provisioning one needs Debian's apt-get and dpkg on Linux."
  if [[ -n "$SYSTEM_VENV" && -z "$SYSTEM_BROKEN$SYSTEM_NO_HEADERS" ]]; then
    text="$text$nl  It is a virtual environment's: install them into it, then run make again:"
    die "$text$nl       $SYSTEM_PY -m pip install $SYSTEM_PIP"
  fi
  text="$text$nl  To use a Python 3.14 of your own:"
  if [[ -z "$SYSTEM_PY" || -n "$SYSTEM_BROKEN$SYSTEM_NO_HEADERS" ]]; then
    text="$text$nl  $step. install it with its headers: brew install python@3.14 on macOS"
    text="$text (a Linux$nl     distribution's python3.14 has them in a package of their own,"
    text="$text -dev or -devel);"
    step=$((step + 1))
  fi
  text="$text$nl  $step. install pybind11 3, pytest and pyte into a virtual environment of it,"
  text="$text as pip$nl     refuses to install into Homebrew's Python itself:"
  text="$text$nl       python3.14 -m venv $env && $env/bin/pip install 'pybind11>=3' pytest pyte"
  step=$((step + 1))
  text="$text$nl  $step. run make with that environment first on PATH"
  text="$text (. $env/bin/activate), or name it:"
  text="$text$nl       make test VEXILO_PYTHON=$env/bin/python"
  text="$text VEXILO_PYBIND11_DIR=\$($env/bin/python -m pybind11 --cmakedir)"
  die "$text"
}

# ---------------------------------------------------------------- the cached prefix

# The text a prefix's stamp holds, less its own path: what it was built from.
stamp_text() {
  printf 'recipe=%s\nsuite=%s\narch=%s\npackages=%s\ndev_kept=%s\n' \
    "$RECIPE" "$SUITE" "$ARCH" "$PACKAGES" "$DEV_KEPT"
}

prefix_python() { printf '%s/usr/bin/python3.14' "$1"; }
prefix_pybind11() { printf '%s/usr/lib/cmake/pybind11' "$1"; }

# True when $CACHE names a finished prefix built from the current package list, in place.
cache_is_good() {
  local real stamp
  [[ -L "$CACHE" ]] || return 1
  real=$(cd -P "$CACHE" 2>/dev/null && pwd -P) || return 1
  [[ -f "$real/.vexilo-toolchain" ]] || return 1
  stamp=$(<"$real/.vexilo-toolchain")
  [[ "$stamp" == "$(stamp_text)"$'\n'"prefix=$real" ]] || return 1
  [[ -f "$(prefix_pybind11 "$CACHE")/pybind11Config.cmake" ]] || return 1
  "$(prefix_python "$CACHE")" -I -S -c '' 2>/dev/null
}

# Sets ARCH and TRIPLET; main has made sure that dpkg runs.
host_arch() {
  ARCH=$(dpkg --print-architecture)
  case "$ARCH" in
    amd64) TRIPLET=x86_64-linux-gnu ;;
    arm64) TRIPLET=aarch64-linux-gnu ;;
    *) die "provisioning knows no multiarch triplet for architecture $ARCH" ;;
  esac
}

# Sets CACHE (absolute), PARENT and BASE. XDG_CACHE_HOME and HOME count only when absolute, as
# the base directory rules say; without either the cache goes into this repository.
cache_location() {
  local base
  if [[ -n "${VEXILO_TOOLCHAIN_DIR:-}" ]]; then
    CACHE=$VEXILO_TOOLCHAIN_DIR
  else
    if [[ "${XDG_CACHE_HOME:-}" == /* ]]; then base=$XDG_CACHE_HOME
    elif [[ "${HOME:-}" == /* && "${HOME:-}" != / ]]; then base=$HOME/.cache
    else base=$ROOT/.cache
    fi
    CACHE=$base/vexilo/toolchain-py314
  fi
  CACHE=${CACHE%/}
  [[ "$CACHE" == /* ]] || CACHE=$PWD/$CACHE
  PARENT=${CACHE%/*} BASE=${CACHE##*/}
  [[ -n "$BASE" && -n "$PARENT" ]] || die "unusable cache location '$CACHE'"
  mkdir -p "$PARENT" || die "cannot create $PARENT"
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

use_cached_pair() {
  host_arch
  cache_location
  take_lock
  if ! cache_is_good; then
    build_prefix
    cache_is_good || die "the new prefix at $CACHE does not pass its own check"
  fi
  PY=$(prefix_python "$CACHE") PB=$(prefix_pybind11 "$CACHE")
}

# ---------------------------------------------------------------- building a prefix

# Runs "$@" with its output in $WORK/log; on failure shows the command and the log's end.
run() {
  local shown="$*"
  [[ -z "${APT_OPTS[*]:-}" ]] || shown=${shown/"${APT_OPTS[*]}"/<private apt configuration in $WORK>}
  if ! "$@" >"$WORK/log" 2>&1; then
    printf 'toolchain: command failed: %s\n' "$shown" >&2
    tail -n 20 "$WORK/log" | sed 's/^/  | /' >&2
    return 1
  fi
}

# The archive this machine's own apt uses for its release's main component.
archive_uri() {
  local codename uri
  codename=$(. /etc/os-release && printf '%s' "${VERSION_CODENAME:-}")
  [[ -n "$codename" ]] || die "/etc/os-release names no VERSION_CODENAME"
  uri=$(apt-cache policy 2>/dev/null | awk -v s="$codename/main" '$3 == s { print $2 }' |
        head -n1 || true)
  if [[ -z "$uri" ]]; then   # no lists fetched yet: read the sources instead
    uri=$(apt-get update --print-uris 2>/dev/null |
          sed -n "s#^'\\(.*\\)/dists/$codename/InRelease'.*#\\1#p" | head -n1 || true)
  fi
  [[ -n "$uri" ]] || die "apt names no archive for $codename/main (apt-cache policy, apt-get update --print-uris)"
  printf '%s' "$uri"
}

# Writes the private apt configuration under $WORK and fills APT_OPTS.
private_apt() {
  local uri=$1
  mkdir -p "$WORK"/{lists/partial,cache/archives/partial,etc/sources.list.d,etc/preferences.d,debs}
  : >"$WORK/status"
  [[ -f "$KEYRING" ]] || die "missing $KEYRING: apt-get install debian-archive-keyring"
  printf 'deb [arch=%s signed-by=%s] %s %s main\n' "$ARCH" "$KEYRING" "$uri" "$SUITE" \
    >"$WORK/etc/sources.list"
  APT_OPTS=(-o "Dir::Etc::sourcelist=$WORK/etc/sources.list"
            -o "Dir::Etc::sourceparts=$WORK/etc/sources.list.d"
            -o "Dir::Etc::preferences=$WORK/etc/preferences"
            -o "Dir::Etc::preferencesparts=$WORK/etc/preferences.d"
            -o "Dir::State=$WORK" -o "Dir::State::Lists=$WORK/lists"
            -o "Dir::State::status=$WORK/status" -o "Dir::Cache=$WORK/cache"
            -o "APT::Architecture=$ARCH" -o "APT::Architectures=$ARCH"
            -o "APT::Get::List-Cleanup=false")
  [[ $(id -u) != 0 ]] || APT_OPTS+=(-o APT::Sandbox::User=root)
}

# Resolves the closure and prints "name=version" for every package worth unpacking.
resolve_packages() {
  # The regex is kept in a variable, which every bash from 3.2 on reads the same way.
  local uris=$WORK/uris name file version dev='-dev($|-)'
  # shellcheck disable=SC2086
  run apt-get "${APT_OPTS[@]}" install --print-uris -qq --no-install-recommends $PACKAGES ||
    die "apt could not resolve: $PACKAGES"
  grep "^'" "$WORK/log" >"$uris" || die "apt listed no packages to fetch"
  while read -r _ file _; do
    name=${file%%_*} version=${file#*_} version=${version%_*}
    version=${version//%3a/:} version=${version//%3A/:}
    if [[ "$name" =~ $dev && " $DEV_KEPT " != *" $name "* ]]; then
      printf 'skipped %s\n' "$name" >>"$WORK/skipped"
    else
      printf '%s=%s\n' "$name" "$version"
    fi
  done <"$uris"
}

# Unpacks the downloaded packages into $1 and makes it look like a merged-/usr root.
unpack_into() {
  local dest=$1 deb dir link target
  for deb in "$WORK"/debs/*.deb; do
    dpkg -x "$deb" "$dest" || die "dpkg -x failed for ${deb##*/}"
  done
  for dir in bin sbin lib lib64; do
    [[ -e "$dest/$dir" || ! -d "$dest/usr/$dir" ]] || ln -s "usr/$dir" "$dest/$dir"
  done
  # Absolute links (Debian's sitecustomize.py -> /etc/python3.14/...) would reach into the
  # host; where the prefix has the file itself, point at that instead.
  while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    if [[ -f "$dest$target" && ! -L "$dest$target" ]]; then ln -sfn "$dest$target" "$link"; fi
  done < <(find "$dest" -type l -lname '/*' -print0)
}

# patchelf is the prefix's own, built against the prefix's C library, so it runs through the
# prefix's loader exactly as the patched python3.14 will. --no-sort: this patchelf's reordering
# of the program headers gives Debian's non-PIE python3.14 a layout that the loader crashes on;
# appended in place, the new headers load fine (the self-check below proves it either way).
patch_python() {
  local dest=$1 loader libs
  loader=$(find "$dest/usr/lib/$TRIPLET" -maxdepth 1 -name 'ld-linux*.so*' -type f | head -n1)
  [[ -n "$loader" ]] || die "no dynamic loader unpacked in $dest/usr/lib/$TRIPLET (package libc6)"
  [[ -f "$(prefix_python "$dest")" ]] || die "no usr/bin/python3.14 unpacked (package python3.14-minimal)"
  [[ -f "$dest/usr/bin/patchelf" ]] || die "no usr/bin/patchelf unpacked (package patchelf)"
  libs="$dest/lib/$TRIPLET:$dest/usr/lib/$TRIPLET"
  run "$loader" --library-path "$libs" "$dest/usr/bin/patchelf" --no-sort --set-interpreter "$loader" \
    --force-rpath --set-rpath "$libs" "$(prefix_python "$dest")" ||
    die "patchelf could not retarget python3.14"
}

# The checks a prefix must pass before it is published; each failure names what is missing.
self_check() {
  local dest=$1 py major
  py=$(prefix_python "$dest")
  [[ -f "$dest/usr/include/python3.14/Python.h" ]] || die "no Python.h in $dest (package libpython3.14-dev)"
  [[ ! -e "$dest/usr/include/stdio.h" ]] || die "$dest holds C library headers that would shadow the host's"
  major=$(pybind11_major "$(prefix_pybind11 "$dest")")
  [[ -n "$major" && "$major" -ge 3 ]] || die "no pybind11 >= 3 CMake package in $dest (package pybind11-dev)"
  # shellcheck disable=SC2086
  "$py" - "$dest" $CHECK_MODULES <<'PYCHECK' || die "python3.14 in $dest fails its check (see above)"
import importlib, os, pty, select, signal, subprocess, sys, time
root, problems = os.path.realpath(sys.argv[1]), []
if sys.version_info[:2] != (3, 14) or os.path.realpath(sys.prefix) != os.path.join(root, "usr"):
    problems.append(f"python is {sys.version.split()[0]} with sys.prefix {sys.prefix}")
if "/usr/lib/python3/dist-packages" in sys.path:   # the host's, made for another Python
    problems.append("the host's /usr/lib/python3/dist-packages is on sys.path")
for name in sys.argv[2:]:
    try:
        where = getattr(importlib.import_module(name), "__file__", None)   # None: built in
    except Exception as error:
        problems.append(f"import {name}: {error}")
        continue
    if where and not os.path.realpath(where).startswith(root + "/"):
        problems.append(f"{name} comes from {where}, outside the prefix")
child = subprocess.run([sys.executable, "-m", "pytest", "--version"],
                       capture_output=True, text=True, timeout=120)
if child.returncode != 0:
    problems.append(f"'{sys.executable} -m pytest --version' failed: {child.stderr.strip()}")
pid, fd = pty.fork()   # a child interpreter on a terminal, as the page tests run one
if pid == 0:
    os.execv(sys.executable, [sys.executable, "-c", "import os; print(os.isatty(1))"])
seen, deadline = b"", time.monotonic() + 60
while b"\n" not in seen and time.monotonic() < deadline:
    if select.select([fd], [], [], 1)[0]:
        try:
            seen += os.read(fd, 1024)
        except OSError:
            break
os.kill(pid, signal.SIGKILL)
os.waitpid(pid, 0)
if b"True" not in seen:
    problems.append(f"a child under a pty printed {seen!r}")
for problem in problems:
    print(f"toolchain: check: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
PYCHECK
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
  [[ -n "${WORK:-}" ]] && rm -rf -- "$WORK"
  [[ -n "${UNFINISHED:-}" ]] && rm -rf -- "$UNFINISHED"
  return 0
}

# Debian's coreutils has sha256sum; macOS has shasum instead.
sha256() {
  if command -v sha256sum >/dev/null 2>&1; then sha256sum; else shasum -a 256; fi
}

build_prefix() {
  local started=$SECONDS hash dest uri list count
  hash=$(stamp_text | sha256 | cut -c1-12)
  dest="$PARENT/.$BASE.$hash"
  # The prefix in use stays until the new one is published: someone may be running it.
  sweep "$(cd -P "$CACHE" 2>/dev/null && pwd -P || true)"
  rm -rf -- "$dest"
  trap on_exit EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM HUP
  UNFINISHED=$dest
  WORK=$(mktemp -d "$PARENT/.$BASE.work.XXXXXX")
  mkdir "$dest"
  uri=$(archive_uri)
  log "building $dest from $uri $SUITE"
  private_apt "$uri"
  run apt-get "${APT_OPTS[@]}" update || die "apt-get update of $uri $SUITE failed (signature or network?)"
  list=$(resolve_packages)
  count=$(wc -l <<<"$list")
  log "fetching $count packages ($(wc -l <"$WORK/skipped" 2>/dev/null || echo 0) -dev packages left out)"
  # shellcheck disable=SC2086
  (cd "$WORK/debs" && run apt-get "${APT_OPTS[@]}" download $list) || die "apt-get download failed"
  log "unpacking"
  unpack_into "$dest"
  patch_python "$dest"
  printf '%s\n' "$list" >"$dest/.vexilo-toolchain.packages"
  self_check "$dest"
  printf '%s\nprefix=%s\n' "$(stamp_text)" "$dest" >"$dest/.vexilo-toolchain"
  publish "$dest"
  UNFINISHED=
  sweep "$dest"
  log "ready in $((SECONDS - started))s: $CACHE -> ${dest##*/}"
}

main() {
  local mode=both
  case "${1:-}" in
    --cmake-args) mode=cmake ;;
    --python) mode=python ;;
    "") ;;
    -h|--help) usage; exit 0 ;;
    *) usage; exit 2 ;;
  esac
  [[ $# -le 1 ]] || { usage; exit 2; }
  PY='' SYSTEM_PY='' SYSTEM_UNFIT='' SYSTEM_BROKEN='' SYSTEM_NO_HEADERS='' SYSTEM_VENV=''
  SYSTEM_PIP=''
  use_forced_pair || use_system_pair || true
  if [[ -z "$PY" ]]; then   # not in a || list, so that errexit holds while building
    can_provision || cannot_provision
    if [[ -n "$SYSTEM_UNFIT" ]]; then
      log "this machine's python3.14 ($SYSTEM_PY) $SYSTEM_UNFIT; using the private prefix"
    fi
    use_cached_pair
  fi
  case "$mode" in
    cmake) printf -- '-DPython_EXECUTABLE=%s -Dpybind11_DIR=%s\n' "$PY" "$PB" ;;
    python) printf '%s\n' "$PY" ;;
    both) printf 'PYTHON=%s\nPYBIND11_DIR=%s\n' "$PY" "$PB" ;;
  esac
}

main "$@"
