"""Signals while a page shows, from Python, in an 80x24 pseudo-terminal: what ends or stops the
process leaves the terminal in line mode, a continued page draws itself again, and handlers
of the program's own, Python's SIGINT among them, keep working as before."""

import signal
import time

import pytest

from pty_screen import DEADLINE, DOWN, ENTER, ESC, FULLSCREEN, PageSession


def menu(before=""):
    return f"""
import signal
{before}
page = Menu("Fruit", strings(["apple", "pear"]), 1)
try:
    report(page.show())
except KeyboardInterrupt:
    report("interrupted")
"""


def wait_stopped(pid):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        with open(f"/proc/{pid}/stat") as f:
            if f.read().rsplit(")", 1)[1].split()[0] == "T":
                return
        time.sleep(0.002)
    raise AssertionError("the child did not stop")


@pytest.mark.parametrize("number", [signal.SIGTERM, signal.SIGHUP], ids=["term", "hang-up"])
def test_a_signal_that_ends_leaves_line_mode(number):
    with PageSession(menu()) as s:
        s.wait_idle()
        s.proc.send_signal(number)
        assert s.wait_exit() == -number
        s.assert_restored()


def test_stop_then_continue():
    with PageSession(menu(), own_session=False) as s:
        s.wait_idle()
        s.proc.send_signal(signal.SIGTSTP)
        wait_stopped(s.proc.pid)
        s.assert_restored()
        frames, start = s.frames(), len(s.transcript)
        s.proc.send_signal(signal.SIGCONT)
        s.wait_output(b"select", start)
        s.wait_idle()
        assert s.frames() == frames + 1  # the whole page, before any key
        assert bytes(s.transcript[start:]).startswith(FULLSCREEN + b"\x1b[2J\x1b[3J")
        assert not s.in_line_mode()
        assert s.row(4).startswith(" > apple")
        s.send(DOWN, ENTER)
        assert s.result() == 1


def test_a_handler_of_the_programs_own_is_left_alone():
    # Python runs it once show() has returned; meanwhile the page goes on, untouched.
    body = menu(before='signal.signal(signal.SIGTERM, lambda *_: report("handled"))')
    with PageSession(body) as s:
        s.wait_idle()
        s.proc.send_signal(signal.SIGTERM)
        s.wait_idle()
        assert s.proc.poll() is None and not s.in_line_mode()
        s.send(ESC)
        s.wait_exit()
        assert sorted(s.results) == ["'handled'", "-1"]


def test_ctrl_c_interrupts_once_the_page_has_closed():
    with PageSession(menu()) as s:
        s.wait_idle()
        s.proc.send_signal(signal.SIGINT)
        s.wait_idle()
        assert s.proc.poll() is None and not s.in_line_mode() and s.frames() == 1
        s.send(DOWN, ENTER)
        assert s.result() == "interrupted"
        assert s.in_line_mode()
