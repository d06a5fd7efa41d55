"""The input box as a user meets it, in an 80x24 pseudo-terminal unless a test says
otherwise."""

import pytest

from pty_screen import CLEAR, DEL, ESC, PageSession, run_page

HINT = "[ESC] close"


def ask(response='string("")', field="Name", placeholder="your name", before=""):
    return f"""
response = {response}
page = InputBox({field!r}, response, {placeholder!r})
{before}
result = page.show()
report({{"result": result, "response": str(response), "mode": terminal_mode()}})
"""


def test_layout_at_80x24():
    with PageSession(ask()) as s:
        s.wait_idle()
        assert s.row(24) == " " + HINT.ljust(78) + " "
        assert s.has_box(9, 30, 20, 6)
        assert s.text_at(10, 32, 16) == "Name".ljust(16)
        assert (s.char(10, 32).fg, s.char(10, 32).bold) == ("ff00ff", True)
        # The faint placeholder in the field at (12, 32), the cursor on its first cell.
        assert s.text_at(12, 32, 16) == "your name".ljust(16)
        field = bytes(s.transcript).split(b"\x1b[12;32H")[1].split(b"\x1b[0m")[0]
        assert field.startswith(b"\x1b[2m") and b"your name" in field
        assert s.cursor() == (12, 32)


def test_the_cursor_is_shown_and_the_mouse_is_not_reported():
    with PageSession(ask()) as s:
        s.wait_idle()
        setup = bytes(s.transcript[: s.transcript.find(CLEAR)])
        assert b"\x1b[?25h" in setup and b"\x1b[?1049h" in setup
        assert b"\x1b[?1003h" not in s.transcript
        # The hint comes first in the frame, so the field's cursor is what is left on screen.
        frame = bytes(s.transcript[s.transcript.find(CLEAR):])
        assert frame.find(b"[ESC] close") < frame.find(b"your name")


def test_typing_edits_the_callers_string_and_draws_each_change():
    with PageSession(ask()) as s:
        s.wait_idle()
        for n, key in enumerate([b"a", b"b", b"c"], start=2):
            assert s.send(key) > 0 and s.frames() == n
        assert s.text_at(12, 32, 16) == "abc".ljust(16) and s.cursor() == (12, 35)
        s.send(DEL)
        assert s.text_at(12, 32, 3) == "ab " and s.cursor() == (12, 34)
        for n in range(6, 9):  # DEL on an empty response still draws
            assert s.send(DEL) > 0 and s.frames() == n
        assert s.text_at(12, 32, 9) == "your name" and s.cursor() == (12, 32)
        s.send(b"x", ESC)
        got = s.result()
        assert got == {"result": None, "response": "x", "mode": {"icanon": True, "echo": True}}


def test_the_cursor_follows_a_wrapped_response():
    with PageSession(ask()) as s:
        s.wait_idle()
        s.send(*[bytes([c]) for c in b"abcdefghijklmnopqrst"])
        assert s.text_at(12, 32, 16) == "abcdefghijklmnop" and s.text_at(13, 32, 4) == "qrst"
        assert s.cursor() == (13, 36)


@pytest.mark.parametrize(
    "start, keys, left",
    [
        ('"caf\u00e9"', [DEL], "caf"),
        ('"\u20ac1"', [DEL, DEL], ""),
        ('"a\U0001F600"', [DEL], "a"),
        ('"ok"', [DEL, b"!", b"~", b" "], "o!~ "),
    ],
    ids=["two bytes", "three bytes", "four bytes", "printable range"],
)
def test_del_takes_back_whole_characters(start, keys, left):
    _, got = run_page(ask(response=f"string({start})"), keys + [ESC])
    assert got["response"] == left


def test_a_python_str_response_keeps_the_edits_inside_the_page():
    _, got = run_page(ask(response='""'), [b"a", b"b", ESC])
    assert got["response"] == ""


def test_a_second_show_continues_from_the_response():
    body = """
response = string("")
page = InputBox("f", response, "")
page.show()
page.show()
report(str(response))
"""
    s, got = run_page(body, [b"a", ESC, b"b", ESC])
    assert got == "ab"
