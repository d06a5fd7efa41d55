import gc
import textwrap
import weakref

import pytest

import rodaruva
from pty_screen import FULLSCREEN, LINE_MODE, PageSession, run_piped
from rodaruva import TermSetup, TermSetups


def with_terminal(body):
    """Child code with `t` the terminal."""
    return "t = rodaruva.globals.terminal\n" + textwrap.dedent(body)


def test_terminal_has_no_constructor():
    with pytest.raises(TypeError):
        rodaruva.Terminal()


def test_globals_are_the_process_wide_objects():
    g = rodaruva.globals
    # Set once at import and held by the module: a wrapper made afresh for each read would
    # die with the last reference to it.
    for name in ("terminal", "renderer"):
        read = weakref.ref(getattr(g, name))
        gc.collect()
        assert read() is getattr(g, name)
    assert g.terminal.get_renderer() is g.renderer
    assert isinstance(g.renderer, rodaruva.Renderer)
    # The capability detected at load: the tests run with TERM=xterm-256color.
    red = rodaruva.Style(rodaruva.Color(1, 2, 3), None)
    assert g.renderer.render("x", red) == "\x1b[38;5;16mx\x1b[0m"


def test_writes_reach_standard_output_only_at_flush():
    out, _ = run_piped(with_terminal("""
        t.write(1, 1, "x")
        t.cursor_up(0)
        t.cursor_back(12)
        t.write("\u00e9")
        os.write(1, b"|")
        t.flush()
        os.write(1, b"|")
        t.flush()
    """))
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
        _, reported = run_piped(with_terminal("report([t.width(), t.height()])"), stdout=out)
    assert reported == [[0, 0]]


def test_read_raises_for_each_byte_of_a_multi_byte_character():
    _, reported = run_piped(with_terminal("""
        results = []
        for _ in range(4):
            try:
                results.append(t.read())
            except UnicodeDecodeError:
                results.append("UnicodeDecodeError")
        report(results)
    """), stdin="\u00e9\x1b[A".encode())
    assert reported == [["UnicodeDecodeError", "UnicodeDecodeError", "\x1b[A", ""]]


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


def test_fullscreen_then_reset_on_a_pseudo_terminal():
    body = """
        TermSetups.fullscreen.configure()
        during = terminal_mode()
        TermSetups.fullscreen.reset()
        report(during)
    """
    with PageSession(body, cols=20, rows=5) as s:
        assert s.result() == {"icanon": False, "echo": False}
        s.assert_restored()
        assert bytes(s.transcript) == FULLSCREEN + LINE_MODE


def test_default_setup_configures_line_mode():
    body = """
        attrs = termios.tcgetattr(0)
        attrs[3] &= ~(termios.ICANON | termios.ECHO)
        termios.tcsetattr(0, termios.TCSANOW, attrs)
        TermSetup().configure()
        report(terminal_mode())
    """
    with PageSession(body, cols=20, rows=5) as s:
        assert s.result() == {"icanon": True, "echo": True}
        s.assert_restored()
        assert bytes(s.transcript) == LINE_MODE
