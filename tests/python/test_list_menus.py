"""The fancy menu and the toggle menu as a user meets them, at 80x24 unless a test says
otherwise."""

import pytest

import rodaruva
from pty_screen import DOWN, ENTER, ESC, TAB, UP, PageSession, press, run_page, wheel_down

FANCY_HINT = "[ESC] close  [\u2191/\u2193] scroll [\u21b5] select"
TOGGLE_HINT = "[ESC] close  [\u2191/\u2193] scroll [\u21b5] toggle"


def fancy(n=5, separation=1, title="Commands!!"):
    return f"""
rows = [Element(f"title {{i}}", f"what {{i}} does") for i in range({n})]
page = FancyMenu({title!r}, rows, {separation})
state = page.show()
report({{"state": int(state), "cursor": page.cursor(), "mode": terminal_mode()}})
"""


def toggle(n=3, separation=1):
    return f"""
page = ToggleMenu("Options", strings([f"option {{i}}" for i in range({n})]), {separation})
page.show()
report({{"selected": [page.is_selected(i) for i in range({n})], "cursor": page.cursor(),
        "mode": terminal_mode()}})
"""


def test_fancy_menu_layout_at_80x24():
    with PageSession(fancy(n=10)) as s:
        s.wait_idle()
        # A title of 10 columns takes 12 with its label padding.
        assert s.text_at(2, 2, 12) == " Commands!! "
        assert s.char(2, 2).bg == "5f00ff" and s.char(2, 14).bg == "default"
        titles = [r for r in range(4, 23) if "title" in s.row(r)]
        assert titles == [4, 7, 10, 13, 16, 19]  # six items of two rows, one blank between
        assert "what 0 does" in s.row(5)
        assert s.row(24).startswith(" " + FANCY_HINT)
        assert len(s.row(24).rstrip()) <= 77  # the hint is W - 4 wide


@pytest.mark.parametrize(
    "keys, state, cursor",
    [
        ([DOWN, DOWN, ENTER], 2, 2),
        ([DOWN, DOWN, ESC], 0, 2),
        ([wheel_down(), ENTER], 2, 1),
        ([DOWN, UP, UP, ENTER], 2, 0),
        ([wheel_down(mods=8), press(5, 5), TAB, ENTER], 2, 0),
    ],
    ids=["enter", "esc", "wheel", "up stops", "ignored inputs"],
)
def test_fancy_menu_keys(keys, state, cursor):
    _, got = run_page(fancy(), keys)
    assert (got["state"], got["cursor"]) == (state, cursor)
    assert got["mode"] == {"icanon": True, "echo": True}


def test_fancy_menu_result_is_an_interface_state():
    body = """
page = FancyMenu("t", [Element("a", "b")])
state = page.show()
report([state == InterfaceState.SELECT, state == SELECT, type(state).__name__])
"""
    _, got = run_page(body, [ENTER])
    assert got == [True, True, "InterfaceState"]


def test_fancy_menu_without_items_still_selects():
    _, got = run_page(fancy(n=0), [DOWN, ENTER])
    assert (got["state"], got["cursor"]) == (2, 0)


def test_wheel_redraws_like_an_arrow():
    with PageSession(fancy()) as s:
        s.wait_idle()
        assert s.send(wheel_down(mods=4)) == 0
        assert s.send(press(3, 4)) == 0
        assert s.send(wheel_down()) > 0
        assert "\u2503" in s.row(7)  # the marker moved to the second item
        s.send(ESC)
        s.result()


def test_toggle_menu_layout_and_ticks():
    with PageSession(toggle(n=12)) as s:
        s.wait_idle()
        assert s.text_at(2, 2, 9) == " Options "
        shown = [r for r in range(4, 23) if "option" in s.row(r)]
        assert shown == list(range(4, 23, 2))  # ten items with one blank row between
        assert s.row(24).startswith(" " + TOGGLE_HINT)
        before = s.row(4)
        assert s.send(ENTER) > 0  # a toggle redraws and the page stays open
        assert s.row(4) != before and "\u2713" in s.row(4)
        s.send(ESC)
        assert s.result()["selected"][0] is True


@pytest.mark.parametrize(
    "keys, selected",
    [
        ([ENTER, DOWN, ENTER, ESC], [True, True, False]),
        ([ENTER, ENTER, ESC], [False, False, False]),
        ([DOWN, DOWN, DOWN, ENTER, ESC], [False, False, True]),
    ],
    ids=["two items", "twice is off", "last item"],
)
def test_toggle_menu_keys(keys, selected):
    _, got = run_page(toggle(), keys)
    assert got["selected"] == selected
    assert got["mode"] == {"icanon": True, "echo": True}


def test_toggle_menu_without_items_keeps_running():
    _, got = run_page(toggle(n=0), [ENTER, ENTER, ESC])
    assert got["selected"] == []


def test_is_selected_checks_its_index():
    page = rodaruva.ToggleMenu("t", rodaruva.strings(["a", "b"]))
    assert page.is_selected(1) is False
    for bad in (-1, 2):
        with pytest.raises(IndexError):
            page.is_selected(bad)
    with pytest.raises(TypeError):
        page.is_selected(2**31)
