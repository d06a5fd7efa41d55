"""The text editor as a user meets it, in an 80x24 pseudo-terminal unless a test says otherwise."""

import pytest

from pty_screen import (
    DEL, DOWN, ENTER, ESC, LEFT, RIGHT, SHIFT_DOWN, TAB, UP, PageSession, run_page, wheel_down,
    wheel_up,
)

HINT = "[ESC] close  [\u2191/\u2193/\u2190/\u2192] reposition"
BAR = "\u2502"


def lines_of(n, width=75):
    """Lines that fill `width` columns exactly: "L007" then dashes, ending in "#"."""
    return [f"L{i:03d}".ljust(width - 1, "-") + "#" for i in range(n)]


def editor(content="", title="Notes", as_str=False):
    text = repr(content) if as_str else f"string({content!r})"
    return f"""
content = {text}
page = TextEditor({title!r}, content)
result = page.show()
report({{"result": result, "content": str(content), "mode": terminal_mode()}})
"""


def numbers(s, rows=range(4, 23)):
    return [s.text_at(r, 1, 4) for r in rows]


def test_layout_at_80x24():
    lines = lines_of(30)
    with PageSession(editor("\n".join(lines))) as s:
        s.wait_idle()
        assert s.row(2).startswith("  Notes  ")  # one blank each side of the title
        title = s.char(2, 2)
        assert title.bold and title.fg == "default" and title.bg != "default"
        assert s.char(2, 8).bg == title.bg and s.char(2, 9).bg == "default"
        # The text fills rows 4 to 22, columns 5 to 79; the numbers 1 to 19 sit left of it.
        for r in range(4, 23):
            assert s.row(r) == f"{r - 3:>3}{BAR}" + lines[r - 4] + " "
        assert s.row(3).strip() == "" and s.row(23).strip() == ""
        assert s.row(24) == " " + HINT.ljust(75) + "    "
        assert b"\x1b[4;0H\x1b[2m  1\xe2\x94\x82\x1b[0m" in s.transcript  # faint, at column 0


def test_every_row_is_numbered_below_a_short_text():
    s, _ = run_page(editor("one\ntwo"), [ESC])
    assert numbers(s) == [f"{n:>3}{BAR}" for n in range(1, 20)]
    assert s.row(6).strip() == "3" + BAR


@pytest.mark.parametrize(
    "keys, first",
    [
        ([DOWN], 2),
        ([DOWN, DOWN, DOWN, UP], 3),
        ([UP], 1),
        ([wheel_down(), wheel_down(), wheel_up()], 2),
        ([wheel_down(mods=4), SHIFT_DOWN], 1),  # no modifier wheel, no fast move here
        ([DOWN] * 40, 30),  # stops on the last line
    ],
    ids=["down", "down thrice, up", "up at the top", "wheel", "not handled", "past the end"],
)
def test_numbers_follow_the_first_row_in_view(keys, first):
    with PageSession(editor("\n".join(lines_of(30)))) as s:
        s.wait_idle()
        s.send(*keys)
        assert numbers(s) == [f"{n:>3}{BAR}" for n in range(first, first + 19)]
        assert s.text_at(4, 5, 4) == f"L{first - 1:03d}"


def test_a_wrapped_line_takes_several_numbers():
    s, _ = run_page(editor("w" * 80 + "\nnext"), [ESC])
    assert s.row(4) == f"  1{BAR}" + "w" * 75 + " "
    assert s.row(5).startswith(f"  2{BAR}wwwww ") and s.row(6).startswith(f"  3{BAR}next")


def test_numbers_of_four_digits_cover_the_start_of_the_text():
    lines = lines_of(1010)
    with PageSession(editor("\n".join(lines))) as s:
        s.wait_idle()
        s.send(DOWN * 990)  # one write: the page reads the tokens one by one
        assert s.row(4) == f"991{BAR}" + lines[990] + " "
        assert s.row(13) == f"1000{BAR}" + lines[999][1:] + " "
        assert s.row(22) == f"1009{BAR}" + lines[1008][1:] + " "


@pytest.mark.parametrize(
    "content, keys, expected",
    [
        ("", [b"a", ENTER, b"b"], "a\nb"),
        ("", [b"a", ENTER, b"b", DEL], "a\n"),
        ("x", [DEL, DEL, DEL], ""),
        ("", [b" ", b"~", b"0"], " ~0"),
        ("keep", [TAB, b"\x1b[1;5A", b"\x00", b"\x1f", LEFT, RIGHT], "keep"),
        ("", [b"\xc3", b"\xa9"], ""),  # each byte of a two-byte character alone
        ("", ["\u00e9".encode()], ""),  # or both in one write
        ("caf\u00e9", [DEL], "caf"),  # a whole character goes, not half of it
        ("\U0001f600", [DEL], ""),
        (b"x\xa9", [DEL], "x"),  # a stray byte goes alone
        (b"a\xe2\x82", [DEL, DEL], "a"),  # so does each byte of a cut-off character
        ("ok", [UP, DOWN, wheel_up(), wheel_down()], "ok"),
    ],
    ids=["a enter b", "del takes b back", "del on empty", "printable range", "ignored bytes",
         "utf-8 bytes", "utf-8 in one write", "del after a two-byte character",
         "del after a four-byte character", "del after a stray byte",
         "del after a cut-off character", "scrolling edits nothing"],
)
def test_edits_land_at_the_end_of_the_callers_string(content, keys, expected):
    _, got = run_page(editor(content), keys + [ESC])
    assert got == {"result": None, "content": expected, "mode": {"icanon": True, "echo": True}}


def test_an_edit_shows_in_the_next_frame():
    with PageSession(editor("one")) as s:
        s.wait_idle()
        assert s.send(ENTER) > 0 and s.send(b"t") > 0
        assert s.row(5).startswith(f"  2{BAR}t ")
        assert s.send(DEL) > 0 and s.row(5) == f"  2{BAR}" + " " * 76


def test_del_draws_even_on_an_empty_text():
    with PageSession(editor("x")) as s:
        s.wait_idle()
        assert s.send(DEL) > 0 and s.send(DEL) > 0
        assert s.frames() == 3
        s.send(ESC)
        assert s.result()["content"] == ""


def test_a_python_str_is_the_pages_own_copy():
    _, got = run_page(editor("abc", as_str=True), [b"d", ESC])
    assert got["content"] == "abc"


def test_a_second_show_continues_the_text_and_the_scroll():
    text = "\n".join(lines_of(30))
    body = f"""
content = string({text!r})
page = TextEditor("t", content)
page.show()
page.show()
report(str(content)[-3:])
"""
    s, got = run_page(body, [DOWN, b"!", ESC, DOWN, b"?", ESC])
    assert got == "#!?"
    assert s.text_at(4, 1, 4) == f"  3{BAR}"


def test_a_long_title_is_cut_to_the_window():
    s, _ = run_page(editor(title="x" * 100), [ESC], cols=40, rows=10)
    assert s.row(2) == "  " + "x" * 35 + "\u2026  "


def test_five_rows_show_no_text_and_no_numbers():
    s, got = run_page(editor("text"), [b"!", ESC], cols=80, rows=5)
    assert [s.row(r).strip() for r in (3, 4)] == ["", ""]
    assert got["content"] == "text!"
