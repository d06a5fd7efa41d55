import re

import pytest

from rodaruva import List, Style, Styles, strings

NEXT = "\x1b[6D\x1b[2B"  # back 6 columns, down past one blank row


def test_rows():
    items = strings(["a", "b", "c"])
    lst = List(items, Styles.bold, Styles.faint).width(6).height(5).line_seperation(1)
    assert lst.render() == ("\x1b[1m> a   \x1b[0m" + NEXT + "\x1b[2m  b   \x1b[0m" + NEXT +
                            "\x1b[2m  c   \x1b[0m" + NEXT)


def test_chained_setters_and_moves():
    lst = List(strings(["a", "b", "c"]))
    assert lst.width(20) is lst
    assert lst.height(5) is lst
    assert lst.line_seperation(0) is lst
    assert lst.focus_style(Styles.bold) is lst
    assert lst.blur_style(Styles.none) is lst
    assert lst.cursor_down() is None
    assert lst.get_cursor() == 1
    lst.cursor_down(count=100)
    assert lst.get_cursor() == 2
    lst.cursor_up(4294967295)
    assert lst.get_cursor() == 0


def test_window_follows_the_cursor():
    lst = List(strings([str(i) for i in range(10)])).width(3).height(3)
    for _ in range(3):
        lst.cursor_down()
    assert lst.render() == "  1\x1b[3D\x1b[1B  2\x1b[3D\x1b[1B> 3\x1b[3D\x1b[1B"


def test_items_are_shared():
    items = strings(["a"])
    lst = List(items).width(3).height(1)
    items[0] = "z"
    assert lst.render() == "> z\x1b[3D\x1b[1B"


@pytest.mark.parametrize("name", ["focus_style", "blur_style", "width", "height",
                                  "line_seperation"])
def test_setters_take_no_keywords(name):
    value = Style() if name.endswith("style") else 1
    with pytest.raises(TypeError):
        getattr(List(strings()), name)(w=value)


@pytest.mark.parametrize("elements", [["a", "b"], ("a", "b"), None], ids=["list", "tuple", "None"])
def test_only_a_strings_object_is_accepted(elements):
    with pytest.raises(TypeError):
        List(elements)


def test_negative_count_is_refused():
    with pytest.raises(TypeError):
        List(strings(["a"])).cursor_down(-1)


def test_the_two_default_styles_are_separate_objects():
    defaults = re.findall(r"<rodaruva\.Style object at (0x[0-9a-f]+)>", List.__init__.__doc__)
    assert len(defaults) == 2 and defaults[0] != defaults[1]
