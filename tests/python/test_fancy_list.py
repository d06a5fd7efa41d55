import re

import pytest

from rodaruva import Element, FancyList, Styles, string

BAR = "\u2503"


def test_element_properties_are_views():
    element = Element("a", "b")
    title = element.title
    assert title == "a"
    title.assign("c")
    assert element.title == "c"
    assert element.title is title
    element.description = "d"
    assert element.description == "d"


def test_render_and_chaining():
    lst = FancyList([Element("t", "d")])
    assert lst.width(20) is lst
    assert lst.height(4) is lst
    pad = " " * 17
    assert lst.render() == (BAR + " t" + pad + "\x1b[1B\x1b[20D" + BAR + " \x1b[2md" + pad +
                            "\x1b[0m\x1b[20D\x1b[1B")


def test_blurred_items_and_moves():
    lst = FancyList([Element("a", "x"), Element("b", "y")], Styles.bold, Styles.none)
    lst.width(4).height(4)
    assert lst.cursor_down() is None
    assert lst.get_cursor() == 1
    out = lst.render()
    assert out.startswith("  a \x1b[1B\x1b[4D  \x1b[2mx \x1b[0m")
    assert "\x1b[1m" + BAR + " b \x1b[0m" in out
    lst.cursor_up(count=5)
    assert lst.get_cursor() == 0


def test_texts_stay_shared_but_a_rebound_property_does_not_reach_the_list():
    title = string("old")
    element = Element(title, "d")
    lst = FancyList((element,)).width(10).height(2)
    title.assign("new")
    assert "new" in lst.render()
    element.title = "other"
    assert "other" not in lst.render()


def test_sequences():
    assert FancyList(()).render() == ""
    with pytest.raises(TypeError):
        FancyList("ab")
    with pytest.raises(TypeError):
        FancyList([Element("a", "b"), None])


def test_setters_take_no_keywords():
    with pytest.raises(TypeError):
        FancyList([]).height(h=3)


def test_the_two_default_styles_are_separate_objects():
    defaults = re.findall(r"<rodaruva\.Style object at (0x[0-9a-f]+)>", FancyList.__init__.__doc__)
    assert len(defaults) == 2 and defaults[0] != defaults[1]
