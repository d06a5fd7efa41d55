import re

import pytest

from rodaruva import Box, Color, Style, Styles, borders


def test_size_and_resize():
    box = Box(4, 3, borders.square)
    assert box.width() == 4
    assert box.resize(10, 2) is None
    assert (box.width(), box.height()) == (10, 2)
    box.resize(w=5, h=3)
    assert (box.width(), box.height()) == (5, 3)


def test_render_five_by_three_rounded():
    assert Box(5, 3, borders.rounded).render() == (
        "\u256d\u2500\u2500\u2500\u256e\x1b[5D\x1b[1B"
        "\u2502   \u2502\x1b[5D\x1b[1B"
        "\u2570\u2500\u2500\u2500\u256f")


def test_style_is_copied():
    style = Style(Color(9), None)
    box = Box(2, 2, borders.square, style)
    style.Foreground().value = 1
    assert box.render().startswith("\x1b[38;5;9m")


def test_default_style_is_one_object_holding_none():
    defaults = re.findall(r"<rodaruva\.Style object at (0x[0-9a-f]+)>", Box.__init__.__doc__)
    assert len(defaults) == 1
    assert Box(2, 2, borders.square).render() == Box(2, 2, borders.square, Styles.none).render()


@pytest.mark.parametrize("args", [(-1, 1, borders.square), (1, 1, None), (1, 2**32, borders.square),
                                  (1, 1, borders.square, None)],
                         ids=["negative", "no-border", "too-high", "no-style"])
def test_refused_arguments(args):
    with pytest.raises(TypeError):
        Box(*args)
