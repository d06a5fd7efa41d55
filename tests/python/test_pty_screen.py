"""The screen-level harness itself, driven by a small page written in plain Python, so that
page tests can trust what it says about frames, idleness and results."""

import pytest

import pty_screen
from pty_screen import PageSession

FAKE_PAGE = """
import os, termios
attrs = termios.tcgetattr(0)
attrs[3] &= ~(termios.ICANON | termios.ECHO)
termios.tcsetattr(0, termios.TCSANOW, attrs)

def frame(n):
    os.write(1, b"\\x1b[2J\\x1b[3J\\x1b[2;3H\\x1b[1;38;5;231mframe %d\\x1b[0m" % n)

n = 1
frame(n)
while True:
    try:
        b = os.read(0, 64)
    except OSError:
        b = b""
    if b in (b"", b"q"):
        break
    if b == b"x":
        n += 1
        frame(n)
if b == b"":
    report({"frames": n, "ended": True})  # a hung-up terminal has no mode to restore
else:
    attrs[3] |= termios.ICANON | termios.ECHO
    termios.tcsetattr(0, termios.TCSANOW, attrs)
    report({"frames": n, "mode": terminal_mode(), "ended": False})
"""


def test_frames_positions_and_styles_are_read_back():
    with PageSession(FAKE_PAGE, cols=20, rows=5) as s:
        s.wait_idle()
        assert s.text_at(2, 3, 7) == "frame 1"
        cell = s.char(2, 3)
        assert cell.bold and cell.fg == "ffffff"
        assert s.send(b"y") == 0  # an input the page ignores draws nothing
        assert s.send(b"x") > 0
        assert s.frames() == 2 and s.row(2).strip() == "frame 2"
        s.send(b"q")
        assert s.result() == {"frames": 2, "mode": {"icanon": True, "echo": True},
                              "ended": False}


def test_end_of_input_reaches_the_child():
    with PageSession(FAKE_PAGE, cols=20, rows=5) as s:
        s.wait_idle()
        s.close_input()
        assert s.result()["ended"] is True


def test_a_child_that_never_waits_for_input_fails_the_test(monkeypatch):
    monkeypatch.setattr(pty_screen, "DEADLINE", 0.5)
    with PageSession("while True: pass", cols=20, rows=5) as s:
        with pytest.raises(pty_screen.PageError, match="did not come back"):
            s.wait_idle()



def test_a_machine_without_a_read_number_skips_instead_of_timing_out(monkeypatch):
    monkeypatch.setattr(pty_screen.os, "uname", lambda: type("U", (), {"machine": "sparc64"})())
    reason = pty_screen._why_no_sync()
    assert reason == "no read(2) syscall number is known for machine 'sparc64'"
    monkeypatch.setattr(pty_screen, "NO_SYNC", reason)
    with pytest.raises(pytest.skip.Exception, match="sparc64"):
        with PageSession("pass", cols=20, rows=5):
            pass


def test_a_child_may_report_more_than_a_pipe_holds():
    big = "report('x' * 200000)"
    assert pty_screen.run_piped(big)[1] == ["x" * 200000]
    with PageSession(big, cols=20, rows=5) as s:
        assert s.result() == "x" * 200000


def test_a_box_may_touch_the_screen_edges():
    body = 'os.write(1, "\\x1b[1;1H\u256d\u2500\u256e\\x1b[2;1H\u2570\u2500\u256f".encode())'
    with PageSession(body, cols=3, rows=2) as s:
        s.wait_exit()
        assert s.has_box(1, 1, 3, 2)
