"""The info box as a user meets it, in an 80x24 pseudo-terminal unless a test says
otherwise."""

import pytest

from pty_screen import ENTER, ESC, PageSession, run_page

HINT = "[ESC] close  [\u21b5] close"


def info(title="Note", content="Saved.", before=""):
    return f"""
page = InfoBox({title!r}, {content!r})
{before}
report({{"result": page.show(), "mode": terminal_mode()}})
"""


def test_layout_at_80x24():
    text = "one two three four five six seven eight nine ten eleven twelve thirteen"
    with PageSession(info(title="A rather long title", content=text)) as s:
        s.wait_idle()
        assert s.has_box(7, 30, 20, 10)
        # The title cut to 16 columns on (8, 32), broken between words; the message on four rows of 16 from (10, 32),
        # cut with an ellipsis.
        assert s.text_at(8, 32, 16) == "A rather long  \u2026"
        assert (s.char(8, 32).fg, s.char(8, 32).bold) == ("5f00ff", True)
        assert [s.text_at(r, 32, 16) for r in range(10, 14)] == [
            "one two three   ", "four five six   ", "seven eight nine", "ten eleven     \u2026"]
        assert s.text_at(14, 31, 18).strip() == ""
        # The button on (15, 40), always in the button style.
        assert s.text_at(15, 40, 8) == " Close  "
        assert all(s.char(15, c).bg == "ff87d7" for c in range(40, 48))
        assert s.char(15, 39).bg == "default" and s.char(15, 48).bg == "default"
        assert s.row(24) == " " + HINT.ljust(78) + " "


@pytest.mark.parametrize("key", [ESC, ENTER], ids=["esc", "enter"])
def test_esc_and_enter_close_the_box(key):
    _, got = run_page(info(), [key])
    assert got == {"result": None, "mode": {"icanon": True, "echo": True}}


def test_content_changed_by_the_caller_shows_in_the_frame():
    body = """
content = string("old")
page = InfoBox("t", content)
content.assign("new")
page.show()
report(None)
"""
    s, _ = run_page(body, [ENTER])
    assert s.text_at(10, 32, 16) == "new".ljust(16)


def test_narrow_window_puts_the_button_on_the_first_column():
    s, _ = run_page(info(), [ENTER], cols=12)
    # A box of 3 from column 4: ten columns left of its right edge lies off the screen.
    assert s.text_at(7, 4, 3) == "\u256d\u2500\u256e"
    assert s.text_at(15, 1, 8) == " Close  "
