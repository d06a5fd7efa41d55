import pytest

import rodaruva
from rodaruva import Style, Styles, Text

LEFT_DOWN_5 = "\x1b[5D\x1b[1B"


def test_render_wraps_and_styles_the_block():
    text = Text("abcde fghij", Styles.bold, 5, 2)
    assert text.render() == "\x1b[1mabcde" + LEFT_DOWN_5 + "fghij\x1b[0m"
    assert Text("abcde fghij", Style(), 5, 1).render() == "abcd\u2026"


def test_default_size_renders_nothing():
    assert Text("abc").render() == ""


@pytest.mark.parametrize(
    "call",
    [lambda t: t.style(Styles.bold), lambda t: t.align(1), lambda t: t.width(3),
     lambda t: t.height(2), lambda t: t.size(3, 2)],
    ids=["style", "align", "width", "height", "size"])
def test_setters_return_the_same_object(call):
    text = Text("ab", Style(), 1, 1)
    assert call(text) is text


@pytest.mark.parametrize("value,row", [(0, "ab   "), (1, " ab  "), (2, "   ab"), (True, " ab  ")],
                         ids=["left", "center", "right", "bool-is-an-int"])
def test_align_takes_the_library_values(value, row):
    assert Text("ab", Style(), 5, 1).align(value).render() == row


@pytest.mark.parametrize("value", [3, -1, 2**70], ids=["three", "minus-one", "huge"])
def test_align_refuses_other_ints(value):
    with pytest.raises(ValueError, match="alignment must be"):
        Text("ab", Style(), 5, 1).align(value)


@pytest.mark.parametrize("value", [1.0, "1", None], ids=["float", "str", "none"])
def test_align_takes_only_ints(value):
    with pytest.raises(TypeError):
        Text("ab", Style(), 5, 1).align(value)


@pytest.mark.parametrize(
    "call",
    [lambda: Text("ab", Style(), -1, 1), lambda: Text("ab").width(-1),
     lambda: Text("ab").size(1, 2**32), lambda: Text("ab").height(1.0)],
    ids=["constructor", "width", "size", "float"])
def test_sizes_are_unsigned_32_bit(call):
    with pytest.raises(TypeError):
        call()


def test_a_string_object_is_shared_and_a_str_is_not():
    shared = rodaruva.string("ab")
    text = Text(shared, Style(), 2, 1)
    shared.assign("cd")
    assert text.render() == "cd"
    plain = "ab"
    copy = Text(plain, Style(), 2, 1)
    assert copy.render() == "ab"


def test_invalid_utf8_in_the_result_raises():
    with pytest.raises(UnicodeDecodeError):
        Text(b"\xff", Style(), 2, 1).render()


def test_docstrings():
    assert "Render the text and return the ANSI escape sequence string" in Text.render.__doc__
    assert "Set the text alignment" in Text.align.__doc__
