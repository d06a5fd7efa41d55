"""The menu as a user meets it, in an 80x24 pseudo-terminal unless a test says otherwise."""

import pytest

from pty_screen import (
    DOWN, ENTER, ESC, SHIFT_DOWN, SHIFT_UP, UP, PageSession, run_page, wheel_down, wheel_up,
)

HINT = "[ESC] close  [\u2191/\u2193] scroll [\u21b5] select"


def menu(n=5, separation=1, title="Fruit"):
    return f"""
entries = strings([f"entry {{i}}" for i in range({n})])
page = Menu({title!r}, entries, {separation})
result = page.show()
report({{"result": result, "cursor": page.cursor(), "mode": terminal_mode()}})
"""


def test_layout_at_80x24():
    with PageSession(menu(n=30)) as s:
        s.wait_idle()
        assert s.text_at(2, 2, 5) == "Fruit" and s.char(2, 7).data == " "
        title = s.char(2, 2)
        assert (title.fg, title.bg, title.bold) == ("ffffff", "5f00ff", True)
        assert s.row(4).startswith(" > entry 0")
        assert s.char(4, 2).fg == "5f00ff"  # the cursor row in the focus style
        assert s.row(6).startswith("   entry 1")
        assert s.row(5).strip() == ""
        assert s.row(22).startswith("   entry 9") and s.row(23).strip() == ""
        assert s.row(24) == " " + HINT.ljust(78) + " "
        assert s.frames() == 1


def test_separation_zero_shows_nineteen_entries():
    with PageSession(menu(n=30, separation=0)) as s:
        s.wait_idle()
        shown = [r for r in range(1, 25) if s.row(r).startswith("   entry") or
                 s.row(r).startswith(" > entry")]
        assert shown == list(range(4, 23))


@pytest.mark.parametrize(
    "keys, result, cursor",
    [
        ([ENTER], 0, 0),
        ([DOWN, DOWN, ENTER], 2, 2),
        ([DOWN] * 10 + [ENTER], 4, 4),
        ([DOWN, DOWN, ESC], -1, 2),
        ([DOWN, UP, UP, ENTER], 0, 0),
        ([wheel_down(), wheel_down(), wheel_up(), ENTER], 1, 1),
        ([wheel_down(mods=4), ENTER], 0, 0),  # shift held: not a wheel step
    ],
    ids=["enter", "down twice", "stops at the last", "esc", "up stops at the first", "wheel",
         "wheel with shift"],
)
def test_keys_and_results(keys, result, cursor):
    _, got = run_page(menu(), keys)
    assert (got["result"], got["cursor"]) == (result, cursor)
    assert got["mode"] == {"icanon": True, "echo": True}


def test_shifted_arrows_move_by_five():
    _, got = run_page(menu(n=10), [SHIFT_DOWN, SHIFT_DOWN, SHIFT_DOWN, ESC])
    assert got["cursor"] == 9
    _, got = run_page(menu(n=10), [SHIFT_DOWN, SHIFT_DOWN, SHIFT_UP, ENTER])
    assert got["result"] == 4


def test_the_highlight_follows_the_cursor():
    with PageSession(menu()) as s:
        s.wait_idle()
        s.send(DOWN)
        assert s.row(4).startswith("   entry 0") and s.row(6).startswith(" > entry 1")


def test_a_second_show_starts_where_the_first_ended():
    body = """
page = Menu("t", strings(["a", "b", "c"]), 1)
first = page.show()
second = page.show()
report([first, second, page.cursor()])
"""
    _, got = run_page(body, [DOWN, ESC, DOWN, ENTER])
    assert got == [-1, 2, 2]


def test_entries_changed_by_the_caller_show_in_the_next_frame():
    body = """
import threading
entries = strings(["old"])
page = Menu("t", entries, 1)
entries[0] = "new"
report(page.show())
"""
    s, got = run_page(body, [ENTER])
    assert s.row(4).startswith(" > new")


def test_empty_menu_answers_enter_with_zero():
    s, got = run_page(menu(n=0), [DOWN, ENTER])
    assert got["result"] == 0
    assert s.row(4).strip() == ""


def test_a_long_title_is_cut_to_the_window():
    s, _ = run_page(menu(title="x" * 100), [ESC], cols=40, rows=10)
    assert s.row(2) == " " + "x" * 37 + "\u2026 "
