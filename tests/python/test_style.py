import pytest

import rodaruva
from rodaruva import SGR, Color, Style, StyleMap


def test_empty_style():
    s = Style()
    assert s == rodaruva.Styles.none
    assert s.Foreground() is None and s.Background() is None
    assert s.Attributes() == []


def test_foreground_is_a_view_and_arguments_are_copies():
    red = Color(9)
    s = Style(red, None, [SGR.Bold])
    assert s.Foreground() == red
    assert s.Attributes() == [SGR.Bold]
    s.Foreground().value = 1
    assert s.Foreground().value == 1
    red.value = 2
    assert s.Foreground().value == 1


def test_a_view_keeps_its_style_alive():
    fg = Style(Color(3), None).Foreground()
    assert fg.value == 3


def test_equality_and_hashing():
    assert Style(Color(1), None, [SGR.Bold]) == Style(Color(1), None, [SGR.Bold])
    assert (Style() == 0) is False
    assert (Style() != 0) is True
    with pytest.raises(TypeError):
        hash(Style())
    assert rodaruva.Styles.bold == Style(None, None, [SGR.Bold])


@pytest.mark.parametrize("sgr", ["1", [1], [SGR.Bold, 2]], ids=["str", "ints", "mixed"])
def test_attributes_must_be_members(sgr):
    with pytest.raises(TypeError):
        Style(None, None, sgr)


def test_attributes_from_other_iterables():
    assert Style(None, None, (SGR.Bold,)).Attributes() == [SGR.Bold]
    assert Style(None, None, {SGR.Faint}).Attributes() == [SGR.Faint]


def test_style_map_inserts_missing_names():
    m = StyleMap({"title": rodaruva.Styles.bold})
    assert m.at("title") == rodaruva.Styles.bold
    fresh = m.at("other")
    assert fresh == rodaruva.Styles.none
    assert m.at("other") is fresh
    with pytest.raises(TypeError):
        StyleMap({"x": 1})
    with pytest.raises(TypeError):
        m.at(1)


def test_module_attribute_none_is_the_attribute():
    none = getattr(rodaruva, "None")
    assert none is SGR(0) or none == SGR(0)
    assert none is SGR.__members__["None"]
