"""Runs a page as a user meets it: in a pseudo-terminal of a set size, with keys written to
it and the screen read back through a VT emulator. `run_piped` runs the same kind of child
with no terminal at all, its standard input and output on pipes or files.

The child is a Python program over the module. It writes its result to a separate pipe, so
that what reaches the screen stays exactly what the page drew. Every wait has a deadline and
a stuck child is killed, so a runaway loop fails a test instead of hanging it.

Synchronisation does not rely on sleeping: after a key is written the session waits until the
child has consumed every input byte and sits in its wait for input again, then drains what it
drew. At that point the child can draw nothing more until the next key. Where Linux's /proc
shows the system call each thread sleeps in, that wait is a page's poll of standard input, or
a read of it. Elsewhere (macOS, or a Linux whose /proc is hidden) it is what the terminal and
ps can say: nothing is left unread, nothing has been drawn for a moment, and every thread of
the child is asleep.
"""

from __future__ import annotations

import fcntl
import os
import select
import signal
import struct
import subprocess
import sys
import termios
import tempfile
import textwrap
import time
from dataclasses import dataclass, field

import pyte

import process_state

MODULE_DIR = os.environ.get("VEXILO_MODULE_DIR", "")
JOB_SHELL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "job_shell.py")
DEADLINE = 30.0  # seconds any single wait may take; only a failing test waits this long
DRAIN_MOST = 1 << 18  # bytes read back in one go

# Keys as a terminal sends them.
UP, DOWN, RIGHT, LEFT = b"\x1b[A", b"\x1b[B", b"\x1b[C", b"\x1b[D"
SHIFT_UP, SHIFT_DOWN = b"\x1b[1;2A", b"\x1b[1;2B"
ENTER, ESC, DEL, TAB = b"\n", b"\x1b", b"\x7f", b"\t"
CLEAR = b"\x1b[2J"
# What a page writes when it ends, whatever its set-up: cursor shown, primary screen, no mouse
# reports. A page starts its own screen with ALTERNATE_SCREEN; FULLSCREEN is the whole set-up
# of most pages.
LINE_MODE = b"\x1b[?25h\x1b[?1049l\x1b[?1003l\x1b[?1006l"
ALTERNATE_SCREEN = b"\x1b[?1049h"
FULLSCREEN = b"\x1b[?25l" + ALTERNATE_SCREEN + b"\x1b[?1003h\x1b[?1006h"


def wheel_up(col: int = 1, row: int = 1, mods: int = 0) -> bytes:
    return b"\x1b[<%d;%d;%dM" % (64 + mods, col, row)


def wheel_down(col: int = 1, row: int = 1, mods: int = 0) -> bytes:
    return b"\x1b[<%d;%d;%dM" % (65 + mods, col, row)


def press(col: int, row: int, button: int = 0) -> bytes:
    return b"\x1b[<%d;%d;%dM" % (button, col, row)


def release(col: int, row: int, button: int = 0) -> bytes:
    return b"\x1b[<%d;%d;%dm" % (button, col, row)


CHILD_TEMPLATE = """\
import os, signal as _signal, sys, termios
# As a program started at a shell's prompt: Ctrl-C and Ctrl-\\ at their defaults, Python's
# KeyboardInterrupt among them, even where the tests run in the background of a script, which
# starts them with both ignored.
_signal.signal(_signal.SIGINT, _signal.default_int_handler)
_signal.signal(_signal.SIGQUIT, _signal.SIG_DFL)
sys.path.insert(0, {module_dir!r})
import rodaruva
from rodaruva import *

def report(value):
    os.write({fd}, (repr(value) + "\\n").encode())

def terminal_mode():
    try:
        lflag = termios.tcgetattr(0)[3]
    except termios.error:
        return None  # standard input was hung up: there is no mode to read

    return {{"icanon": bool(lflag & termios.ICANON), "echo": bool(lflag & termios.ECHO)}}

{body}
"""


# Child code that leaves standard input answering reads at once when no byte waits: neither is
# an end of input.
STDIN_THAT_DOES_NOT_WAIT = {
    "non-blocking": "os.dup2(os.open(os.ttyname(0), os.O_RDONLY | os.O_NONBLOCK | os.O_NOCTTY), 0)",
    "minimum of 0 bytes": (
        "attributes = termios.tcgetattr(0)\n"
        "attributes[6][termios.VMIN], attributes[6][termios.VTIME] = 0, 0\n"
        "termios.tcsetattr(0, termios.TCSANOW, attributes)"
    ),
}


class PageError(AssertionError):
    pass


def child_source(body: str, report_fd: int) -> str:
    """The child's program: the module imported, `report` writing to `report_fd`, then `body`."""
    return CHILD_TEMPLATE.format(module_dir=MODULE_DIR, fd=report_fd, body=textwrap.dedent(body))


def run_piped(body: str, stdin=b"", stdout=subprocess.PIPE, closed=()):
    """Runs `body` in a child whose standard input is the bytes `stdin` (or a file, or
    subprocess.DEVNULL) and whose standard output is `stdout`, and which starts with the
    descriptors `closed` closed, as a daemon may start a program. Returns what it wrote to a
    pipe there (None otherwise) and the values it reported, evaluated."""
    feed = {"input": stdin} if isinstance(stdin, bytes) else {"stdin": stdin}
    close = (lambda: [os.close(fd) for fd in closed]) if closed else None
    with tempfile.TemporaryFile() as results:
        fd = results.fileno()
        run = subprocess.run([sys.executable, "-c", child_source(body, fd)], stdout=stdout,
                             stderr=subprocess.PIPE, pass_fds=(fd,), timeout=DEADLINE,
                             preexec_fn=close, **feed)
        reported = [eval(line) for line in _reported(results)]  # noqa: S307 - our own child's repr
    if run.returncode != 0:
        raise PageError(f"child exited with {run.returncode}\n--- stderr ---\n"
                        f"{run.stderr.decode(errors='replace')}")
    return run.stdout, reported


def _reported(results) -> list[bytes]:
    # The values go to a file rather than a pipe, so a child that reports much never blocks
    # on a reader that only reads once it has ended.
    results.seek(0)
    return results.read().splitlines()


# The numbers of read(2) and of the poll calls by machine: /proc/PID/syscall names the call a
# process sleeps in by number, and the numbers differ between architectures. A page waits for
# input in a poll of two descriptors (standard input and its wake pipe); anything else reads.
READ_SYSCALL = {
    "x86_64": 0,
    "aarch64": 63,
    "arm64": 63,
    "riscv64": 63,
    "i686": 3,
    "i386": 3,
    "armv7l": 3,
    "ppc64le": 3,
    "s390x": 3,
}
POLL_SYSCALLS = {
    "x86_64": (7, 271),
    "aarch64": (73,),
    "arm64": (73,),
    "riscv64": (73,),
    "i686": (168, 309),
    "i386": (168, 309),
    "armv7l": (168, 336),
    "ppc64le": (167, 281),
    "s390x": (168, 302),
}
# restart_syscall: the call a poll shows once the kernel restarts it after a stop and a continue
# that ran no handler on its thread.
RESTART_SYSCALL = {
    "x86_64": 219,
    "aarch64": 128,
    "arm64": 128,
    "riscv64": 128,
    "i686": 0,
    "i386": 0,
    "armv7l": 0,
    "ppc64le": 0,
    "s390x": 7,
}


def _why_not_by_proc() -> str | None:
    """Why this machine cannot tell from /proc which call a child sleeps in, or None."""
    machine = os.uname().machine
    if machine not in READ_SYSCALL:
        return f"no read(2) syscall number is known for machine {machine!r}"
    try:
        with open(f"/proc/{os.getpid()}/syscall") as f:
            f.read()
    except OSError as error:
        return f"/proc/PID/syscall is not readable here ({error.strerror})"
    return None


def _why_no_sync() -> str | None:
    """Why this machine cannot tell when a child waits for input, or None when it can: by
    /proc's system calls, or else by the terminal and ps."""
    why = _why_not_by_proc()
    if why is None or process_state.PS is not None:
        return None
    return f"{why}, and there is no ps to ask instead"


# Whether the waits read the system calls in /proc; otherwise they take the portable way.
BY_PROC = _why_not_by_proc() is None
# Screen-level tests skip with this reason instead of timing out on every wait.
NO_SYNC = _why_no_sync()
# How long the child must have drawn nothing, and been sent nothing, before the portable way
# asks ps whether it sleeps: what a key makes a page draw comes at once, and a child that has
# taken a key but not drawn yet is seldom asleep, let alone for this long.
QUIET = 0.02
# The state letters of a thread that sleeps: macOS says I of one asleep for over 20 seconds.
ASLEEP = ("S", "I")
# The numbers a waiting process shows; looked up once, as the waits poll them often.
_READ_NUMBER = str(READ_SYSCALL.get(os.uname().machine))
_POLL_NUMBERS = tuple(str(n) for n in POLL_SYSCALLS.get(os.uname().machine, ()))
_RESTART_NUMBER = str(RESTART_SYSCALL.get(os.uname().machine))


def _waits_for_input(pid: int) -> bool:
    """True when a thread of the process waits for input: the page's own, which need not be the
    main thread."""
    return any(_task_waits_for_input(pid, task) for task in process_state.tasks(pid))


def _task_waits_for_input(pid: int, task: str) -> bool:
    fields = process_state.syscall(pid, task)
    # The first field is the call's number, then its arguments: for read the descriptor, for
    # poll the array and the number of descriptors in it.
    if len(fields) < 3:
        return False
    if fields[0] == _RESTART_NUMBER:
        return process_state.wchan(pid, task).startswith("poll")
    if fields[0] in _POLL_NUMBERS:
        return int(fields[2], 16) == 2
    return fields[0] == _READ_NUMBER and int(fields[1], 16) == 0


def stopped(pid: int) -> bool:
    """Whether the process is stopped now."""
    return process_state.stopped(pid)


def _all_asleep(pid: int) -> bool:
    """Whether every thread of the process sleeps, so that none runs or waits to run (a child
    preempted between reading a key and drawing shows R), and there is a thread at all."""
    states = process_state.thread_states(pid)
    return bool(states) and all(letter in ASLEEP for letter in states)


def _bytes_read(pid: int) -> int:
    """Bytes the process has read with read() so far, from any descriptor."""
    try:
        with open(f"/proc/{pid}/io") as f:
            for line in f:
                if line.startswith("rchar:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def send_signal(pid: int, number: int) -> bool:
    """Sends signal `number` to process `pid`; False, with nothing sent, when `pid` names no
    single process (0 is the caller's own group, -1 every process there is) or it has gone."""
    if pid <= 0:
        return False
    try:
        os.kill(pid, number)
    except ProcessLookupError:
        return False
    return True


@dataclass
class PageSession:
    """A child page in a pseudo-terminal. Use as a context manager."""

    body: str
    cols: int = 80
    rows: int = 24
    env: dict = field(default_factory=dict)
    transcript: bytearray = field(default_factory=bytearray)
    # The child leads a session of its own. Without one it gets a process group of its own in
    # ours, which is not orphaned, so that a SIGTSTP really stops it.
    own_session: bool = True
    # The child runs as the job of a shell whose controlling terminal the pseudo-terminal is
    # (job_shell.py): a Ctrl-Z written to it stops the page, and fg(), bg() and kill_job() act
    # as the shell's commands. `proc` is then the shell, which ends as the job does.
    job: bool = False

    def __post_init__(self) -> None:
        self.screen = pyte.Screen(self.cols, self.rows)
        self.stream = pyte.ByteStream(self.screen)
        self.results: list[str] = []
        # The way the waits take, fixed for the session (a test of the harness may set
        # BY_PROC to try the portable way where /proc is there too).
        self.by_proc = BY_PROC
        # When the child last drew or was sent a byte: the portable waits need a quiet moment.
        self._stirred = time.monotonic()

    # -- lifetime -------------------------------------------------------------------------
    def __enter__(self) -> "PageSession":
        if NO_SYNC is not None:
            import pytest

            pytest.skip(f"screen tests cannot run here: {NO_SYNC}")
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", self.rows, self.cols, 0, 0))
        self._results = tempfile.TemporaryFile()
        source = child_source(self.body, self._results.fileno())
        env = dict(os.environ)
        env.setdefault("TERM", "xterm-256color")
        env.update(self.env)
        program = [sys.executable, "-c", source]
        passed = (self._results.fileno(),)
        if self.job:
            commands, events = os.pipe(), os.pipe()
            program = [sys.executable, JOB_SHELL, str(commands[0]), str(events[1])] + program
            passed += (commands[0], events[1])
        self.proc = subprocess.Popen(
            program,
            stdin=self.slave,
            stdout=self.slave,
            stderr=subprocess.PIPE,
            pass_fds=passed,
            env=env,
            start_new_session=self.own_session or self.job,
            process_group=None if self.own_session or self.job else 0,
        )
        self.pid = self.proc.pid
        if self.job:
            os.close(commands[0])
            os.close(events[1])
            self._commands, self._events = commands[1], events[0]
            os.set_blocking(self._events, False)
            self._said = b""
            self._until(lambda: b"\n" in self._take_events(), "the shell did not start the job")
            line, self._said = self._said.split(b"\n", 1)
            self.pid = int(line)
        os.set_blocking(self.master, False)
        self._stirred = time.monotonic()
        return self

    def __exit__(self, *exc) -> None:
        self._kill_job()
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait(timeout=DEADLINE)
        self._results.close()
        shell = (self._commands, self._events) if self.job else ()
        for fd in (self.master, self.slave) + shell:
            try:
                os.close(fd)
            except OSError:
                pass

    # -- input ----------------------------------------------------------------------------
    def send(self, *keys: bytes) -> int:
        """Writes each key in its own write, waiting until the page is idle after each.
        Returns how many bytes the page drew in response."""
        before = len(self.transcript)
        for k in keys:
            consumed = _bytes_read(self.pid) if self.by_proc else 0
            self.write(k)
            self._wait_consumed(consumed + len(k))
            self.wait_idle()
        return len(self.transcript) - before

    def write(self, data: bytes) -> None:
        """Writes bytes in one write, without waiting for the page to take them."""
        os.write(self.master, data)
        self._stirred = time.monotonic()

    def close_input(self) -> None:
        """Standard input ends: the child's next read fails as on a hung-up terminal."""
        os.close(self.master)
        self.master = -1

    # -- waiting --------------------------------------------------------------------------
    def wait_idle(self) -> None:
        """Until the child waits for input with nothing unread, and its output is drained."""

        def idle() -> bool:
            if self.proc.poll() is not None:
                self._drain()
                return True
            if self._unread_input() == 0 and _waits_for_input(self.pid):
                self._drain()
                return _waits_for_input(self.pid)
            return False

        def asleep() -> bool:
            # The cheap looks first, each time round: ps takes milliseconds.
            if self.proc.poll() is not None:
                self._drain()
                return True
            if not (self._consumed() and self._quiet() and _all_asleep(self.pid)):
                return False
            self._drain()
            return self._consumed() and self._quiet()

        self._until(idle if self.by_proc else asleep,
                    "the page did not come back to waiting for input")

    def wait_output(self, data: bytes, start: int = 0) -> None:
        """Until the transcript holds `data` from byte `start` on. What the child wrote
        reaches this side a moment later, even after the child has stopped or ended."""
        self._until(lambda: self.transcript.find(data, start) >= 0,
                    f"the page did not write {data!r}")

    def wait_stopped(self) -> None:
        """Until the child is stopped; a job: and its shell holds the terminal again."""
        if self.job:
            self._until(lambda: self._take_event(b"S"), "the page did not stop")
        else:
            self._until(lambda: stopped(self.pid), "the page did not stop")

    # -- a job's shell --------------------------------------------------------------------
    def fg(self) -> None:
        self._command(b"f")

    def bg(self) -> None:
        self._command(b"b")

    def kill_job(self) -> None:
        """As bash's kill %1: SIGTERM, then SIGCONT."""
        self._command(b"k")

    def _command(self, letter: bytes) -> None:
        os.write(self._commands, letter)
        self._until(lambda: self._take_event(letter), f"the shell did not answer {letter!r}")

    def _take_events(self) -> bytes:
        try:
            self._said += os.read(self._events, 256)
        except BlockingIOError:
            pass
        return self._said

    def _take_event(self, letter: bytes) -> bool:
        at = self._take_events().find(letter)
        if at < 0:
            return False
        self._said = self._said[at + 1:]
        return True

    def _kill_job(self) -> None:
        if self.job and self.pid > 0:
            try:
                os.killpg(self.pid, signal.SIGKILL)
            except OSError:
                pass

    def signal_pairs(self, first: int, second: int, pairs: int) -> None:
        """Sends `first` then `second`, `pairs` times, as fast as it can, reading what the
        child draws meanwhile so that its writes never stall on a full terminal."""
        for i in range(pairs):
            if not (send_signal(self.pid, first) and send_signal(self.pid, second)):
                return
            if i % 16 == 15:
                self._drain()

    def wait_frames(self, n: int) -> None:
        """Until the page has drawn n frames."""
        self._until(lambda: self.frames() >= n or self.proc.poll() is not None,
                    f"the page did not draw {n} frames")

    def _wait_consumed(self, total: int) -> None:
        # Bytes written to the master reach the child's side asynchronously, so an empty input
        # queue alone does not prove the child has seen them: its own read count does. Without
        # /proc there is no such count, and the queue is looked at once the bytes are in it.
        if self.by_proc:
            taken = lambda: _bytes_read(self.pid) >= total  # noqa: E731
        else:
            taken = self._consumed
        self._until(lambda: self.proc.poll() is not None or taken(),
                    "the page did not read the input", pause=0.001)

    def wait_exit(self) -> int:
        self._until(lambda: self.proc.poll() is not None, "the page did not end")
        self._drain()
        self._read_results()
        return self.proc.returncode

    def _until(self, ready, why: str, pause: float = 0.002) -> None:
        # The output is drained before every look: the checks read the transcript, and a child
        # writing into a full pty would block short of what they wait for.
        end = time.monotonic() + DEADLINE
        while time.monotonic() < end:
            self._drain()
            if ready():
                return
            time.sleep(pause)
        self._fail(why)

    def result(self):
        """The last value the child reported, evaluated."""
        self.wait_exit()
        if self.proc.returncode != 0:
            self._fail(f"child exited with {self.proc.returncode}")
        if not self.results:
            self._fail("child reported nothing")
        return eval(self.results[-1])  # noqa: S307 - our own child's repr

    def stderr(self) -> str:
        self.wait_exit()
        return self.proc.stderr.read().decode(errors="replace")

    # -- reading the screen ---------------------------------------------------------------
    def row(self, r: int) -> str:
        """Row r, 1-based as the terminal counts."""
        return self.screen.display[r - 1]

    def text_at(self, r: int, c: int, n: int) -> str:
        return self.row(r)[c - 1 : c - 1 + n]

    def char(self, r: int, c: int):
        """The pyte cell at (r, c): data, fg, bg, bold, reverse, ..."""
        return self.screen.buffer[r - 1][c - 1]

    def has_box(self, r: int, c: int, width: int, height: int) -> bool:
        """A rounded outline of width by height cells from (r, c), between blank rows."""
        bar = "\u2500" * (width - 2)
        sides = all(self.char(i, c).data == self.char(i, c + width - 1).data == "\u2502"
                    for i in range(r + 1, r + height - 1))
        return (self.text_at(r, c, width) == "\u256d" + bar + "\u256e"
                and self.text_at(r + height - 1, c, width) == "\u2570" + bar + "\u256f"
                and sides and self._blank(r - 1) and self._blank(r + height))

    def _blank(self, r: int) -> bool:
        # Rows past the screen's edges count as blank around a box that touches them.
        return not 1 <= r <= self.rows or self.row(r).strip() == ""

    def cursor(self) -> tuple[int, int]:
        return self.screen.cursor.y + 1, self.screen.cursor.x + 1

    def frames(self) -> int:
        return self.transcript.count(CLEAR)

    # -- the terminal's state -------------------------------------------------------------
    def since_last_page(self) -> bytes:
        """The bytes since the child last entered the alternate screen, or all of them."""
        return bytes(self.transcript[max(self.transcript.rfind(ALTERNATE_SCREEN), 0):])

    def in_line_mode(self) -> bool:
        """Canonical input and echo on, as this side of the terminal reads its mode."""
        lflag = termios.tcgetattr(self.slave)[3]
        return bool(lflag & termios.ICANON) and bool(lflag & termios.ECHO)

    def assert_restored(self) -> None:
        """The terminal is back in line mode, and the last page's bytes end in LINE_MODE."""
        self.wait_output(LINE_MODE, max(self.transcript.rfind(ALTERNATE_SCREEN), 0))
        if not self.since_last_page().endswith(LINE_MODE):
            self._fail(f"the page's bytes end in {self.since_last_page()[-40:]!r}, not LINE_MODE")
        if not self.in_line_mode():
            self._fail("the terminal is not in line mode")

    # -- internals ------------------------------------------------------------------------
    def _unread_input(self) -> int:
        buf = fcntl.ioctl(self.slave, termios.FIONREAD, b"\0\0\0\0")
        return struct.unpack("i", buf)[0]

    def _consumed(self) -> bool:
        """Whether the child has read every byte written to the terminal. macOS puts a write to
        the master on the child's side at once; Linux a moment later, unless a select() of the
        child's side asks first, which hands it on. (Not a poll(): macOS's answers POLLNVAL for
        a terminal, and so does the Mac stand-in's.)"""
        select.select([self.slave], [], [], 0)
        return self._unread_input() == 0

    def _quiet(self) -> bool:
        return time.monotonic() - self._stirred >= QUIET

    def _drain(self) -> None:
        # At most DRAIN_MOST bytes at a time, so that a child that never stops drawing still
        # meets the deadline of the wait that drains it; a frame is far smaller.
        most = len(self.transcript) + DRAIN_MOST
        while self.master >= 0 and len(self.transcript) < most:
            ready, _, _ = select.select([self.master], [], [], 0)
            if not ready:
                return
            try:
                data = os.read(self.master, 65536)
            except (BlockingIOError, OSError):
                return
            if not data:
                return
            self._stirred = time.monotonic()
            self.transcript += data
            self.stream.feed(data)
        if self.master < 0:
            return

    def _read_results(self) -> None:
        self.results = [line.decode() for line in _reported(self._results)]

    def _fail(self, why: str) -> None:
        self._kill_job()
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        err = self.proc.stderr.read().decode(errors="replace") if self.proc.stderr else ""
        screen = "\n".join(self.screen.display)
        raise PageError(f"{why}\n--- screen ---\n{screen}\n--- stderr ---\n{err}")


def run_page(body: str, keys=(), cols: int = 80, rows: int = 24, end_input: bool = False):
    """Runs a page, sends the keys, and returns (session, result). The session's screen is the
    last frame the page drew."""
    with PageSession(body, cols=cols, rows=rows) as s:
        s.wait_idle()
        s.send(*keys)
        if end_input:
            s.close_input()
        return s, s.result()
