"""The gallery as a user meets it: walked through in a pseudo-terminal, run in tmux, and
printed into a pipe."""

import os
import shutil
import signal
import subprocess
import sys
import time

import pyte
import pytest

from pty_screen import DOWN, ENTER, ESC, MODULE_DIR, PageSession

EXAMPLES = os.path.join(os.path.dirname(__file__), "..", "..", "examples")
GALLERY = os.path.abspath(os.path.join(EXAMPLES, "gallery.py"))

WALK = f"""
sys.path.insert(0, {os.path.abspath(EXAMPLES)!r})
import gallery
gallery.gallery()
report("done")
"""


def shown(s):
    """The words on the screen, wherever the dialog wrapped them."""
    return " ".join(" ".join(s.screen.display).replace("\u2502", " ").split())


def env():
    return dict(os.environ, PYTHONPATH=MODULE_DIR)


def test_walking_two_pages_and_back():
    with PageSession(WALK) as s:
        s.wait_idle()
        assert "vexilo gallery" in s.row(2)
        assert s.row(4).startswith(" > Fancy menu")
        assert "Enter chooses, ESC goes back" in s.row(4)  # each entry names its keys
        assert "Enter or a click answers" in s.row(8)
        # The title counts the pages the menu leads to, the Quit entry aside.
        entries = [row.strip() for row in s.screen.display[3:-1] if row.strip()]
        assert entries[-1] == "Quit"
        assert f"{len(entries) - 1} pages" in s.row(2)
        s.send(DOWN, ENTER)  # the toggle menu
        assert "Editor options" in s.row(2)
        s.send(ENTER, DOWN, DOWN, ENTER, ESC)
        assert "Selected: Line numbers, Mouse support." in shown(s)
        s.send(ENTER)  # closes the info box: back in the menu, on the same entry
        assert s.row(6).startswith(" > Toggle menu")
        s.send(DOWN, DOWN, DOWN, ENTER)  # the input box
        assert "Type here" in shown(s) and "\u2026" not in shown(s)  # the title is whole
        s.send(b"A", b"d", b"a", ESC)
        assert "Hello, Ada!" in shown(s)
        s.send(ESC, ESC)
        assert s.result() == "done"


def test_without_colour_it_says_how_to_get_it_first():
    body = WALK.replace("gallery.gallery()", "report(gallery.main())").replace('report("done")', "")
    with PageSession(body, env={"TERM": "tmux-256color", "COLORTERM": ""}) as s:
        s.wait_idle()
        assert "TERM=xterm-256color make demo" in shown(s)
        # On 80 columns no line of the note reaches the edge, so none of them wrapped.
        assert all(len(row.rstrip()) < 80 for row in s.screen.display)
        s.send(ENTER)
        assert "vexilo gallery" in s.row(2)
        s.send(ESC)
        assert s.result() == 0


def test_ctrl_c_in_a_page_ends_the_gallery_once_the_page_closes():
    body = WALK.replace("gallery.gallery()", "report(gallery.main())").replace('report("done")', "")
    with PageSession(body) as s:
        s.wait_idle()
        s.send(DOWN, DOWN, DOWN, ENTER)  # the info box
        assert "About" in shown(s)
        s.proc.send_signal(signal.SIGINT)
        s.wait_idle()
        assert s.proc.poll() is None and "About" in shown(s)  # the page goes on meanwhile
        s.send(ENTER)
        assert s.result() == 1
        assert "Traceback" not in s.stderr()
        assert s.in_line_mode()


def test_samples_go_to_a_pipe():
    run = subprocess.run([sys.executable, GALLERY], capture_output=True, env=env(), timeout=60)
    assert run.returncode == 0, run.stderr
    out = run.stdout.decode()
    for piece in ("vexilo widgets", "\u256d", "\u2588", "> pears", "Lisbon", "Portugal"):
        assert piece in out
    # Printed through a terminal (which turns "\n" into CR LF), the cursor ends below the last
    # sample, where the shell's prompt will go, and no sample overwrote another.
    screen = pyte.Screen(80, 60)
    pyte.ByteStream(screen).feed(run.stdout.replace(b"\n", b"\r\n"))
    drawn = [i for i, line in enumerate(screen.display) if line.strip()]
    assert screen.cursor.y > drawn[-1] and screen.cursor.x == 0
    assert screen.display[drawn[-1]].startswith("\u2570")  # the table's bottom border
    for title in ("Box, 20 x 4:", "List, cursor on the second item:", "Table:"):
        assert any(line.startswith(title) for line in screen.display), title


@pytest.mark.skipif(shutil.which("tmux") is None, reason="tmux is not installed")
def test_gallery_in_tmux(tmp_path):
    socket = f"vexilo-gallery-{os.getpid()}"
    tmux = ["tmux", "-L", socket]
    done = tmp_path / "done"
    command = (f"TERM=xterm-256color PYTHONPATH={MODULE_DIR} {sys.executable} {GALLERY}; "
               f"echo $? > {done}.part && mv {done}.part {done}; sleep 30")
    subprocess.run(tmux + ["-f", "/dev/null", "new-session", "-d", "-s", "g", "-x", "80", "-y",
                           "24", command], check=True)
    try:
        def screen():
            return subprocess.run(tmux + ["capture-pane", "-p", "-t", "g"], capture_output=True,
                                  text=True).stdout

        def wait_for(text):
            end = time.monotonic() + 30
            while text not in screen():
                if time.monotonic() > end:
                    pytest.fail(f"tmux never showed {text!r}:\n{screen()}")
                time.sleep(0.05)

        wait_for("> Fancy menu")
        subprocess.run(tmux + ["send-keys", "-t", "g", "Enter"], check=True)
        wait_for("Commands")
        subprocess.run(tmux + ["send-keys", "-t", "g", "Escape"], check=True)
        wait_for("> Fancy menu")
        subprocess.run(tmux + ["send-keys", "-t", "g", "Escape"], check=True)
        end = time.monotonic() + 30
        while not done.exists() and time.monotonic() < end:
            time.sleep(0.05)
        assert done.read_text().strip() == "0"
    finally:
        subprocess.run(tmux + ["kill-server"], check=False)
