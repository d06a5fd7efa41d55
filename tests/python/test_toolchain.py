"""The toolchain script's edges: what it says and does when the machine's own python3.14 is
unfit, what it says where it cannot provision one (no apt-get and dpkg, as on macOS), that a
virtual environment's python3.14 serves, and that the make targets stop at its message instead
of running CMake without it."""

import os
import re
import shutil
import stat
import subprocess
import sys

import pytest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOLCHAIN = os.path.join(ROOT, "tools", "toolchain.sh")
BASH = shutil.which("bash") or "/bin/bash"

# Provisioning a prefix unpacks Debian's packages with Debian's tools; elsewhere the tests that
# need the prefix skip, and those that hide apt-get and dpkg run all the same.
CAN_PROVISION = sys.platform.startswith("linux") and bool(shutil.which("apt-get")) \
    and bool(shutil.which("dpkg"))
needs_apt = pytest.mark.skipif(not CAN_PROVISION,
                               reason="provisioning needs Debian's apt-get and dpkg")

# The places the script looks for a pybind11 CMake package beside the interpreter's own.
PYBIND11_PLACES = [os.path.join(top, sub, "cmake", "pybind11")
                   for top in ("/usr", "/usr/local", "/opt/homebrew") for sub in ("lib", "share")]


def host_has_pybind11_3():
    for place in PYBIND11_PLACES:
        try:
            with open(os.path.join(place, "pybind11ConfigVersion.cmake")) as version:
                found = re.search(r'set\(PACKAGE_VERSION "(\d+)\.', version.read())
        except OSError:
            continue
        if found and int(found.group(1)) >= 3:
            return True
    return False


# A fake python3.14 that lacks pybind11 finds this machine's pybind11 3, where it has one.
lacks_pybind11 = pytest.mark.skipif(host_has_pybind11_3(),
                                    reason="this machine has a pybind11 3 CMake package")

# What a python3.14 on PATH prints for the script's probe, one field a line: executable,
# Python.h present, pybind11 major, pybind11 CMake folder, prefix, test modules missing, base
# prefix (another than the prefix in a virtual environment).
FAKES = [
    pytest.param("/usr/bin/python3.14\n1\n3\n{cmake}\n/usr\npyte\n/usr\n",
                 "lacks pyte", id="no pyte"),
    pytest.param("/usr/bin/python3.14\n1\n3\n{cmake}\n/usr\npytest pyte\n/usr\n",
                 "lacks pytest and pyte", id="no pytest or pyte"),
    pytest.param("/usr/bin/python3.14\n1\n", "lacks pybind11 >= 3", id="probe cut short",
                 marks=lacks_pybind11),
    pytest.param("/usr/bin/python3.14\n1\nthree\n\n/usr\n\n/usr\n", "lacks pybind11 >= 3",
                 id="pybind11 version unreadable", marks=lacks_pybind11),
    pytest.param("/usr/bin/python3.14\n0\n3\n{cmake}\n/usr\n\n/usr\n",
                 "lacks its headers (Python.h)", id="no headers"),
    pytest.param("/usr/bin/python3.14\n0\n0\n\n/usr\npytest pyte\n/usr\n",
                 "lacks its headers (Python.h), pybind11 >= 3, pytest and pyte", id="nothing",
                 marks=lacks_pybind11),
]

VENV = "~/.venvs/vexilo"
MAKE_LINE = (f"make test VEXILO_PYTHON={VENV}/bin/python"
             f" VEXILO_PYBIND11_DIR=$({VENV}/bin/python -m pybind11 --cmakedir)")


def fake_python(folder, output):
    path = folder / "python3.14"
    folder.mkdir(exist_ok=True)
    path.write_text("#!/bin/sh\ncat <<'EOF'\n" + output + "EOF\n")
    path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return str(folder)


def stand_ins(folder, *tools):
    """Commands that fail, to go first on PATH: the script takes them for absent."""
    folder.mkdir(exist_ok=True)
    for tool in tools:
        path = folder / tool
        path.write_text(f"#!/bin/sh\necho '{tool}: hidden' >&2\nexit 127\n")
        path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return str(folder)


def bare_path(folder):
    """A PATH of the few commands the script and make's recipes need, and no python3.14."""
    folder.mkdir(exist_ok=True)
    for tool in ("bash", "dirname", "uname"):
        os.symlink(shutil.which(tool), folder / tool)
    return str(folder)


def toolchain(*args, path, inherit_path=True, **env):
    full = {k: v for k, v in os.environ.items() if not k.startswith("VEXILO_PY")}
    full.update(env, PATH=path + (os.pathsep + os.environ["PATH"] if inherit_path else ""))
    return subprocess.run([BASH, TOOLCHAIN, *args], capture_output=True, text=True, env=full,
                          timeout=900)


def toolchain_python():
    run = toolchain("--python", path=os.path.dirname(BASH))
    assert run.returncode == 0, run.stderr
    return run.stdout.strip()


def fakes_cmake(tmp_path):
    cmake = tmp_path / "cmake"
    cmake.mkdir()
    (cmake / "pybind11Config.cmake").write_text("")
    return cmake


@needs_apt
@pytest.mark.parametrize("output, said", FAKES)
def test_an_unfit_python314_is_named_and_the_prefix_serves(tmp_path, output, said):
    cmake = fakes_cmake(tmp_path)
    run = toolchain("--python", path=fake_python(tmp_path / "bin", output.format(cmake=cmake)))
    assert run.returncode == 0, run.stderr
    assert f"this machine's python3.14 (/usr/bin/python3.14) {said}; using the private prefix" \
        in run.stderr
    assert "line " not in run.stderr  # no shell error on the way
    assert run.stdout.strip().endswith("/usr/bin/python3.14")
    assert not run.stdout.startswith("/usr/bin")


def one_error(run):
    """The script failed with one message, its own, and printed nothing on standard output."""
    assert run.returncode == 1 and run.stdout == "", run.stderr
    assert run.stderr.startswith("toolchain: error: ")
    assert run.stderr.count("toolchain:") == 1, run.stderr
    assert "line " not in run.stderr  # no shell error on the way
    return run.stderr


@pytest.mark.parametrize("output, said", FAKES)
def test_without_apt_an_unfit_python314_is_named_with_the_way_to_mend_it(tmp_path, output, said):
    cmake = fakes_cmake(tmp_path)
    hidden = stand_ins(tmp_path / "hidden", "apt-get", "dpkg")
    fake = fake_python(tmp_path / "bin", output.format(cmake=cmake))
    message = one_error(toolchain("--cmake-args", path=hidden + os.pathsep + fake))
    assert message.splitlines()[0] == (
        f"toolchain: error: the python3.14 on PATH (/usr/bin/python3.14) {said}, and"
        " provisioning one needs Debian's apt-get and dpkg on Linux.")
    assert f"python3.14 -m venv {VENV} && {VENV}/bin/pip install 'pybind11>=3' pytest pyte" \
        in message
    assert message.splitlines()[-1].strip() == MAKE_LINE
    # Only a Python without headers needs another Python first.
    assert ("brew install python@3.14" in message) == ("Python.h" in said)


def test_without_apt_or_python314_one_message_says_how_to_get_them(tmp_path):
    path = os.pathsep.join([bare_path(tmp_path / "bin"),
                            stand_ins(tmp_path / "hidden", "apt-get", "dpkg")])
    said = one_error(toolchain("--cmake-args", path=path, inherit_path=False))
    lines = said.splitlines()
    assert lines[0] == ("toolchain: error: no python3.14 on PATH, and provisioning one needs"
                        " Debian's apt-get and dpkg on Linux.")
    assert "brew install python@3.14" in said
    assert "pip refuses to install into Homebrew's Python" in " ".join(said.split())
    assert f"python3.14 -m venv {VENV} && {VENV}/bin/pip install 'pybind11>=3' pytest pyte" \
        in said
    assert f". {VENV}/bin/activate" in said
    assert lines[-1].strip() == MAKE_LINE


def test_without_apt_a_virtual_environment_is_told_what_to_install_into_it(tmp_path):
    cmake = fakes_cmake(tmp_path)
    venv = tmp_path / "venv"
    hidden = stand_ins(tmp_path / "hidden", "apt-get", "dpkg")
    fake = fake_python(tmp_path / "bin",
                       f"{venv}/bin/python3.14\n1\n3\n{cmake}\n{venv}\npytest pyte\n/usr\n")
    said = one_error(toolchain("--python", path=hidden + os.pathsep + fake))
    assert said.splitlines() == [
        f"toolchain: error: the python3.14 on PATH ({venv}/bin/python3.14) lacks pytest and pyte,"
        " and provisioning one needs Debian's apt-get and dpkg on Linux.",
        "  It is a virtual environment's: install them into it, then run make again:",
        f"       {venv}/bin/python3.14 -m pip install pytest pyte"]


@needs_apt
@pytest.mark.parametrize("apt", ["with apt", "without apt"])
def test_a_virtual_environment_with_everything_is_the_pair(tmp_path, apt):
    """A venv of the toolchain's own python3.14 that sees the prefix's packages has it all: the
    headers and the pybind11 CMake package of its base, pytest and pyte from the base's
    dist-packages."""
    base = toolchain_python()
    venv = tmp_path / "venv"
    subprocess.run([base, "-m", "venv", "--without-pip", "--system-site-packages", str(venv)],
                   check=True, timeout=120)
    path = str(venv / "bin")
    if apt == "without apt":
        path = stand_ins(tmp_path / "hidden", "apt-get", "dpkg") + os.pathsep + path
    run = toolchain("--cmake-args", path=path)
    assert run.returncode == 0, run.stderr
    prefix = os.path.dirname(os.path.dirname(base))
    assert run.stdout == (f"-DPython_EXECUTABLE={venv}/bin/python3.14"
                          f" -Dpybind11_DIR={prefix}/lib/cmake/pybind11\n")
    assert run.stderr == ("toolchain: using this machine's python3.14 and pybind11 at"
                          f" {prefix}/lib/cmake/pybind11\n")


def test_half_a_forced_pair_is_refused(tmp_path):
    run = toolchain("--cmake-args", path=str(tmp_path), VEXILO_PYTHON="/usr/bin/true")
    assert run.returncode == 1 and run.stdout == ""
    assert run.stderr.strip() == \
        "toolchain: error: set both VEXILO_PYTHON and VEXILO_PYBIND11_DIR, or neither"


def test_a_forced_pair_may_start_with_a_tilde(tmp_path):
    """zsh passes the ~ of make test VEXILO_PYTHON=~/... on as it is."""
    (tmp_path / "pybind11Config.cmake").write_text("")
    os.symlink(shutil.which("true"), tmp_path / "python")
    run = toolchain("--cmake-args", path=str(tmp_path), HOME=str(tmp_path),
                    VEXILO_PYTHON="~/python", VEXILO_PYBIND11_DIR="~/")
    assert run.returncode == 0, run.stderr
    assert run.stdout == f"-DPython_EXECUTABLE={tmp_path}/python -Dpybind11_DIR={tmp_path}/\n"


def make(target, tmp_path, *variables, env):
    for inherited in ("MAKEFLAGS", "MAKELEVEL", "MFLAGS"):  # when the suite itself runs under make
        env.pop(inherited, None)
    return subprocess.run([shutil.which("make"), "-C", ROOT, "--no-print-directory", target,
                           f"BUILD={tmp_path / 'build'}", *variables],
                          capture_output=True, text=True, env=env, timeout=600)


def said_by_others(run):
    make_said = re.compile(r"make(\[\d+\])?: \*\*\*")
    return [line for line in run.stderr.splitlines() if not make_said.match(line)]


@pytest.mark.parametrize("target", ["configure", "demo"])
@pytest.mark.parametrize("given", ["in the environment", "on make's command line"])
def test_make_stops_at_the_toolchain_message(tmp_path, target, given):
    pair = ["VEXILO_PYTHON=/nonexistent", f"VEXILO_PYBIND11_DIR={tmp_path}"]
    env = {k: v for k, v in os.environ.items() if not k.startswith("VEXILO_PY")}
    if given == "in the environment":
        env.update(line.split("=", 1) for line in pair)
        pair = []
    run = make(target, tmp_path, *pair, env=env)
    assert run.returncode != 0
    assert said_by_others(run)[-1] == \
        "toolchain: error: VEXILO_PYTHON=/nonexistent is not an executable"
    assert "cmake" not in run.stdout.lower()
    assert not (tmp_path / "build").exists()


def test_make_without_apt_or_python314_ends_with_the_toolchain_message(tmp_path):
    path = os.pathsep.join([bare_path(tmp_path / "bin"),
                            stand_ins(tmp_path / "hidden", "apt-get", "dpkg")])
    env = {k: v for k, v in os.environ.items() if not k.startswith("VEXILO_PY")}
    env["PATH"] = path
    run = make("configure", tmp_path, env=env)
    assert run.returncode != 0
    said = said_by_others(run)
    assert said[0].startswith("toolchain: error: no python3.14 on PATH")
    assert said[-1].strip() == MAKE_LINE
    assert "cmake" not in run.stdout.lower()
    assert not (tmp_path / "build").exists()
