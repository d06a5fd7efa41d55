"""What the system says of a child process and its threads: their states, and where /proc has
them, the system call each sleeps in and where. Linux's /proc is read where there is one; where
there is none (macOS, or a Linux whose /proc is hidden) the machine's ps answers what it can,
the states. Every function answers for a process or thread that has gone as for one that is not
there: no threads, an unknown state, no call."""

from __future__ import annotations

import os
import shutil
import subprocess


def _readable(path: str) -> bool:
    try:
        with open(path) as f:
            f.read()
    except OSError:
        return False
    return True


# Which way is taken is decided once, at import: the waits ask many times a second.
HAS_PROC = _readable("/proc/self/stat")
DARWIN = os.uname().sysname == "Darwin"
PS = shutil.which("ps")
# ps is the machine's tool, not a process under test: what is preloaded into the processes
# under test (the Mac stand-in that hides /proc, a sanitizer's runtime) is kept out of it, or
# Linux's ps, which reads /proc itself, would find no process at all.
_PS_ENVIRONMENT = {name: value for name, value in os.environ.items()
                   if name not in ("LD_PRELOAD", "DYLD_INSERT_LIBRARIES")}
PS_DEADLINE = 30.0  # seconds; ps answers in a few milliseconds


def ps(*arguments: str) -> str:
    """What ps writes with these arguments, or "" when it cannot run. ps says nothing (and
    fails) for a process that is not there."""
    if PS is None:
        return ""
    try:
        run = subprocess.run([PS, *arguments], capture_output=True, text=True,
                             env=_PS_ENVIRONMENT, timeout=PS_DEADLINE, check=False)
    except (OSError, subprocess.TimeoutExpired):
        return ""
    return run.stdout


def tasks(pid: int) -> list[str]:
    """The ids of the process's threads, from /proc: none where there is no /proc."""
    try:
        return os.listdir(f"/proc/{pid}/task")
    except OSError:
        return []


def _path(pid: int, task: str | None) -> str:
    return f"/proc/{pid}" if task is None else f"/proc/{pid}/task/{task}"


def state(pid: int, task: str | None = None) -> str:
    """The state letter of the process, or of one of its threads: the field of the stat file
    after the command name in parentheses ("S" asleep, "T" stopped, ...). Without /proc, the
    process's from ps (whose STAT starts with the same letters); a thread's is then unknown."""
    if not HAS_PROC:
        if task is not None:
            return "?"
        answer = ps("-o", "stat=", "-p", str(pid)).strip()
        return answer[:1] or "?"
    try:
        with open(_path(pid, task) + "/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return "?"


def thread_states(pid: int) -> list[str]:
    """The state letter of each of the process's threads: from /proc where there is one,
    otherwise from ps, which names each thread on a row of its own."""
    if HAS_PROC:
        # A thread that ends between the listing and the look is no thread any more.
        return [letter for letter in (state(pid, task) for task in tasks(pid)) if letter != "?"]
    if DARWIN:
        return darwin_thread_states(ps("-M", "-p", str(pid)))
    return [line.strip()[:1] for line in ps("-L", "-o", "stat=", "-p", str(pid)).splitlines()
            if line.strip()]


def darwin_thread_states(table: str) -> list[str]:
    """The state letters in what macOS's `ps -M` writes: a header, then a row per thread. A
    thread's row after the first leaves the user, the terminal and the command blank, so the
    columns cannot be told apart by splitting at spaces; STAT is left-aligned under its header,
    which gives its position."""
    lines = table.splitlines()
    if not lines or "STAT" not in lines[0].split():
        return []
    at = lines[0].index("STAT")
    return [row[at] for row in lines[1:] if len(row) > at and not row[at].isspace()]


def stopped(pid: int) -> bool:
    """Whether the process is stopped now: "T" on both systems."""
    return state(pid) == "T"


def virtual_size(pid: int) -> int:
    """The bytes of the process's address space: /proc's VmSize, or ps's vsz, both in KiB;
    0 when neither says."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmSize:"):
                    return int(line.split()[1]) * 1024
    except OSError:
        pass
    answer = ps("-o", "vsz=", "-p", str(pid)).strip()
    return int(answer) * 1024 if answer.isdigit() else 0


def syscall(pid: int, task: str) -> list[str]:
    """The fields of a thread's syscall file: the number of the call it sleeps in, then the
    call's arguments."""
    try:
        with open(_path(pid, task) + "/syscall") as f:
            return f.read().split()
    except OSError:
        return []


def wchan(pid: int, task: str) -> str:
    """Where in the kernel a thread sleeps: the function's name, or "" when unknown."""
    try:
        with open(_path(pid, task) + "/wchan") as f:
            return f.read().strip()
    except OSError:
        return ""
