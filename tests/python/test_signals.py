"""Signals while a page shows, from Python, in an 80x24 pseudo-terminal: what ends or stops the
process leaves the terminal in line mode, a continued page draws itself again, and handlers
of the program's own, Python's SIGINT among them, keep working as before."""

import fcntl
import os
import random
import signal
import time

import pytest

from pty_screen import CLEAR, DOWN, ENTER, ESC, FULLSCREEN, LINE_MODE, UP, PageSession, stopped

CTRL_Z = b"\x1a"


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


# The same menu shown from a second thread while the main thread waits for it: signals sent
# to the process land on the main thread.
MENU_ON_ANOTHER_THREAD = """
import threading
page = Menu("Fruit", strings(["apple", "pear"]), 1)
shown = []
showing = threading.Thread(target=lambda: shown.append(page.show()))
showing.start()
showing.join()
report(shown[0])
"""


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
        s.wait_stopped()
        s.assert_restored()
        frames, start = s.frames(), len(s.transcript)
        s.proc.send_signal(signal.SIGCONT)
        s.wait_output(b"select", start)
        s.wait_idle()
        assert s.frames() == frames + 1  # the whole page, before any key
        assert bytes(s.transcript[start:]).startswith(FULLSCREEN + CLEAR + b"\x1b[3J")
        assert not s.in_line_mode()
        assert s.row(4).startswith(" > apple")
        s.send(DOWN, ENTER)
        assert s.result() == 1


@pytest.mark.parametrize("body", [menu(), MENU_ON_ANOTHER_THREAD],
                         ids=["main thread", "another thread"])
def test_the_last_of_a_storm_of_stops_and_continues_decides(body):
    # A burst of stops and continues as fast as they can be sent, then one stop and one
    # continue on their own: the stop leaves the process stopped in line mode, the continue
    # brings it back running, in the page's mode, with a whole frame. The burst's timing
    # differs from trial to trial, so the trials are many.
    for _ in range(20):
        with PageSession(body, own_session=False) as s:
            s.wait_idle()
            s.signal_pairs(signal.SIGTSTP, signal.SIGCONT, 200)
            s.proc.send_signal(signal.SIGTSTP)
            s.wait_stopped()
            s.assert_restored()
            start = len(s.transcript)
            s.proc.send_signal(signal.SIGCONT)
            s.wait_output(b"select", start)
            s.wait_idle()
            # A CAN comes first where the stop met the page inside a frame: it ends whatever
            # sequence the frame had begun, so the page's mode is read as sent.
            after = bytes(s.transcript[start:]).removeprefix(b"\x18")
            assert after.startswith(FULLSCREEN) and CLEAR in after[after.rfind(FULLSCREEN):]
            assert not stopped(s.pid) and not s.in_line_mode()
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


@pytest.mark.parametrize("found_nonblocking", [False, True], ids=["blocking", "non-blocking"])
def test_the_terminal_is_left_as_found_whatever_ends_the_page(found_nonblocking):
    # The terminal's output is held (Ctrl-S), a continue comes, then 30 ms later SIGTERM: the
    # file description that the terminal's users share keeps the flags the program found.
    before = "os.set_blocking(0, False)" if found_nonblocking else ""
    with PageSession(menu(before=before)) as s:
        s.wait_idle()
        s.write(b"\x13")
        s.proc.send_signal(signal.SIGCONT)
        time.sleep(0.03)
        s.proc.send_signal(signal.SIGTERM)
        assert s.wait_exit() == -signal.SIGTERM
        assert bool(fcntl.fcntl(s.slave, fcntl.F_GETFL) & os.O_NONBLOCK) == found_nonblocking
        assert s.in_line_mode()


def test_a_real_time_signal_of_the_programs_own_keeps_what_is_pending():
    # Blocked and taken with sigtimedwait(), as such programs do: the ones sent before the page
    # are all there after it.
    body = """
import signal
own = signal.SIGRTMAX - 1
signal.pthread_sigmask(signal.SIG_BLOCK, [own])
for _ in range(3):
    os.kill(os.getpid(), own)
report(Menu("Fruit", strings(["apple", "pear"]), 1).show())
left = 0
while signal.sigtimedwait([own], 0) is not None:
    left += 1
report(left)
"""
    with PageSession(body) as s:
        s.wait_idle()
        s.send(ESC)
        assert s.result() == 3
        assert s.results[0] == "-1"


def busy_wait(seconds):
    end = time.perf_counter() + seconds
    while time.perf_counter() < end:
        pass


@pytest.mark.parametrize("body", [menu(), MENU_ON_ANOTHER_THREAD],
                         ids=["main thread", "another thread"])
def test_a_key_typed_just_before_ctrl_z_leaves_no_blank_screen_after_fg(body):
    # The terminal's Ctrl-Z discards what the page has not read yet, a key typed a moment
    # before among it, though the page may already have been told that the key is there.
    # After fg the page draws its whole frame at once all the same. The moments that matter
    # are the first tens of microseconds after the key, so the gaps are spent busy.
    gaps = random.Random(7)
    with PageSession(body, job=True) as s:
        s.wait_idle()
        for round in range(100):
            s.write(DOWN if round % 2 == 0 else UP)
            busy_wait(gaps.uniform(0, 50e-6))
            s.write(CTRL_Z)
            s.wait_stopped()
            start = len(s.transcript)
            s.fg()
            s.wait_output(FULLSCREEN, start)
            s.wait_output(b"select", s.transcript.index(FULLSCREEN, start))
            s.wait_idle()
        s.send(ESC)
        assert s.result() == -1


def test_kill_of_a_stopped_page_ends_it_in_line_mode():
    # bash's kill %1 of a job that Ctrl-Z stopped: SIGTERM, then SIGCONT, the terminal kept
    # by the shell. The page leaves the terminal to the shell, and the SIGTERM ends it.
    with PageSession(menu(), job=True) as s:
        s.wait_idle()
        s.write(CTRL_Z)
        s.wait_stopped()
        s.kill_job()
        assert s.wait_exit() == -signal.SIGTERM
        assert s.in_line_mode()


def test_after_bg_the_page_runs_on_and_stops_only_when_it_reads():
    # In the background the page leaves the terminal as the shell has it: no mode, no frame.
    # It stops when it reads, here once a line has been typed (the terminal is in the shell's
    # line mode), and takes that line after fg.
    with PageSession(menu(), job=True) as s:
        s.wait_idle()
        s.write(CTRL_Z)
        s.wait_stopped()
        s.assert_restored()
        s.bg()
        s.wait_idle()
        assert not stopped(s.pid) and s.in_line_mode()
        assert bytes(s.transcript).endswith(LINE_MODE)
        s.write(DOWN + ENTER)
        s.wait_stopped()
        s.fg()
        assert s.result() == 1
        assert s.in_line_mode()
