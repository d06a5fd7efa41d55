import pytest

import rodaruva
from rodaruva import Input, Style, Styles

FAINT = "\x1b[2m"
RESET = "\x1b[0m"


def cleared(w, h):
    return (" " * w + f"\x1b[{w}D\x1b[1B") * h + f"\x1b[{h}A"


def test_new_input_renders_nothing_until_sized():
    field = Input()
    assert field.render() == ""
    assert field.size(10, 1).render() == cleared(10, 1)


def test_value_and_placeholder():
    assert Input("abcdefghij").size(5, 1).render() == cleared(5, 1) + "fghij"
    hint = Input(rodaruva.string(), "abcdefghij").size(5, 1)
    assert hint.render() == FAINT + cleared(5, 1) + "abcde\x1b[5D" + RESET
    styled = Input("ab", "", Styles.bold).size(3, 1)
    assert styled.render() == "\x1b[1m" + cleared(3, 1) + "ab" + RESET


@pytest.fixture
def shared_default_value():
    """The text that the `value` default hands every Input made without one."""
    value = Input(placeholder="probe").get_value()
    yield value
    value.assign("")  # the default lives as long as the module: leave it empty


def test_inputs_without_a_value_share_the_default_text(shared_default_value):
    first = Input(placeholder="one").size(6, 1)
    second = Input(placeholder="two").size(6, 1)
    first.get_value().assign("shared")
    assert second.render() == cleared(6, 1) + "shared"
    assert shared_default_value.to_str() == "shared"
    assert Input().size(6, 1).render() == cleared(6, 1)  # the no-argument form has its own


def test_a_string_object_is_shared_and_a_str_is_not():
    value = rodaruva.string("ab")
    field = Input(value).size(4, 1)
    value.assign("abc")
    assert field.render() == cleared(4, 1) + "abc"
    plain = Input("ab").size(4, 1)
    plain.get_value().assign("xy")
    assert plain.render() == cleared(4, 1) + "xy"


def test_get_value_returns_new_objects_sharing_one_text():
    field = Input("ab")
    first, second = field.get_value(), field.get_value()
    assert first is not second
    first.assign("cd")
    assert second.to_str() == "cd"


@pytest.mark.parametrize(
    "call",
    [lambda f: f.value(rodaruva.string("x")), lambda f: f.placeholder("p"),
     lambda f: f.value_style(Styles.bold), lambda f: f.placeholder_style(Style()),
     lambda f: f.width(3), lambda f: f.height(1), lambda f: f.size(3, 1)],
    ids=["value", "placeholder", "value_style", "placeholder_style", "width", "height", "size"])
def test_setters_return_the_same_object(call):
    field = Input()
    assert call(field) is field


def test_sizes_are_unsigned():
    with pytest.raises(TypeError):
        Input().width(-1)
    with pytest.raises(TypeError):
        Input().size(1, -1)
