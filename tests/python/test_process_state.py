"""What the harness reads of a child's state, by /proc and by ps: the two ways must say the same
of a child asleep, running, stopped, ended but not waited for, and gone, since the screen tests
take one way on Linux and the other on a Mac."""

import os
import signal
import subprocess
import sys
import time

import pytest

import process_state

# The ways this machine has: ps everywhere, /proc only where it is not hidden.
WAYS = (["/proc"] if process_state.HAS_PROC else []) + ["ps"]
DEADLINE = 30.0

# Three threads, all asleep once it has said so.
SLEEPER = """
import sys, threading, time
for _ in range(2):
    threading.Thread(target=time.sleep, args=(60,), daemon=True).start()
sys.stdout.write("ready\\n")
sys.stdout.flush()
time.sleep(60)
"""
SPINNER = """
import sys
sys.stdout.write("ready\\n")
sys.stdout.flush()
while True:
    pass
"""


@pytest.fixture(params=WAYS)
def way(request, monkeypatch):
    monkeypatch.setattr(process_state, "HAS_PROC", request.param == "/proc")
    return request.param


def start(program):
    child = subprocess.Popen([sys.executable, "-c", program], stdout=subprocess.PIPE)
    assert child.stdout.readline() == b"ready\n"
    return child


def until(ready):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        if ready():
            return True
        time.sleep(0.002)
    return False


def as_started(child):
    return child


def stopped(child):
    child.send_signal(signal.SIGSTOP)
    os.waitpid(child.pid, os.WUNTRACED)  # stopped for certain once this returns
    return child


def ended(child):
    child.kill()
    os.waitid(os.P_PID, child.pid, os.WEXITED | os.WNOWAIT)  # ended, not waited for
    return child


def gone(child):
    child.kill()
    child.wait()
    return child


# What each way must say: the threads' states (reached within the deadline, as a thread takes a
# moment to go to sleep), the process's state, and whether it counts as stopped.
CASES = [
    pytest.param(SLEEPER, as_started, ["S", "S", "S"], "S", False, id="asleep"),
    pytest.param(SPINNER, as_started, ["R"], "R", False, id="running"),
    pytest.param(SLEEPER, stopped, ["T", "T", "T"], "T", True, id="stopped"),
    pytest.param(SPINNER, ended, ["Z"], "Z", False, id="ended"),
    pytest.param(SPINNER, gone, [], "?", False, id="gone"),
]


@pytest.mark.parametrize("program, make, threads, state, is_stopped", CASES)
def test_states_of_a_child(way, program, make, threads, state, is_stopped):
    child = make(start(program))
    try:
        assert until(lambda: sorted(process_state.thread_states(child.pid)) == threads), \
            process_state.thread_states(child.pid)
        assert process_state.state(child.pid) == state
        assert process_state.stopped(child.pid) is is_stopped
    finally:
        child.kill()
        child.wait()


def test_the_size_of_an_address_space(way):
    # A stopped child's size holds still, so where /proc is there, ps must say the same.
    child = stopped(start(SLEEPER))
    try:
        size = process_state.virtual_size(child.pid)
        assert size > 1 << 20
        if process_state.HAS_PROC:
            with open(f"/proc/{child.pid}/status") as status:
                held = next(line for line in status if line.startswith("VmSize:"))
            assert size == int(held.split()[1]) * 1024
    finally:
        gone(child)
    assert process_state.virtual_size(child.pid) == 0


def test_ps_runs_without_what_is_preloaded_into_the_processes_under_test():
    assert "LD_PRELOAD" not in process_state._PS_ENVIRONMENT
    assert process_state.ps("-o", "pid=", "-p", str(os.getpid())).strip() == str(os.getpid())


def test_without_proc_a_single_threads_state_is_unknown(monkeypatch):
    # ps names no thread by an id of /proc's: only the states of them all can be had.
    monkeypatch.setattr(process_state, "HAS_PROC", False)
    assert process_state.state(os.getpid(), str(os.getpid())) == "?"


# What macOS's ps -M writes: the first row of a process names it, the rows of its other threads
# leave the user, the terminal and the command blank.
MACOS_HEADER = "USER    PID   TT  %CPU STAT PRI     STIME     UTIME COMMAND"


@pytest.mark.parametrize("table, states", [
    (MACOS_HEADER + "\n"
     "me    41234 s003   0.0 S    31T   0:00.03   0:00.10 python3 -c import rodaruva\n"
     "      41234        0.0 S    31T   0:00.00   0:00.00 \n"
     "      41234        2.1 R    31T   0:00.00   0:00.01 \n", ["S", "S", "R"]),
    (MACOS_HEADER + "\n"
     "me    41234 s003   0.0 T    31T   0:00.03   0:00.10 python3\n"
     "      41234        0.0 T    31T   0:00.00   0:00.00\n", ["T", "T"]),
    # Asleep for over 20 seconds, and waiting in the kernel.
    (MACOS_HEADER + "\n"
     "me    41234 s003   0.0 Ss+  31T   0:00.03   0:00.10 python3\n"
     "      41234        0.0 U    31T   0:00.00   0:00.00\n"
     "      41234        0.0 I    31T   0:00.00   0:00.00\n", ["S", "U", "I"]),
    (MACOS_HEADER + "\n", []),  # the process has gone
    ("", []),  # ps did not run
], ids=["threads", "stopped", "flags and other states", "gone", "nothing"])
def test_the_states_in_what_macos_ps_writes(table, states):
    assert process_state.darwin_thread_states(table) == states
