"""The spreadsheet as a user meets it, in an 80x24 pseudo-terminal unless a test says otherwise."""

import pytest

from pty_screen import DOWN, ESC, UP, PageSession, run_page

HINT = "[ESC] close  [\u2191/\u2193] scroll"
VIOLET = "5f00ff"  # palette colour 57


def sheet(n=30, cols=("A", "B", "C"), title="Sheet", short_row=None, after=""):
    """n rows "r{i}c{j}", one text per column; row `short_row` has one text too few."""
    return f"""
cols = {list(cols)!r}
rows = [strings([f"r{{i}}c{{j}}" for j in range(len(cols) - (i == {short_row!r}))])
        for i in range({n})]
page = Spreadsheet({title!r}, strings(cols), rows)
{after}
page.show()
report({{"mode": terminal_mode()}})
"""


def highlighted(s, r):
    return [c for c in range(1, s.cols + 1) if s.char(r, c).bg == VIOLET]


def test_layout_at_80x24():
    with PageSession(sheet()) as s:
        s.wait_idle()
        assert s.row(2) == " Sheet" + " " * 74
        title = s.char(2, 2)
        assert (title.fg, title.bg, title.bold) == ("ffffff", VIOLET, True)
        assert s.char(2, 7).bg == "default"  # the title bar is as wide as the title
        # Three columns of (80 - 3 - 3) / 3 = 24: an outline 76 wide, columns 2 to 77.
        assert s.row(4) == " \u256d" + "\u2500" * 74 + "\u256e   "
        assert s.row(22) == " \u2570" + "\u2500" * 74 + "\u256f   "
        assert s.row(5) == " \u2502" + "A".ljust(25) + "B".ljust(25) + "C".ljust(24) + "\u2502   "
        assert s.row(6) == " \u2502" + "\u2500" * 74 + "\u2502   "
        first = "r0c0".ljust(25) + "r0c1".ljust(25) + "r0c2".ljust(24)
        assert s.row(7) == " \u2502" + first + "\u2502   "
        shown = [r for r in range(1, 25) if s.row(r)[2:3] == "r"]
        assert shown == list(range(7, 22))  # 15 rows
        assert s.row(21).startswith(" \u2502r14c0")
        assert s.row(24) == " " + HINT.ljust(78) + " "
        assert s.frames() == 1


def test_the_cursor_row_is_highlighted_across_the_interior():
    with PageSession(sheet()) as s:
        s.wait_idle()
        assert highlighted(s, 7) == list(range(3, 77))
        assert highlighted(s, 8) == []
        assert s.send(DOWN) > 0
        assert highlighted(s, 7) == [] and highlighted(s, 8) == list(range(3, 77))


def test_scrolling_with_the_arrows():
    with PageSession(sheet()) as s:
        s.wait_idle()
        s.send(*[DOWN] * 14)
        assert s.row(7).startswith(" \u2502r0c0") and highlighted(s, 21)
        s.send(DOWN)
        assert s.row(7).startswith(" \u2502r1c0") and s.row(21).startswith(" \u2502r15c0")
        assert highlighted(s, 21) == list(range(3, 77))
        s.send(*[UP] * 14)
        assert s.row(7).startswith(" \u2502r1c0") and highlighted(s, 7)
        s.send(UP)
        assert s.row(7).startswith(" \u2502r0c0") and highlighted(s, 7)
        s.send(*[DOWN] * 40)
        assert s.row(21).startswith(" \u2502r29c0") and highlighted(s, 21)  # stops at the last
        s.send(ESC)
        assert s.result()["mode"] == {"icanon": True, "echo": True}


def test_up_on_the_first_row_draws_it_alike():
    with PageSession(sheet()) as s:
        s.wait_idle()
        before = s.screen.display
        assert s.send(UP) > 0 and s.screen.display == before and highlighted(s, 7)


@pytest.mark.parametrize(
    "cols, ncols, right",
    [(80, 3, 77), (82, 3, 80), (80, 7, 79), (80, 1, 79)],
    ids=["3 of 24", "widths round down", "7 of 10", "one column"],
)
def test_column_widths_share_the_window(cols, ncols, right):
    names = [chr(65 + i) for i in range(ncols)]
    s, _ = run_page(sheet(n=2, cols=names), [ESC], cols=cols)
    assert s.char(4, 2).data == "\u256d" and s.char(4, right).data == "\u256e"
    assert s.row(4)[right:].strip() == ""


def test_a_long_title_is_cut_to_the_window():
    s, _ = run_page(sheet(title="x" * 100), [ESC], cols=40, rows=12)
    assert s.row(2) == " " + "x" * 37 + "\u2026 "


@pytest.mark.parametrize("rows", [5, 8])
def test_low_windows_show_no_rows(rows):
    s, got = run_page(sheet(), [DOWN, ESC], rows=rows)
    assert not any("r0c0" in line or "r1c0" in line for line in s.screen.display)
    assert s.row(rows).startswith(" [ESC] close")


def test_texts_changed_by_the_caller_show_in_the_first_frame():
    s, _ = run_page(sheet(n=2, after='rows[0][1] = "new"'), [ESC])
    assert s.text_at(7, 28, 3) == "new"


def test_a_short_row_in_view_raises_index_error_and_restores_the_terminal():
    body = sheet(short_row=0).replace(
        "page.show()\n",
        "try:\n    page.show()\nexcept IndexError as e:\n    report({'mode': terminal_mode()})\n",
    )
    with PageSession(body) as s:
        got = s.result()
        assert got["mode"] == {"icanon": True, "echo": True}
        s.assert_restored()


def test_a_short_row_fails_only_once_it_comes_into_view():
    body = sheet(short_row=20).replace(
        "page.show()\n",
        "try:\n    page.show()\nexcept IndexError:\n    report('raised')\n",
    )
    with PageSession(body) as s:
        s.wait_idle()
        s.send(*[DOWN] * 14)
        assert s.row(21).startswith(" \u2502r14c0")
        assert s.send(*[DOWN] * 5) > 0 and s.row(21).startswith(" \u2502r19c0")
        s.send(DOWN)  # row 20 comes into view
        s.result()
        assert s.results[0] == "'raised'"


def test_a_sheet_without_columns_draws_its_outline_alone():
    body = """
page = Spreadsheet("Empty", strings(), [strings(["x"]), strings()])
page.show()
report("closed")
"""
    s, got = run_page(body, [DOWN, UP, ESC])
    assert got == "closed"
    assert s.row(2).startswith(" Empty") and s.row(24).startswith(" [ESC] close")
    assert s.row(4) == " \u256d\u256e".ljust(80)
    assert all(s.row(r) == " \u2502\u2502".ljust(80) for r in range(5, 22))
    assert s.row(22) == " \u2570\u256f".ljust(80)
    assert len(s.transcript) < 8192


@pytest.mark.parametrize("ncols", [18, 20, 40])
def test_more_columns_than_fit_are_cut_at_the_window_edge(ncols):
    # In a window 20 wide, 17 columns of width 0 make an outline from column 2 to 19.
    s, _ = run_page(sheet(n=2, cols=[chr(65 + i % 26) for i in range(ncols)]), [ESC], cols=20)
    assert s.row(4) == " \u256d" + "\u2500" * 16 + "\u256e "
    assert s.row(6) == " \u2502" + "\u2500" * 16 + "\u2502 "
    assert all(s.row(r) == " \u2502" + " " * 16 + "\u2502 " for r in (5, *range(7, 22)))
    assert s.row(22) == " \u2570" + "\u2500" * 16 + "\u256f "


def test_a_sheet_without_rows():
    body = """
page = Spreadsheet("t", strings(["A", "B"]), [])
page.show()
report("closed")
"""
    s, got = run_page(body, [DOWN, ESC])
    assert got == "closed" and s.row(5).startswith(" \u2502A")
