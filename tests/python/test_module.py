import importlib
import os
import shutil
import subprocess
import sys

import pytest

import rodaruva


def test_module_docstring_is_the_last_binders():
    assert rodaruva.__doc__ == "Python bindings for vexilo::ToggleList"


def test_removed_from_the_module_table_the_same_module_comes_back():
    classes = rodaruva.Color, rodaruva.string
    del sys.modules["rodaruva"]
    again = importlib.import_module("rodaruva")
    assert again is rodaruva
    assert (again.Color, again.string) == classes
    assert importlib.reload(rodaruva) is rodaruva


def test_enumeration_members_are_exported():
    assert rodaruva.ASCII is rodaruva.ColorMode.ASCII
    assert rodaruva.TRUECOLOR is rodaruva.ColorMode.TRUECOLOR
    assert rodaruva.Bold is rodaruva.SGR.Bold
    assert getattr(rodaruva, "None") is rodaruva.SGR.__members__["None"]
    assert int(rodaruva.SGR(0)) == 0


@pytest.mark.parametrize(
    "name", ["key", "unicode", "term", "colors", "borders", "PaddingStyle", "Styles"]
)
def test_submodules_are_registered_under_their_full_name(name):
    sub = getattr(rodaruva, name)
    assert sys.modules["rodaruva." + name] is sub
    assert sub.__name__ == "rodaruva." + name
    assert sub.__file__ == rodaruva.__file__


def test_classes_live_in_the_module():
    for cls in (rodaruva.Color, rodaruva.Style, rodaruva.strings, rodaruva.Border):
        assert cls.__module__ == "rodaruva"


@pytest.mark.parametrize(
    "value", [-1, 4294967296, 1.0, "1", None], ids=["negative", "too big", "float", "str", "None"]
)
def test_unsigned_parameters_refuse_what_does_not_fit(value):
    with pytest.raises(TypeError):
        rodaruva.Padding(value, 0, 0, 0)


def test_unsigned_parameter_takes_a_bool():
    assert rodaruva.Padding(True, 0, 0, 0).left == 1


def test_signed_parameter_range():
    assert rodaruva.curs_up(2147483647) == "\x1b[2147483647A"
    with pytest.raises(TypeError):
        rodaruva.curs_up(2147483648)


def other_interpreter():
    """An interpreter on PATH whose version is not this one's, with its "major.minor"."""
    for name in ("python3", "python3.13", "python3.12", "python3.11", "python3.10", "python3.15"):
        path = shutil.which(name)
        if path is None:
            continue
        try:
            run = subprocess.run([path, "-c", "import sys; print('%d.%d' % sys.version_info[:2])"],
                                 capture_output=True, text=True, timeout=60)
        except (OSError, subprocess.TimeoutExpired):
            continue
        version = run.stdout.strip()
        if run.returncode == 0 and version and version != "3.14":
            return path, version
    return None, None


OTHER_PYTHON, OTHER_VERSION = other_interpreter()


def bare_environment():
    """PATH alone, and the sanitizer settings when the suite runs under them: a module built
    with the sanitizers loads only into a process that has their runtime preloaded."""
    env = {"PATH": os.environ.get("PATH", "")}
    for name in ("LD_PRELOAD", "ASAN_OPTIONS", "UBSAN_OPTIONS"):
        if name in os.environ:
            env[name] = os.environ[name]
    return env


@pytest.mark.skipif(OTHER_PYTHON is None, reason="no Python other than 3.14 on PATH")
def test_another_interpreter_version_is_refused(tmp_path):
    shutil.copy(rodaruva.__file__, tmp_path / "rodaruva.so")
    # Lazy binding lets an older interpreter reach the entry point: bound at once, the loader
    # would already refuse the symbols that interpreter lacks.
    run = subprocess.run(
        [OTHER_PYTHON, "-c", "import os, sys; sys.setdlopenflags(os.RTLD_LAZY); import rodaruva"],
        cwd=tmp_path,
        capture_output=True,
        text=True,
        env=bare_environment(),
    )
    assert run.returncode != 0
    assert "ImportError: Python version mismatch: module was compiled for Python 3.14, " \
           f"but the interpreter version is incompatible: {OTHER_VERSION}" in run.stderr
