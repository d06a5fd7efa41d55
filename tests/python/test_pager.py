import pytest

import rodaruva
from rodaruva import Pager, Style, Styles, Text

TEN_ROWS = "\n".join(f"a{i}" for i in range(10))
SEP = "\x1b[2D\x1b[1B"


def test_window_scrolls_and_render_clamps():
    pager = Pager(TEN_ROWS, Style(), 2, 4)
    assert pager.render() == SEP.join(["a0", "a1", "a2", "a3"])
    assert pager.cursor_down(20).get_cursor() == 20
    assert pager.render() == SEP.join(["a9", "  ", "  ", "  "])
    assert pager.get_cursor() == 9


def test_cursor_moves_return_the_same_object_and_default_to_one():
    pager = Pager(TEN_ROWS)
    assert pager.cursor_down(3) is pager
    assert pager.get_cursor() == 3
    assert pager.cursor_down() is pager
    assert pager.cursor_up().get_cursor() == 3
    assert pager.cursor_up(10).get_cursor() == 0


@pytest.mark.parametrize(
    "call",
    [lambda p: p.style(Styles.bold), lambda p: p.align(0), lambda p: p.width(2),
     lambda p: p.height(4), lambda p: p.size(2, 4)],
    ids=["style", "align", "width", "height", "size"])
def test_setters_return_the_pager_itself(call):
    pager = Pager(TEN_ROWS)
    result = call(pager)
    assert result is pager
    assert type(result) is Pager


@pytest.mark.parametrize(
    "call", [lambda p: p.cursor_up(-1), lambda p: p.cursor_down(-1), lambda p: p.width(-1),
             lambda p: p.cursor_down(2**32)],
    ids=["up", "down", "width", "too-large"])
def test_unsigned_arguments_refuse_out_of_range(call):
    with pytest.raises(TypeError):
        call(Pager(TEN_ROWS))


def test_not_a_subclass_of_text():
    assert not issubclass(Pager, Text)
    assert not isinstance(Pager(""), Text)


def test_shares_a_string_object():
    shared = rodaruva.string("ab")
    pager = Pager(shared, Style(), 2, 1).cursor_down(1)
    assert pager.render() == "ab"
    shared.assign("ab\ncd")
    assert pager.cursor_down(1).render() == "cd"
