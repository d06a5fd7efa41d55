import os
import subprocess
import sys

import pytest

import rodaruva
from rodaruva import Color, ProgressBar, colors

FULL = "\u2588"
LIGHT = "\u2591"


def bar(filled, unfilled):
    # colors.Red is palette 9, colors.Blue palette 4; the light part is drawn in its foreground
    return f"\x1b[38;5;9m{FULL * filled}\x1b[0m\x1b[38;5;4m{LIGHT * unfilled}\x1b[0m"


@pytest.mark.parametrize("width,decimal,filled,unfilled", [
    (10, 0.5, 5, 5),
    (100, 0.29, 29, 71),  # the product is taken in 32-bit floating point
    (10, 0, 0, 10),
    (10, 1, 10, 0),
    (10, 1.5, 15, 0),
    (10, -0.5, 0, 15),
    (4, float("nan"), 0, 4),
    (10, 10000.0, 100000, 0),
    (100000, 0.5, 50000, 50000),
    (20, float("inf"), 20, 0),  # a product past the 32-bit range fills the bar exactly
    (20, 1e30, 20, 0),
    (20, -1e30, 0, 20),
], ids=["half", "float32-product", "empty", "full-int", "overfull", "negative", "nan",
        "past-a-screen", "wider-than-a-screen", "infinite", "past-the-range",
        "past-the-range-below-zero"])
def test_fill(width, decimal, filled, unfilled):
    assert ProgressBar(width, decimal, colors.Red, colors.Blue).render() == bar(filled, unfilled)


# Run with a quarter of a gigabyte of address space left; the bars need gigabytes (a product
# inside the 32-bit range is drawn as asked). The address space held so far is /proc's, or ps's
# where /proc is hidden.
OUT_OF_MEMORY = """
import os, resource
import process_state
from rodaruva import ProgressBar, colors

held = process_state.virtual_size(os.getpid())
assert held > 0, "neither /proc nor ps tells the size of the address space"
resource.setrlimit(resource.RLIMIT_AS, (held + (256 << 20),) * 2)
for fraction in (1e8, 2e8):
    try:
        ProgressBar(10, fraction, colors.Red, colors.Blue).render()
        print("drawn")
    except MemoryError:
        print("MemoryError")
print(len(ProgressBar(4, 0.5, colors.Red, colors.Blue).render()))
"""


@pytest.mark.skipif(not sys.platform.startswith("linux"), reason="the limit holds on Linux only")
@pytest.mark.skipif("asan" in os.environ.get("LD_PRELOAD", ""),
                    reason="the sanitizer's allocator stops the process instead of failing")
def test_a_bar_too_long_for_memory_raises_memory_error():
    module_dir = os.path.dirname(rodaruva.__file__)
    path = os.pathsep.join([module_dir, os.path.dirname(os.path.abspath(__file__))])
    run = subprocess.run([sys.executable, "-c", OUT_OF_MEMORY], capture_output=True, text=True,
                         timeout=120, env=dict(os.environ, PYTHONPATH=path))
    assert run.stdout.split() == ["MemoryError", "MemoryError", str(len(bar(2, 2)))], run.stderr


def test_colours_are_copied():
    red = Color(9)
    progress = ProgressBar(2, 1, red, colors.Blue)
    red.value = 1
    assert progress.render().startswith("\x1b[38;5;9m")


@pytest.mark.parametrize("args", [(-1, 0.5), (1, "0.5"), (1, None)],
                         ids=["negative-width", "str-fraction", "no-fraction"])
def test_refused_arguments(args):
    with pytest.raises(TypeError):
        ProgressBar(*args, colors.Red, colors.Blue)
