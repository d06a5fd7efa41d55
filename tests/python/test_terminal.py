import os
import select
import subprocess
import sys
import termios
import textwrap
import time

import pytest

import rodaruva
from rodaruva import TermSetup, TermSetups

MODULE_DIR = os.environ.get("VEXILO_MODULE_DIR", "")
DEADLINE = 10.0
LINE_MODE = b"\x1b[?25h\x1b[?1049l\x1b[?1003l\x1b[?1006l"

PRELUDE = """\
import os, sys
sys.path.insert(0, {module_dir!r})
import rodaruva
t = rodaruva.globals.terminal
"""


def child_source(body):
    return PRELUDE.format(module_dir=MODULE_DIR) + textwrap.dedent(body)


def run_child(body, stdin=b""):
    """Runs `body` in a fresh interpreter; returns what it wrote to standard output."""
    run = subprocess.run([sys.executable, "-c", child_source(body)], input=stdin,
                         capture_output=True, timeout=DEADLINE)
    assert run.returncode == 0, run.stderr.decode()
    return run.stdout


def test_terminal_has_no_constructor():
    with pytest.raises(TypeError):
        rodaruva.Terminal()


def test_globals_are_the_process_wide_objects():
    g = rodaruva.globals
    assert g.terminal is g.terminal
    assert g.terminal.get_renderer() is g.renderer
    assert isinstance(g.renderer, rodaruva.Renderer)
    # The capability detected at load: the tests run with TERM=xterm-256color.
    red = rodaruva.Style(rodaruva.Color(1, 2, 3), None)
    assert g.renderer.render("x", red) == "\x1b[38;5;16mx\x1b[0m"


def test_writes_reach_standard_output_only_at_flush():
    out = run_child("""
        t.write(1, 1, "x")
        t.cursor_up(0)
        t.cursor_back(12)
        t.write("\u00e9")
        os.write(1, b"|")
        t.flush()
        os.write(1, b"|")
        t.flush()
    """)
    assert out == "|\x1b[1;1Hx\x1b[12D\u00e9|".encode()


@pytest.mark.parametrize(
    "method, args",
    [("cursor_up", (-1,)), ("cursor_up", (4294967296,)), ("move_cursor", (1,)),
     ("write", (1, 1, 2)), ("cursor_down", (1.0,))],
    ids=["negative", "too large", "too few", "not text", "float"],
)
def test_arguments_that_fit_no_overload(method, args):
    with pytest.raises(TypeError):
        getattr(rodaruva.globals.terminal, method)(*args)


def test_size_is_zero_when_standard_output_is_a_file(tmp_path):
    with open(tmp_path / "out", "wb") as out:
        run = subprocess.run(
            [sys.executable, "-c", child_source("print(t.width(), t.height(), file=sys.stderr)")],
            stdout=out, stderr=subprocess.PIPE, timeout=DEADLINE)
    assert run.stderr.split() == [b"0", b"0"]


def test_read_raises_for_each_byte_of_a_multi_byte_character():
    out = run_child("""
        results = []
        for _ in range(4):
            try:
                results.append(repr(t.read()))
            except UnicodeDecodeError:
                results.append("UnicodeDecodeError")
        print(" ".join(results))
    """, stdin="\u00e9\x1b[A".encode())
    assert out.decode().split() == ["UnicodeDecodeError", "UnicodeDecodeError", "'\\x1b[A'", "''"]


def test_terminal_setups():
    presets = [n for n in vars(TermSetups) if not n.startswith("__")]
    assert presets == ["fullscreen", "fullscreen_no_mouse", "fullscreen_with_cursor", "windowed"]
    assert all(isinstance(getattr(TermSetups, n), TermSetup) for n in presets)
    TermSetup(True, False, True, False, False)
    TermSetup(input_buffering=True, input_echoing=True, show_cursor=True,
              alternate_output_buffer=False, enable_mouse_reporting=False)
    with pytest.raises(TypeError):
        TermSetup(False, False)
    assert not hasattr(TermSetups.fullscreen, "show_cursor")


def run_on_pty(body, expected):
    """Runs `body` with a pseudo-terminal as standard input and output; returns the bytes
    that reached the terminal (once `expected` many have come) and the child's stderr."""
    master, slave = os.openpty()
    proc = subprocess.Popen([sys.executable, "-c", child_source(body)], stdin=slave,
                            stdout=slave, stderr=subprocess.PIPE, start_new_session=True)
    os.close(slave)
    seen = b""
    until = time.monotonic() + DEADLINE
    try:
        while len(seen) < expected and time.monotonic() < until:
            ready, _, _ = select.select([master], [], [], 0.1)
            if ready:
                try:
                    seen += os.read(master, 1024)
                except OSError:
                    break
        _, err = proc.communicate(timeout=DEADLINE)
    finally:
        if proc.poll() is None:
            proc.kill()
        os.close(master)
    return seen, err.decode()


def test_fullscreen_then_reset_on_a_pseudo_terminal():
    body = """
        import termios
        def flags():
            lflag = termios.tcgetattr(0)[3]
            return "%d%d" % (bool(lflag & termios.ICANON), bool(lflag & termios.ECHO))
        rodaruva.TermSetups.fullscreen.configure()
        after = flags()
        rodaruva.TermSetups.fullscreen.reset()
        print(after, flags(), file=sys.stderr)
    """
    sequences = b"\x1b[?25l\x1b[?1049h\x1b[?1003h\x1b[?1006h" + LINE_MODE
    seen, err = run_on_pty(body, len(sequences))
    assert seen == sequences
    assert err.split() == ["00", "11"]


def test_default_setup_configures_line_mode():
    body = """
        import termios
        attrs = termios.tcgetattr(0)
        attrs[3] &= ~(termios.ICANON | termios.ECHO)
        termios.tcsetattr(0, termios.TCSANOW, attrs)
        rodaruva.TermSetup().configure()
        lflag = termios.tcgetattr(0)[3]
        print(bool(lflag & termios.ICANON), bool(lflag & termios.ECHO), file=sys.stderr)
    """
    seen, err = run_on_pty(body, len(LINE_MODE))
    assert seen == LINE_MODE
    assert err.split() == ["True", "True"]
