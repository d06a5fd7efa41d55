"""The screen-level harness itself, driven by a small page written in plain Python, so that
page tests can trust what it says about frames, idleness and results."""

import os
import signal
import subprocess
import sys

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
    if b == b"w":  # a key that takes a while to answer, all of it spent running
        import time
        end = time.perf_counter() + 0.2
        while time.perf_counter() < end:
            pass
        n += 1
        frame(n)
if b == b"":
    report({"frames": n, "ended": True})  # a hung-up terminal has no mode to restore
else:
    attrs[3] |= termios.ICANON | termios.ECHO
    termios.tcsetattr(0, termios.TCSANOW, attrs)
    report({"frames": n, "mode": terminal_mode(), "ended": False})
"""


# The ways of telling that a child waits for input that this machine has: /proc's system calls
# where /proc shows them, and everywhere the portable one (the terminal, a quiet moment, ps),
# which the waits take where there is no /proc, as on a Mac.
WAYS = (["by /proc"] if pty_screen.BY_PROC else []) + ["portable"]


@pytest.fixture(params=WAYS)
def way(request, monkeypatch):
    monkeypatch.setattr(pty_screen, "BY_PROC", request.param == "by /proc")
    return request.param


def test_frames_positions_and_styles_are_read_back(way):
    with PageSession(FAKE_PAGE, cols=20, rows=5) as s:
        s.wait_idle()
        assert s.text_at(2, 3, 7) == "frame 1"
        cell = s.char(2, 3)
        assert cell.bold and cell.fg == "ffffff"
        assert s.send(b"y") == 0  # an input the page ignores draws nothing
        assert s.send(b"x") > 0
        assert s.frames() == 2 and s.row(2).strip() == "frame 2"
        # The key is read at once, and nothing comes for longer than a quiet moment: the
        # child is running all the while, so the wait goes on until it has drawn.
        assert s.send(b"w") > 0
        assert s.frames() == 3 and s.row(2).strip() == "frame 3"
        s.send(b"q")
        assert s.result() == {"frames": 3, "mode": {"icanon": True, "echo": True},
                              "ended": False}


def test_keys_sent_one_after_another_are_each_answered_before_the_next(way):
    with PageSession(FAKE_PAGE, cols=20, rows=5) as s:
        s.wait_idle()
        for n in range(2, 12):
            assert s.send(b"x") > 0
            assert s.frames() == n and s.row(2).strip() == f"frame {n}"
        s.send(b"q")
        assert s.result()["frames"] == 11


def test_end_of_input_reaches_the_child(way):
    with PageSession(FAKE_PAGE, cols=20, rows=5) as s:
        s.wait_idle()
        s.close_input()
        assert s.result()["ended"] is True


@pytest.mark.parametrize("body", [
    "while True: pass",
    # Draws without a pause: never quiet, though its thread is seldom asleep either.
    'while True: os.write(1, b"x" * 100)',
    # Asleep, but with the key it was sent still unread.
    "import time\ntime.sleep(60)",
], ids=["busy", "drawing", "not reading"])
def test_a_child_that_never_waits_for_input_fails_the_test(monkeypatch, way, body):
    monkeypatch.setattr(pty_screen, "DEADLINE", 0.5)
    with PageSession(body, cols=20, rows=5) as s:
        s.write(b"k\n")  # a whole line, which a terminal still in line mode counts as unread
        with pytest.raises(pty_screen.PageError, match="did not come back"):
            s.wait_idle()


def test_a_stop_is_seen_and_a_continue_too(way):
    with PageSession(FAKE_PAGE, cols=20, rows=5, own_session=False) as s:
        s.wait_idle()
        assert not pty_screen.stopped(s.pid)
        s.proc.send_signal(signal.SIGSTOP)
        s.wait_stopped()
        s.proc.send_signal(signal.SIGCONT)
        s.wait_idle()
        assert not pty_screen.stopped(s.pid)
        assert s.send(b"x") > 0
        s.send(b"q")
        assert s.result()["frames"] == 2


@pytest.mark.parametrize("machine, ps, reason", [
    ("sparc64", "/bin/ps", None),  # the portable way serves
    ("sparc64", None,
     "no read(2) syscall number is known for machine 'sparc64', and there is no ps to ask "
     "instead"),
], ids=["ps", "no ps"])
def test_only_a_machine_with_neither_way_skips_instead_of_timing_out(monkeypatch, machine, ps,
                                                                      reason):
    monkeypatch.setattr(pty_screen.os, "uname", lambda: type("U", (), {"machine": machine})())
    monkeypatch.setattr(pty_screen.process_state, "PS", ps)
    assert pty_screen._why_no_sync() == reason
    if reason is not None:
        monkeypatch.setattr(pty_screen, "NO_SYNC", reason)
        with pytest.raises(pytest.skip.Exception, match=machine):
            with PageSession("pass", cols=20, rows=5):
                pass


def test_this_machine_has_a_way():
    # No screen test skips here: /proc's system calls, or else ps, tell when a page waits.
    assert pty_screen.NO_SYNC is None
    assert pty_screen.BY_PROC == (pty_screen.process_state.HAS_PROC
                                  and pty_screen._why_not_by_proc() is None)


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


def test_a_child_meets_ctrl_c_as_at_a_prompt_though_the_tests_ignore_it():
    # A script that runs the tests in its background starts them with SIGINT and SIGQUIT
    # ignored, which a child would inherit: then no KeyboardInterrupt, and signal tests fail.
    body = """
import signal
report([signal.getsignal(signal.SIGINT) is signal.default_int_handler,
        signal.getsignal(signal.SIGQUIT) == signal.SIG_DFL])
"""
    ignored = {number: signal.signal(number, signal.SIG_IGN)
               for number in (signal.SIGINT, signal.SIGQUIT)}
    try:
        assert pty_screen.run_piped(body)[1] == [[True, True]]
        with PageSession(body, cols=20, rows=5) as s:
            assert s.result() == [True, True]
    finally:
        for number, handler in ignored.items():
            signal.signal(number, handler)


# The helpers signal one process only: 0 would be the tests' own group, -1 every process on the
# machine. Signal 0 sends nothing even where it would go, so a fault here costs nothing.
@pytest.mark.parametrize("pid", [0, -1], ids=["own group", "every process"])
def test_no_signal_goes_to_an_id_that_names_no_one_process(pid):
    assert not pty_screen.send_signal(pid, 0)


def test_a_job_whose_program_cannot_start_ends_the_shell_with_127():
    master, slave = os.openpty()
    commands, events = os.pipe(), os.pipe()
    shell = subprocess.Popen([sys.executable, pty_screen.JOB_SHELL, str(commands[0]),
                              str(events[1]), "/nonexistent/program"],
                             stdin=slave, stdout=slave, stderr=subprocess.DEVNULL,
                             pass_fds=(commands[0], events[1]), start_new_session=True)
    try:
        assert shell.wait(timeout=pty_screen.DEADLINE) == 127
    finally:
        if shell.poll() is None:
            shell.kill()
            shell.wait()
        for fd in (master, slave) + commands + events:
            os.close(fd)
