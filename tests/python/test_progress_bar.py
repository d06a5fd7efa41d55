import pytest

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
], ids=["half", "float32-product", "empty", "full-int", "overfull", "negative", "nan"])
def test_fill(width, decimal, filled, unfilled):
    assert ProgressBar(width, decimal, colors.Red, colors.Blue).render() == bar(filled, unfilled)


def test_huge_fractions_stay_bounded():
    assert len(ProgressBar(10, float("inf"), colors.Red, colors.Blue).render()) < 1_000_000
    assert len(ProgressBar(10, 1e300, colors.Red, colors.Blue).render()) < 1_000_000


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
