"""What Linux's /proc says of a child process and its threads: their states, and the system
call each sleeps in and where. Every function answers for a process or thread that has gone as
for one that is not there: no threads, an unknown state, no call."""

from __future__ import annotations

import os


def tasks(pid: int) -> list[str]:
    """The ids of the process's threads."""
    try:
        return os.listdir(f"/proc/{pid}/task")
    except OSError:
        return []


def _path(pid: int, task: str | None) -> str:
    return f"/proc/{pid}" if task is None else f"/proc/{pid}/task/{task}"


def state(pid: int, task: str | None = None) -> str:
    """The state letter of the process, or of one of its threads: the field of the stat file
    after the command name in parentheses ("S" asleep, "T" stopped, ...)."""
    try:
        with open(_path(pid, task) + "/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return "?"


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
