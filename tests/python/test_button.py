import re

import pytest

from rodaruva import Button, Style, Styles, string


@pytest.mark.parametrize("label,width,shown", [
    ("ok", 2, "ok"),
    ("ok", 6, "  ok  "),
    ("ok", 5, " ok  "),
    ("cancel", 4, "can\u2026"),
    ("cancel", 1, "\u2026"),
    ("", 3, "   "),
    ("yes", 0, ""),
    ("\u00e9", 1, "\u2026"),
], ids=["exact", "centred", "odd-surplus-right", "cut", "width-one", "empty", "width-zero",
        "two-bytes-in-one"])
def test_fit(label, width, shown):
    assert Button(label).width(width).render() == shown


def test_a_cut_never_splits_a_character():
    # Three bytes of "aéé" would end inside the second "é"; that partial character goes.
    assert Button("a\u00e9\u00e9b").width(4).render() == "a\u00e9\u2026"
    assert Button(b"h\xc3\xa9llo").width(3).render() == "h\u2026"


def test_focus_and_blur_pick_the_style():
    button = Button("ok", Styles.bold, Styles.faint).width(2)
    assert button.render() == "\x1b[2mok\x1b[0m"
    assert button.focus() is None
    assert button.render() == "\x1b[1mok\x1b[0m"
    assert button.blur() is None
    assert button.render() == "\x1b[2mok\x1b[0m"


def test_setters_return_the_same_object():
    button = Button("ok")
    assert button.focus_style(Styles.bold) is button
    assert button.blur_style(Styles.faint) is button
    assert button.width(2) is button


def test_setters_take_no_keywords():
    button = Button("ok")
    with pytest.raises(TypeError):
        button.width(w=3)
    with pytest.raises(TypeError):
        button.focus_style(s=Styles.bold)


@pytest.mark.parametrize("value", [-1, 2**32, 1.0, "1"], ids=["negative", "too-big", "float", "str"])
def test_width_refuses_what_does_not_fit(value):
    with pytest.raises(TypeError):
        Button("ok").width(value)


def test_a_string_label_is_shared_and_a_str_is_not():
    label = string("ok")
    button = Button(label).width(3)
    label.assign("yes")
    assert button.render() == "yes"
    assert Button(b"ok").width(2).render() == "ok"
    assert Button(bytearray(b"ok")).width(2).render() == "ok"


def test_the_two_default_styles_are_separate_objects():
    defaults = re.findall(r"<rodaruva\.Style object at (0x[0-9a-f]+)>", Button.__init__.__doc__)
    assert len(defaults) == 2 and defaults[0] != defaults[1]
    assert Button("ok", focus_style=Style()).width(2).render() == "ok"


def test_none_is_refused():
    with pytest.raises(TypeError):
        Button("ok", None)
