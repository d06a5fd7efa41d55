"""One page end to end in a real terminal emulator: tmux runs the child, and capture-pane
shows the screen as a user would see it."""

import os
import shutil
import subprocess
import sys
import time

import pytest

from pty_screen import MODULE_DIR

pytestmark = pytest.mark.skipif(shutil.which("tmux") is None, reason="tmux is not installed")

# The result is written beside its final name and renamed onto it, so the file the test waits
# for never exists half-written.
SCRIPT = """
import os, sys
sys.path.insert(0, {module_dir!r})
import rodaruva
page = rodaruva.Menu("Pick a fruit", rodaruva.strings(["apple", "banana", "cherry"]), 1)
choice = page.show()
with open({out!r} + ".part", "w") as f:
    f.write(str(choice))
os.replace({out!r} + ".part", {out!r})
"""


class Tmux:
    def __init__(self, tmp_path):
        self.socket = f"vexilo-test-{os.getpid()}"
        self.tmp = tmp_path

    def __call__(self, *args, check=True):
        return subprocess.run(["tmux", "-L", self.socket, *args], check=check,
                              capture_output=True, text=True)

    def screen(self):
        return self("capture-pane", "-p", "-t", "page").stdout.splitlines()

    def wait_for(self, predicate, what):
        end = time.monotonic() + 30
        while time.monotonic() < end:
            lines = self.screen()
            if predicate(lines):
                return lines
            time.sleep(0.05)
        pytest.fail(f"tmux never showed {what}:\n" + "\n".join(self.screen()))


@pytest.fixture
def tmux(tmp_path):
    t = Tmux(tmp_path)
    yield t
    t("kill-server", check=False)


def test_menu_in_tmux(tmux, tmp_path):
    out = tmp_path / "choice"
    script = tmp_path / "page.py"
    script.write_text(SCRIPT.format(module_dir=MODULE_DIR, out=str(out)))
    tmux("-f", "/dev/null", "new-session", "-d", "-s", "page", "-x", "80", "-y", "24",
         f"TERM=xterm-256color {sys.executable} {script}; sleep 30")
    lines = tmux.wait_for(lambda ls: any("> apple" in l for l in ls), "the first frame")
    assert lines[1].startswith(" Pick a fruit")
    assert lines[5].startswith("   banana")
    tmux("send-keys", "-t", "page", "Down")
    tmux.wait_for(lambda ls: ls[5].startswith(" > banana"), "the cursor on banana")
    tmux("send-keys", "-t", "page", "Enter")
    end = time.monotonic() + 30
    while not out.exists() and time.monotonic() < end:
        time.sleep(0.05)
    assert out.read_text() == "1"
    # Back on the primary screen: the menu is gone from view.
    tmux.wait_for(lambda ls: not any("banana" in l for l in ls), "the primary screen")
