import pytest

import rodaruva
from rodaruva import Color, ColorMode


def test_palette_and_truecolor_views():
    palette = Color(5)
    assert palette.rgb == (5, 0, 0)
    assert palette.mode == ColorMode.ANSI256
    assert Color(1, 2, 3).value == 1


def test_switching_mode_reinterprets_the_bytes():
    c = Color(200, 10, 20)
    c.mode = ColorMode.ANSI256
    assert c.value == 200
    assert c == Color(200)
    c.mode = ColorMode(7)  # no member has this value: equal to nothing
    assert c != c


def test_channels_share_byte_zero_and_leave_the_mode():
    c = Color(9)
    c.r, c.g, c.b = 1, 2, 3
    assert c.mode == ColorMode.ANSI256
    assert c.value == 1


def test_rgb_setter_errors():
    c = Color(7, 8, 9)
    with pytest.raises(ValueError, match=r"rgb must be a 3-tuple \(r, g, b\)"):
        c.rgb = (1, 2)
    with pytest.raises(TypeError):
        c.rgb = [1, 2, 3]
    with pytest.raises(RuntimeError):
        c.rgb = (1, 2, 300)
    assert (c.r, c.g, c.b) == (1, 2, 9)


@pytest.mark.parametrize("bad", [-1, 256, 1.5])
def test_channels_refuse_values_outside_a_byte(bad):
    with pytest.raises(TypeError):
        Color(bad)
    c = Color(3)
    with pytest.raises(TypeError):
        c.value = bad
    assert c.value == 3


def test_equality_is_an_operator_and_colours_are_unhashable():
    assert (Color(9) == 9) is False
    assert (Color(9) != 9) is True
    assert Color(9) != Color(9, 0, 0)
    with pytest.raises(TypeError):
        hash(Color(9))


def test_named_colours_are_copies():
    red = rodaruva.colors.Red
    assert red == Color(9)
    red.value = 1
    assert rodaruva.colors.Red.value == 1  # the same Python copy, changed
    bold_red = rodaruva.Style(Color(9), None, [rodaruva.SGR.Bold])
    assert rodaruva.Renderer(ColorMode.ANSI256).render("x", bold_red) == "\x1b[1;38;5;9mx\x1b[0m"
    names = ["Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "White", "Black", "Lavender",
             "Orange", "Rose"]
    assert [n for n in vars(rodaruva.colors) if not n.startswith("__")] == names
    assert rodaruva.colors.Lavender.rgb == (122, 127, 167)


def test_borders_and_padding():
    empty = rodaruva.Border()
    assert empty.top == "" and empty.middle_bottom == ""
    pieces = [chr(ord("a") + i) for i in range(13)]
    b = rodaruva.Border(*pieces)
    assert (b.top, b.middle_bottom) == ("a", "m")
    assert rodaruva.borders.rounded.top_left == "\u256d"
    assert rodaruva.borders.square.top_left == "\u250c"
    with pytest.raises(TypeError):
        rodaruva.Padding(1, 2, 3)
    label = rodaruva.PaddingStyle.label
    assert (label.left, label.right, label.top, label.bottom) == (1, 1, 0, 0)


def test_renderer_capabilities():
    bold = rodaruva.Styles.bold
    assert rodaruva.Renderer(ColorMode.ASCII).render("hi", bold) == "hi"
    assert rodaruva.Renderer(ColorMode.ANSI256).render("hi", bold) == "\x1b[1mhi\x1b[0m"
    with pytest.raises(TypeError):
        rodaruva.Renderer(1)
    with pytest.raises(TypeError):
        rodaruva.Renderer(ColorMode.ASCII).render("hi", None)
