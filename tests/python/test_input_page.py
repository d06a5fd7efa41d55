"""The input form as a user meets it, in an 80x24 pseudo-terminal unless a test says otherwise."""

import pytest

from pty_screen import (
    DEL, DOWN, ENTER, ESC, TAB, UP, PageSession, run_page, wheel_down, wheel_up,
)

HINT = "[ESC] close  [\u21b5] close"
PINK = "ff87d7"  # palette colour 212


def form(n=3, separation=None, answers=None, title="Form", fields=None, after=""):
    """A form of n fields "field i"; `answers` prefills the responses."""
    labels = fields if fields is not None else [f"field {i}" for i in range(n)]
    answers = answers if answers is not None else [""] * len(labels)
    sep = "" if separation is None else f", {separation}"
    return f"""
fields = strings({labels!r})
answers = strings({answers!r})
page = InputPage({title!r}, fields, answers{sep})
{after}
page.show()
report({{"answers": [str(a) for a in answers], "mode": terminal_mode()}})
"""


def field_rows(s):
    return [r for r in range(1, s.rows + 1) if "field" in s.row(r)]


def test_layout_at_80x24():
    with PageSession(form(n=30, answers=["", "hello"] + [""] * 28)) as s:
        s.wait_idle()
        assert s.text_at(2, 2, 4) == "Form"
        title = s.char(2, 2)
        assert (title.fg, title.bold) == (PINK, True)
        assert s.row(4).startswith(" > field 0: Start typing...")
        for c in range(2, 11):  # "> field 0" in the focus style, ": " after it plain
            assert (s.char(4, c).fg, s.char(4, c).bold) == (PINK, True)
        assert (s.char(4, 11).fg, s.char(4, 11).bold) == ("default", False)
        assert s.row(5).startswith("   field 1: hello")
        assert (s.char(5, 4).fg, s.char(5, 4).bold) == ("default", False)
        assert s.row(24) == " " + HINT.ljust(75) + "    "
        assert s.screen.cursor.hidden
        assert s.frames() == 1


def test_the_placeholder_is_faint():
    with PageSession(form(n=1)) as s:
        s.wait_idle()
        before = bytes(s.transcript[: s.transcript.index(b"Start typing...")])
        assert before.rfind(b"\x1b[2m") > before.rfind(b"\x1b[0m")


@pytest.mark.parametrize(
    "separation, rows",
    [(None, list(range(4, 23))), (0, list(range(4, 23))), (1, list(range(4, 23, 2)))],
    ids=["default separation is 0", "separation 0: 19 lines", "separation 1: 10 lines"],
)
def test_field_lines_that_fit(separation, rows):
    with PageSession(form(n=30, separation=separation)) as s:
        s.wait_idle()
        assert field_rows(s) == rows


@pytest.mark.parametrize(
    "keys, prefilled, expected",
    [
        ([ENTER, b"a", b"b", ENTER, ESC], ["", ""], ["ab", ""]),
        ([b"x", DEL, ESC], ["keep", ""], ["keep", ""]),
        ([ENTER, DOWN, UP, b"a", ENTER, ESC], ["", ""], ["a", ""]),
        ([ENTER, wheel_down(), b"a", ENTER, ESC], ["", ""], ["a", ""]),
        ([ENTER, ESC, b"a", ENTER, ESC], ["", ""], ["a", ""]),
        ([DOWN, ENTER, b"z", ENTER, ESC], ["", ""], ["", "z"]),
        ([wheel_down(), ENTER, b"z", ENTER, ESC], ["", ""], ["", "z"]),
        ([wheel_down(mods=4), ENTER, b"z", ENTER, ESC], ["", ""], ["z", ""]),
        ([DOWN, DOWN, DOWN, ENTER, b"z", ENTER, ESC], ["", ""], ["", "z"]),
        ([UP, ENTER, b"z", ENTER, ESC], ["", ""], ["z", ""]),
        ([ENTER, DEL, DEL, ENTER, ESC], ["hello", ""], ["hel", ""]),
        ([ENTER, DEL, b" ", b"~", ENTER, ESC], ["", ""], [" ~", ""]),
        ([ENTER, "é".encode(), TAB, b"\x1b[C", ENTER, ESC], ["", ""], ["", ""]),
        ([ENTER, DEL, b"e", ENTER, ESC], ["caf\u00e9", ""], ["cafe", ""]),
        ([ENTER, DEL, ENTER, ESC], ["\u20ac\u20ac", ""], ["\u20ac", ""]),
    ],
    ids=["type", "typing and DEL while not editing", "arrows ignored while editing",
         "wheel ignored while editing", "ESC ignored while editing", "second field",
         "wheel moves the focus", "wheel with shift", "focus stops at the last",
         "focus stops at the first", "DEL", "DEL on empty, printable edges",
         "non-ASCII bytes and other keys add nothing", "DEL takes a whole character",
         "DEL takes a three-byte character"],
)
def test_keys_and_edits(keys, prefilled, expected):
    _, got = run_page(form(n=2, answers=prefilled), keys)
    assert got["answers"] == expected
    assert got["mode"] == {"icanon": True, "echo": True}


@pytest.mark.parametrize(
    "keys, cursor",
    [
        ([ENTER], (4, 13)),  # an empty response: right after ": "
        ([ENTER, b"a", b"b"], (4, 15)),
        ([DOWN, ENTER, b"x"], (5, 14)),
        ([ENTER] + [b"y"] * 80, (4, 78)),  # longer than the box: its last column
    ],
    ids=["empty", "after the response", "second field", "longer than the box"],
)
def test_the_cursor_stands_where_typing_goes_on(keys, cursor):
    with PageSession(form(n=2)) as s:
        s.wait_idle()
        s.send(*keys)
        assert not s.screen.cursor.hidden
        assert s.cursor() == cursor
        s.send(ENTER)
        assert s.screen.cursor.hidden


def test_long_response_keeps_its_end_in_view():
    with PageSession(form(n=1, answers=["x" * 100 + "END"])) as s:
        s.wait_idle()
        assert s.row(4).endswith("xxxEND  ")  # the box ends in column 78
        assert s.text_at(4, 13, 66) == ("x" * 100 + "END")[-66:]


def test_redraws_follow_the_table():
    with PageSession(form(n=2)) as s:
        s.wait_idle()
        assert s.send(TAB) == 0
        assert s.send(b"\x1b[1;5A") == 0  # ctrl+up
        assert s.send(b"a") > 0 and s.frames() == 2  # typing redraws even when not editing
        assert s.send(ENTER) > 0
        assert s.send(DOWN) > 0 and s.row(4).startswith(" > field 0")  # redraw, no move
        assert s.send(ESC) == 0  # ignored while editing: nothing drawn
        s.send(ENTER)
        s.send(ESC)
        assert s.result()["answers"] == ["", ""]


def test_scrolling_by_one_line():
    with PageSession(form(n=30)) as s:
        s.wait_idle()
        s.send(*[DOWN] * 18)
        assert s.row(4).startswith("   field 0") and s.row(22).startswith(" > field 18")
        s.send(DOWN)
        assert s.row(4).startswith("   field 1") and s.row(22).startswith(" > field 19")
        s.send(*[UP] * 18)
        assert s.row(4).startswith(" > field 1") and s.row(22).startswith("   field 19")
        s.send(wheel_up())
        assert s.row(4).startswith(" > field 0") and s.row(22).startswith("   field 18")


def test_scrolling_with_separation():
    with PageSession(form(n=30, separation=1)) as s:
        s.wait_idle()
        s.send(*[DOWN] * 10)
        assert s.row(4).startswith("   field 1") and s.row(22).startswith(" > field 10")
        s.send(ENTER)
        assert s.cursor() == (22, 14)


def test_edits_reach_the_callers_texts():
    body = """
fields = strings(["name", "city"])
answers = strings(["", "Oslo"])
kept = answers[1]
page = InputPage("t", fields, answers)
page.show()
report([str(answers[0]), str(kept), len(answers)])
"""
    _, got = run_page(body, [ENTER, b"A", b"n", b"n", ENTER, DOWN, ENTER, DEL, ENTER, ESC])
    assert got == ["Ann", "Osl", 2]


def test_a_second_show_keeps_focus_and_texts():
    body = """
answers = strings(["", ""])
page = InputPage("t", strings(["a", "b"]), answers)
page.show()
page.show()
report([str(a) for a in answers])
"""
    _, got = run_page(body, [DOWN, ESC, ENTER, b"q", ENTER, ESC])
    assert got == ["", "q"]


def test_responses_changed_by_the_caller_show_in_the_first_frame():
    s, _ = run_page(form(n=1, after='answers[0] = "late"'), [ESC])
    assert s.row(4).startswith(" > field 0: late")


def test_a_form_without_fields_edits_nothing():
    with PageSession(form(fields=[], answers=["untouched"])) as s:
        s.wait_idle()
        assert field_rows(s) == [] and s.row(4).strip() == ""
        s.send(ENTER, b"a", DEL, DOWN)
        assert s.screen.cursor.hidden  # no field to type into
        s.send(ENTER, ESC)
        got = s.result()
    assert got["answers"] == ["untouched"]


def test_a_field_without_a_response_raises_index_error_and_restores_the_terminal():
    # Drawing the second field's line raises after the title is written. The frame it
    # interrupted must not reach the screen with what the caller flushes next.
    body = """
page = InputPage("t", strings(["a", "b"]), strings(["only one"]))
try:
    page.show()
except IndexError as e:
    rodaruva.globals.terminal.write("after")
    rodaruva.globals.terminal.flush()
    report({"error": str(e), "mode": terminal_mode()})
"""
    with PageSession(body) as s:
        got = s.result()
        assert got["mode"] == {"icanon": True, "echo": True}
        tail = bytes(s.transcript[s.transcript.rfind(b"\x1b[?1049h"):])
        assert tail == (b"\x1b[?1049h\x1b[?1003h\x1b[?1006h"  # the page's mode, then no frame
                        b"\x1b[?25h\x1b[?1049l\x1b[?1003l\x1b[?1006l" b"after")


def test_five_rows_show_title_and_hint_only():
    s, got = run_page(form(n=3), [ENTER, b"a", ENTER, ESC], rows=5)
    assert s.row(2).startswith(" Form") and s.row(5).startswith(" [ESC] close")
    assert field_rows(s) == []
    assert got["answers"] == ["a", "", ""]
