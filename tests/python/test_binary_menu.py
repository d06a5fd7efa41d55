"""The yes/no menu as a user meets it, in an 80x24 pseudo-terminal unless a test says
otherwise."""

import subprocess

import pytest

from pty_screen import (
    ENTER, ESC, LEFT, RIGHT, TAB, PageSession, press, release, run_page, run_piped,
)

HINT = "[\u2190/\u2192] move [\u21b5] select"
FOCUS_BG, BLUR_BG = "ffafff", "444444"  # palette 219 and 238


def question(title="Quit?", text="Unsaved work is lost", yes="Yes", no="No", before=""):
    return f"""
page = BinaryMenu({title!r}, {text!r}, {yes!r}, {no!r})
{before}
report({{"answer": page.show(), "mode": terminal_mode()}})
"""


def focused(s, row, col):
    return s.char(row, col).bg == FOCUS_BG


def test_layout_at_80x24():
    with PageSession(question(text="Unsaved changes will be lost for ever and ever")) as s:
        s.wait_idle()
        assert s.has_box(8, 30, 20, 8)
        # The title on (9, 32) and the message on two rows of 16 columns from (11, 32).
        assert s.text_at(9, 32, 16) == "Quit?".ljust(16)
        title = s.char(9, 32)
        assert (title.fg, title.bold) == ("5f00ff", True)
        assert s.text_at(11, 32, 16) == "Unsaved changes "
        assert s.text_at(12, 32, 16) == "will be lost fo\u2026"
        # The buttons on row 14: the affirmative one focused in columns 31-38, the negative
        # one blurred in 40-47.
        assert s.text_at(14, 31, 8) == "  Yes   " and s.text_at(14, 40, 8) == "   No   "
        assert all(focused(s, 14, c) and s.char(14, c).bold for c in range(31, 39))
        assert all(s.char(14, c).bg == BLUR_BG for c in range(40, 48))
        assert s.char(14, 39).bg == "default" and s.char(14, 48).bg == "default"
        assert s.row(24) == " " + HINT.ljust(78) + " "
        assert s.frames() == 1


def test_long_labels_are_cut_to_the_buttons():
    s, _ = run_page(question(yes="Absolutely", no="Never ever"), [ENTER])
    assert s.text_at(14, 31, 8) == "Absolut\u2026" and s.text_at(14, 40, 8) == "Never e\u2026"


@pytest.mark.parametrize(
    "keys, answer",
    [
        ([ENTER], True),
        ([RIGHT, ENTER], False),
        ([RIGHT, RIGHT, ENTER], False),
        ([RIGHT, LEFT, ENTER], True),
        ([LEFT, ENTER], True),
        ([ESC, ESC, ENTER], True),
        ([RIGHT, ESC, TAB, b"\x1b[1;2C", b"\x1b[1;5D", ENTER], False),
    ],
    ids=["enter", "right", "right stops", "left", "left stops", "esc does not close",
         "other keys"],
)
def test_keys_and_answers(keys, answer):
    _, got = run_page(question(), keys)
    assert got == {"answer": answer, "mode": {"icanon": True, "echo": True}}


def test_the_focus_moves_to_the_other_button_and_stops_there():
    with PageSession(question()) as s:
        s.wait_idle()
        assert s.send(RIGHT) > 0
        assert focused(s, 14, 40) and not focused(s, 14, 31)
        assert s.send(RIGHT) == 0
        s.send(ENTER)
        assert s.result()["answer"] is False


@pytest.mark.parametrize(
    "down, up, answer, lit",
    [
        ((35, 14), (36, 14), True, 31),
        ((31, 14), (38, 14), True, 31),   # both end cells belong to the button
        ((40, 14), (47, 14), False, 40),
        ((44, 14), (44, 14), False, 40),
    ],
    ids=["affirmative", "affirmative edges", "negative edges", "negative"],
)
def test_a_click_answers_after_showing_the_chosen_button(down, up, answer, lit):
    # The focus starts on the other answer, so the last frame must show the click's choice.
    start = [RIGHT] if lit == 31 else []
    with PageSession(question()) as s:
        s.wait_idle()
        s.send(*start)
        assert s.send(press(*down)) == 0  # the press alone draws and decides nothing
        assert s.send(release(*up)) > 0
        assert s.result()["answer"] is answer
        assert s.frames() == 2 + len(start)
        assert all(focused(s, 14, c) for c in range(lit, lit + 8))


@pytest.mark.parametrize(
    "inputs",
    [
        [press(35, 14), release(44, 14)],
        [press(44, 14), release(35, 14)],
        [press(35, 14), release(39, 14)],                 # off the button, between the two
        [press(35, 14), release(35, 13)],
        [press(35, 14), b"\x1b[<32;36;14M", release(36, 14)],  # dragged: the click is lost
        [press(44, 14), TAB],
        [press(44, 14), ENTER],                           # ENTER spent ending the click
        [press(30, 14), release(30, 14)],                 # the box's border
        [press(39, 14), release(39, 14)],
        [press(35, 15), release(35, 15)],
        [release(44, 14)],
        [press(44, 14, button=2), release(44, 14, button=2)],  # right button
        [press(44, 14, button=4), release(44, 14, button=4)],  # shift held
        [press(44, 14, button=16), release(44, 14)],           # control held on the press
        [press(44, 14), release(44, 14, button=8)],            # option held on the release
    ],
    ids=["yes to no", "no to yes", "release between", "release above", "drag", "press then key",
         "press then enter", "border", "gap", "row below", "release alone", "right button",
         "shift", "control", "option"],
)
def test_inputs_that_choose_nothing(inputs):
    with PageSession(question()) as s:
        s.wait_idle()
        assert s.send(*inputs) == 0
        assert s.proc.poll() is None
        s.send(ENTER)
        assert s.result()["answer"] is True and s.frames() == 1


def test_a_second_show_starts_on_the_previous_answer():
    body = """
page = BinaryMenu("t", "m", "Yes", "No")
first = page.show()
second = page.show()
report([first, second])
"""
    _, got = run_page(body, [RIGHT, ENTER, ENTER])
    assert got == [False, False]


def test_texts_changed_by_the_caller_show_in_the_next_frame():
    body = """
label = string("Yes")
page = BinaryMenu("t", "m", label, "No")
label.assign("Sure")
report(page.show())
"""
    s, _ = run_page(body, [ENTER])
    assert s.text_at(14, 31, 8) == "  Sure  "


# A dropped connection must not confirm anything: the answer is no wherever the focus stands.
@pytest.mark.parametrize(
    "keys",
    [[], [RIGHT], [RIGHT, LEFT], [press(35, 14)], [RIGHT, press(35, 14)]],
    ids=["at once", "focus on no", "focus back on yes", "between press and release",
         "after a move, between press and release"],
)
def test_a_hang_up_answers_no(keys):
    with PageSession(question()) as s:
        s.wait_idle()
        s.send(*keys)
        s.close_input()
        assert s.result()["answer"] is False


def test_standard_input_from_dev_null_answers_no():
    _, reported = run_piped('report(BinaryMenu("Delete everything?", "", "Yes", "No").show())',
                            stdin=subprocess.DEVNULL)
    assert reported == [False]


def test_narrow_window_keeps_the_buttons_apart_and_clickable():
    # 24 columns: a box of 6 from column 9, too narrow for the buttons, which start on the
    # first column and keep their gap.
    with PageSession(question(yes="Y", no="N"), cols=24) as s:
        s.wait_idle()
        assert s.text_at(8, 9, 6) == "\u256d" + "\u2500" * 4 + "\u256e"
        assert s.text_at(14, 1, 8).strip() == "Y" and s.text_at(14, 10, 8).strip() == "N"
        assert s.char(14, 9).bg == "default"
        assert s.send(press(12, 14), release(12, 14)) > 0
        assert s.result()["answer"] is False
