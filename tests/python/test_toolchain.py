"""The toolchain script's edges: what it says and does when the machine's own python3.14 is
unfit, and that the make targets stop at its message instead of running CMake without it."""

import os
import re
import stat
import subprocess

import pytest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOLCHAIN = os.path.join(ROOT, "tools", "toolchain.sh")

# What a python3.14 on PATH prints for the script's probe, one field a line: executable,
# Python.h present, pybind11 major, pybind11 CMake folder, prefix, test modules missing.
FAKES = [
    pytest.param("/usr/bin/python3.14\n1\n3\n{cmake}\n/usr\npyte\n",
                 "lacks pyte, which the tests need", id="no pyte"),
    pytest.param("/usr/bin/python3.14\n1\n3\n{cmake}\n/usr\npytest pyte\n",
                 "lacks pytest pyte", id="no pytest or pyte"),
    pytest.param("/usr/bin/python3.14\n1\n", "has no pybind11 >= 3", id="probe cut short"),
    pytest.param("/usr/bin/python3.14\n1\nthree\n\n/usr\n\n", "has no pybind11 >= 3",
                 id="pybind11 version unreadable"),
    pytest.param("/usr/bin/python3.14\n0\n3\n{cmake}\n/usr\n\n", "has no Python.h",
                 id="no headers"),
]


def fake_python(folder, output):
    path = folder / "python3.14"
    folder.mkdir(exist_ok=True)
    path.write_text("#!/bin/sh\ncat <<'EOF'\n" + output + "EOF\n")
    path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return str(folder)


def toolchain(*args, path, **env):
    full = {k: v for k, v in os.environ.items() if not k.startswith("VEXILO_PY")}
    full.update(env, PATH=path + os.pathsep + os.environ["PATH"])
    return subprocess.run(["bash", TOOLCHAIN, *args], capture_output=True, text=True, env=full,
                          timeout=900)


@pytest.mark.parametrize("output, said", FAKES)
def test_an_unfit_python314_is_named_and_the_prefix_serves(tmp_path, output, said):
    cmake = tmp_path / "cmake"
    cmake.mkdir()
    (cmake / "pybind11Config.cmake").write_text("")
    run = toolchain("--python", path=fake_python(tmp_path / "bin", output.format(cmake=cmake)))
    assert run.returncode == 0, run.stderr
    assert said in run.stderr
    assert "line " not in run.stderr  # no shell error on the way
    assert run.stdout.strip().endswith("/usr/bin/python3.14")
    assert not run.stdout.startswith("/usr/bin")


def test_half_a_forced_pair_is_refused(tmp_path):
    run = toolchain("--cmake-args", path=str(tmp_path), VEXILO_PYTHON="/usr/bin/true")
    assert run.returncode == 1 and run.stdout == ""
    assert run.stderr.strip() == \
        "toolchain: error: set both VEXILO_PYTHON and VEXILO_PYBIND11_DIR, or neither"


@pytest.mark.parametrize("target", ["configure", "demo"])
def test_make_stops_at_the_toolchain_message(tmp_path, target):
    env = dict(os.environ, VEXILO_PYTHON="/nonexistent", VEXILO_PYBIND11_DIR=str(tmp_path))
    for inherited in ("MAKEFLAGS", "MAKELEVEL", "MFLAGS"):  # when the suite itself runs under make
        env.pop(inherited, None)
    run = subprocess.run(["make", "-C", ROOT, "--no-print-directory", target,
                          f"BUILD={tmp_path / 'build'}"],
                         capture_output=True, text=True, env=env, timeout=600)
    assert run.returncode != 0
    make_said = re.compile(r"make(\[\d+\])?: \*\*\*")
    said = [line for line in run.stderr.splitlines() if not make_said.match(line)]
    assert said[-1] == "toolchain: error: VEXILO_PYTHON=/nonexistent is not an executable"
    assert "cmake" not in run.stdout.lower()
    assert not (tmp_path / "build").exists()
