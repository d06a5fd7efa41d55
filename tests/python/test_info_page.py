"""The info page as a user meets it, in an 80x24 pseudo-terminal unless a test says otherwise."""

import pytest

from pty_screen import (
    DOWN, ESC, SHIFT_DOWN, SHIFT_UP, UP, PageSession, run_page, wheel_down, wheel_up,
)

HINT = "[ESC] close  [\u2191\u2193] navigate  [shift + \u2191\u2193] fast navigate"


def numbered_lines(n, width=76):
    """Lines that fill `width` columns exactly: "L07" then dashes, ending in "#"."""
    return [f"L{i:02d}".ljust(width - 1, "-") + "#" for i in range(n)]


def info(lines=30, title="About", after="", content=None):
    text = "\n".join(numbered_lines(lines)) if content is None else content
    return f"""
content = string({text!r})
page = InfoPage({title!r}, content)
{after}
report({{"result": page.show(), "mode": terminal_mode()}})
"""


def first_line_shown(s):
    """Index of the numbered line on row 4, where the text starts."""
    return int(s.text_at(4, 3, 3)[1:])


def test_layout_at_80x24():
    with PageSession(info()) as s:
        s.wait_idle()
        assert s.text_at(2, 2, 5) == "About" and s.char(2, 7).data == " "
        title = s.char(2, 2)
        assert (title.fg, title.bg, title.bold) == ("ffffff", "5f00ff", True)
        lines = numbered_lines(30)
        # The text fills rows 4 to 22, columns 3 to 78, and nothing else.
        for r in range(4, 23):
            assert s.row(r) == "  " + lines[r - 4] + "  "
        assert s.row(3).strip() == "" and s.row(23).strip() == ""
        assert s.row(24) == " " + HINT.ljust(78) + " "
        assert s.frames() == 1


def test_a_line_wider_than_76_columns_wraps():
    s, _ = run_page(info(content="y" * 77 + "\nnext"), [ESC])
    assert s.row(4) == "  " + "y" * 76 + "  "
    assert s.row(5).startswith("  y ") and s.row(6).startswith("  next")


@pytest.mark.parametrize(
    "keys, first",
    [
        ([DOWN], 1),
        ([DOWN, DOWN, UP], 1),
        ([UP], 0),
        ([SHIFT_DOWN], 5),
        ([SHIFT_DOWN, SHIFT_DOWN, SHIFT_UP], 5),
        ([SHIFT_DOWN, UP], 4),
        ([DOWN, SHIFT_UP], 0),
        ([wheel_down(), wheel_down(), wheel_down(), wheel_up()], 2),
        ([wheel_down(mods=4), wheel_down(mods=8), wheel_down(mods=16)], 0),
        ([SHIFT_DOWN] * 8, 29),  # stops on the last line of the text
    ],
    ids=["down", "down down up", "up at the top", "shift down", "shift down twice, shift up",
         "shift down, up", "shift up stops at the top", "wheel", "wheel with a modifier",
         "past the end"],
)
def test_scrolling(keys, first):
    with PageSession(info()) as s:
        s.wait_idle()
        s.send(*keys)
        assert first_line_shown(s) == first
        shown = [s.text_at(r, 3, 3) for r in range(4, 23)]
        expected = [f"L{i:02d}" for i in range(first, min(first + 19, 30))]
        assert shown[: len(expected)] == expected
        assert all(cell.strip() == "" for cell in shown[len(expected):])
        s.send(ESC)
        got = s.result()
        assert got == {"result": None, "mode": {"icanon": True, "echo": True}}


def test_a_second_show_starts_where_the_first_ended():
    text = "\n".join(numbered_lines(30))
    body = f"""
page = InfoPage("t", string({text!r}))
page.show()
page.show()
report(0)
"""
    s, _ = run_page(body, [SHIFT_DOWN, ESC, DOWN, ESC])
    assert first_line_shown(s) == 6


def test_the_caller_edits_the_shared_text_before_show():
    s, _ = run_page(info(content="old", after='content.assign("new")'), [ESC])
    assert s.row(4).startswith("  new ")


def test_an_empty_text_shows_blank_rows():
    s, _ = run_page(info(content=""), [DOWN, ESC])
    assert all(s.row(r).strip() == "" for r in range(3, 24))


def test_a_long_title_is_cut_to_the_window():
    s, _ = run_page(info(title="x" * 100), [ESC], cols=40, rows=10)
    assert s.row(2) == " " + "x" * 37 + "\u2026 "


def test_five_rows_show_no_text():
    s, _ = run_page(info(), [DOWN, ESC], cols=80, rows=5)
    assert [s.row(r).strip() for r in (3, 4)] == ["", ""]
    assert s.row(5).startswith(" [ESC] close")
