import re

import pytest

from rodaruva import Styles, ToggleList, strings

DOT = "\u00b7"
TICK = "\u2713"


def make():
    return ToggleList(strings(["a", "b", "c"]), Styles.bold, Styles.faint)


def test_toggle_and_selection():
    lst = make()
    assert lst.toggle() is None
    assert lst.getSelection(0) is True
    assert lst.cursor_down() is None
    lst.toggle()
    assert lst.getSelection(1) is True
    assert lst.getSelection(i=2) is False


@pytest.mark.parametrize("index", [3, -1])
def test_selection_out_of_range(index):
    with pytest.raises(IndexError, match="^vector$"):
        make().getSelection(index)


@pytest.mark.parametrize("index", ["0", 2**31, None], ids=["str", "too-big", "None"])
def test_selection_index_must_be_a_signed_32_bit_int(index):
    with pytest.raises(TypeError):
        make().getSelection(index)


def test_render_shows_the_flags():
    lst = make()
    assert lst.width(6) is lst
    assert lst.height(3) is lst
    lst.toggle()
    nxt = "\x1b[6D\x1b[1B"
    assert lst.render() == (f"\x1b[1m{TICK} a   \x1b[0m" + nxt + f"\x1b[2m{DOT} b   \x1b[0m" + nxt +
                            f"\x1b[2m{DOT} c   \x1b[0m" + nxt)
    assert lst.render.__doc__.strip().endswith("Render the list as a string")


def test_empty_list_has_nothing_to_toggle():
    lst = ToggleList(strings())
    assert lst.toggle() is None
    with pytest.raises(IndexError):
        lst.getSelection(0)


def test_only_a_strings_object_is_accepted():
    with pytest.raises(TypeError):
        ToggleList(["a", "b"])


def test_setters_take_no_keywords():
    with pytest.raises(TypeError):
        make().width(w=3)


def test_the_two_default_styles_are_separate_objects():
    defaults = re.findall(r"<rodaruva\.Style object at (0x[0-9a-f]+)>", ToggleList.__init__.__doc__)
    assert len(defaults) == 2 and defaults[0] != defaults[1]
