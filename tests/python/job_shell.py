"""A shell of the tests' own, for pages run as jobs: run with the terminal as its standard input
and output, at the head of a session of its own, it makes the terminal its controlling terminal
and runs the program after its two descriptor arguments as a job, in a process group of its own,
in the terminal's foreground. So a Ctrl-Z typed into the terminal stops the page and discards
what it had not read yet, as on a real terminal; the shell then takes the terminal back, and
does what the letters it reads from its first descriptor say, in the order bash does:

    f  fg: the terminal to the job, then SIGCONT
    b  bg: SIGCONT, the terminal left to the shell
    k  kill %1: SIGTERM, then SIGCONT, the terminal left to the shell

On its second descriptor it says the job's process id first, on a line; then each letter it was
given once that is done, and S each time the job has stopped and the shell holds the terminal
again. It ends as the job ended: with its exit status, or by the same signal.

    python job_shell.py COMMANDS EVENTS PROGRAM [ARGUMENT ...]
"""

import fcntl
import os
import select
import signal
import sys
import termios

# What an interactive shell ignores, and its jobs start with at their defaults.
JOB_SIGNALS = (signal.SIGTTOU, signal.SIGTTIN, signal.SIGTSTP, signal.SIGINT, signal.SIGQUIT)


def start_job(commands: int, events: int, program: list[str]) -> int:
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        os.tcsetpgrp(0, os.getpid())  # SIGTTOU is still ignored here
        for number in JOB_SIGNALS:
            signal.signal(number, signal.SIG_DFL)
        os.close(commands)
        os.close(events)
        try:
            os.execv(program[0], program)
        finally:
            os._exit(127)  # never on into the shell's own code
    try:
        os.setpgid(pid, pid)
    except OSError:
        pass  # the job has made its group itself, and run its program already
    os.tcsetpgrp(0, pid)
    return pid


def obey(job: int, command: bytes) -> None:
    if job <= 0:
        return  # killpg() of 0 would signal the shell's own group
    if command == b"f":
        os.tcsetpgrp(0, job)
        os.killpg(job, signal.SIGCONT)
    elif command == b"b":
        os.killpg(job, signal.SIGCONT)
    elif command == b"k":
        os.killpg(job, signal.SIGTERM)
        os.killpg(job, signal.SIGCONT)


def end_as(status: int) -> None:
    if os.WIFSIGNALED(status):
        number = os.WTERMSIG(status)
        signal.signal(number, signal.SIG_DFL)
        os.kill(os.getpid(), number)
    os._exit(os.waitstatus_to_exitcode(status))


def serve(commands: int, events: int, job: int) -> None:
    while True:
        got, status = os.waitpid(job, os.WNOHANG | os.WUNTRACED)
        if got == job:
            if not os.WIFSTOPPED(status):
                end_as(status)
            os.tcsetpgrp(0, os.getpgrp())
            os.write(events, b"S")
        ready, _, _ = select.select([commands], [], [], 0.001)
        if not ready:
            continue
        command = os.read(commands, 1)
        if not command:  # the test has gone
            if job > 0:
                os.killpg(job, signal.SIGKILL)
            os._exit(121)
        obey(job, command)
        os.write(events, command)


def main() -> None:
    commands, events = int(sys.argv[1]), int(sys.argv[2])
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)
    for number in JOB_SIGNALS:
        signal.signal(number, signal.SIG_IGN)
    job = start_job(commands, events, sys.argv[3:])
    os.write(events, b"%d\n" % job)
    serve(commands, events, job)


if __name__ == "__main__":
    main()
