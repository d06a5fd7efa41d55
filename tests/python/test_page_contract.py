"""What every page does, whatever it shows, run over the ten pages in a pseudo-terminal: the
first frame comes before any key, an input the page does not test draws nothing, closing it
gives the terminal back in line mode, the end of its input ends it, a window too small for it
keeps its output bounded, and its Python class has the same shape as the others'. What each
page shows and how its keys act is tested in the page's own file."""

from dataclasses import dataclass

import pytest

import rodaruva
from pty_screen import (
    ALTERNATE_SCREEN, CLEAR, DEL, DOWN, ENTER, ESC, LEFT, RIGHT, SHIFT_DOWN, STDIN_THAT_DOES_NOT_WAIT,
    TAB, UP, PageSession, press, release, run_page, run_piped, wheel_down, wheel_up,
)

F1, CTRL_UP, CTRL_DOWN = b"\x1bOP", b"\x1b[1;5A", b"\x1b[1;5B"
CLICK = press(5, 5)


@dataclass(frozen=True)
class Page:
    name: str
    setup: str  # child code that builds `page`
    answer: str  # what the caller reads after show(), whose result is `shown`
    hint: str
    show_doc: str
    ignored: tuple  # inputs the page does not test
    change: bytes | None  # an input that changes the page and keeps it open
    close: bytes  # ends the page, after `change`, without drawing
    closed: object  # the answer then
    hang_up: tuple  # (keys, answer): the keys, then the end of the input
    tiny: tuple  # (keys, answer): keys that close the page in a tiny window
    sizes: tuple = ()  # tiny windows of this page's own, besides TINY
    most_bytes: int = 8192  # all a tiny window may receive


PAGES = [
    Page(
        name="BinaryMenu",
        setup='page = BinaryMenu("Quit?", "Unsaved work is lost", "Yes", "No")',
        answer="shown",
        hint="[\u2190/\u2192] move [\u21b5] select",
        show_doc="Show the binary menu and return the selection (true for affirmative, false for "
                 "negative)",
        ignored=(LEFT, ESC, TAB),
        change=RIGHT, close=ENTER, closed=False,
        hang_up=([RIGHT], False),
        tiny=([RIGHT, ENTER], False), sizes=((15, 7), (30, 24), (80, 8)),
    ),
    Page(
        name="FancyMenu",
        setup='page = FancyMenu("Commands!!", '
              '[Element(f"title {i}", f"what {i} does") for i in range(5)], 1)',
        answer="[int(shown), page.cursor()]",
        hint="[ESC] close  [\u2191/\u2193] scroll [\u21b5] select",
        show_doc="Show the fancy menu",
        ignored=(TAB, F1, wheel_down(mods=4), wheel_down(mods=8), CLICK),
        change=DOWN, close=ENTER, closed=[2, 1],
        hang_up=([DOWN], [0, 1]),
        tiny=([DOWN, ENTER], [2, 1]), sizes=((5, 6),), most_bytes=4096,
    ),
    Page(
        name="InfoBox",
        setup='page = InfoBox("Note", "x" * 500)',
        answer="shown",
        hint="[ESC] close  [\u21b5] close",
        show_doc="Show the info box",
        ignored=(TAB, DOWN, DEL, b"q", b" ", press(42, 15), release(42, 15)),
        change=None, close=ESC, closed=None,
        hang_up=([TAB], None),
        tiny=([TAB, ESC], None), sizes=((15, 9), (60, 5), (80, 10)),
    ),
    Page(
        name="InfoPage",
        setup='page = InfoPage("About", string("\\n".join(f"line {i}" for i in range(30))))',
        answer="shown",
        hint="[ESC] close  [\u2191\u2193] navigate  [shift + \u2191\u2193] fast navigate",
        show_doc="Show the info page",
        ignored=(TAB, ENTER, LEFT, b"a", CTRL_DOWN, CLICK),
        change=DOWN, close=ESC, closed=None,
        hang_up=([DOWN], None),
        tiny=([DOWN, SHIFT_DOWN, wheel_down(), ESC], None), sizes=((3, 24),),
    ),
    Page(
        name="InputBox",
        setup='response = string("")\npage = InputBox("Name", response, "your name")',
        answer="str(response)",
        hint="[ESC] close",
        show_doc="Show the input box",
        ignored=(ENTER, TAB, LEFT, DOWN, "\u00e9".encode(), "\u20ac".encode(), b"\x01",
                 press(35, 12), release(35, 12)),
        change=b"a", close=ESC, closed="a",
        hang_up=([b"h", b"i"], "hi"),
        tiny=([b"a", b"b", DEL, b"c", ESC], "ac"), sizes=((15, 5), (80, 6)),
    ),
    Page(
        name="InputPage",
        setup='answers = strings(["", ""])\n'
              'page = InputPage("Form", strings(["a label longer than the window", "b"]), answers)',
        answer="[str(a) for a in answers]",
        hint="[ESC] close  [\u21b5] close",
        show_doc="Show the input page",
        ignored=(TAB, F1, CTRL_UP),
        change=DOWN, close=ESC, closed=["", ""],
        hang_up=([ENTER, b"k"], ["k", ""]),  # even while editing
        tiny=([DOWN, ENTER, b"z", ENTER, ESC], ["", "z"]), sizes=((12, 6),),
    ),
    Page(
        name="Menu",
        setup='page = Menu("Fruit", strings([f"entry {i}" for i in range(5)]), 1)',
        answer="[shown, page.cursor()]",
        hint="[ESC] close  [\u2191/\u2193] scroll [\u21b5] select",
        show_doc="Show the menu and return the selected element index (-1 for exit)",
        ignored=(TAB, F1, CTRL_UP, wheel_up(mods=16), CLICK),
        change=DOWN, close=ENTER, closed=[1, 1],
        hang_up=([DOWN], [-1, 1]),
        tiny=([DOWN, ENTER], [1, 1]), sizes=((3, 5),), most_bytes=4096,
    ),
    Page(
        name="Spreadsheet",
        setup='page = Spreadsheet("Sheet", strings(["A", "B", "C"]), '
              '[strings([f"r{i}c{j}" for j in range(3)]) for i in range(5)])',
        answer="shown",
        hint="[ESC] close  [\u2191/\u2193] scroll",
        show_doc="Show the spreadsheet",
        ignored=(wheel_down(), wheel_up(), ENTER, TAB, b"x", SHIFT_DOWN, RIGHT),
        change=DOWN, close=ESC, closed=None,
        hang_up=([DOWN], None),
        tiny=([DOWN, UP, ESC], None), sizes=((5, 24),), most_bytes=16384,
    ),
    Page(
        name="TextEditor",
        setup='content = string("text")\npage = TextEditor("Notes", content)',
        answer="str(content)",
        hint="[ESC] close  [\u2191/\u2193/\u2190/\u2192] reposition",
        show_doc="Show the text editor",
        ignored=(LEFT, RIGHT, TAB, F1, b"\xc3", CLICK, wheel_up(mods=16)),
        change=DEL, close=ESC, closed="tex",
        hang_up=([b"y", b"z"], "textyz"),
        tiny=([DOWN, b"!", DEL, b"?", ESC], "text?"), sizes=((4, 24),),
    ),
    Page(
        name="ToggleMenu",
        setup='page = ToggleMenu("Options", strings([f"option {i}" for i in range(3)]), 1)',
        answer="[[page.is_selected(i) for i in range(3)], page.cursor()]",
        hint="[ESC] close  [\u2191/\u2193] scroll [\u21b5] toggle",
        show_doc="Show the toggle menu",
        ignored=(TAB, F1, wheel_down(mods=4), CLICK),
        change=DOWN, close=ESC, closed=[[False, False, False], 1],
        hang_up=([DOWN], [[False, False, False], 1]),
        tiny=([ENTER, ESC], [[True, False, False], 0]), sizes=((5, 6),), most_bytes=4096,
    ),
]
NAMES = [page.name for page in PAGES]
TINY = ((1, 1), (4, 3), (80, 4))


def program(page, before=""):
    return f"{page.setup}\n{before}\nshown = page.show()\nreport({page.answer})\n"


every_page = pytest.mark.parametrize("page", PAGES, ids=NAMES)


@every_page
def test_the_first_frame_comes_before_any_key(page):
    with PageSession(program(page)) as s:
        s.wait_idle()
        assert s.frames() == 1
        assert s.transcript.find(ALTERNATE_SCREEN) < s.transcript.find(CLEAR)
        assert s.row(24).startswith(" " + page.hint)  # the hint from column 2 of the bottom row


@every_page
def test_an_input_the_page_does_not_test_draws_nothing(page):
    with PageSession(program(page)) as s:
        s.wait_idle()
        for key in page.ignored:
            assert s.send(key) == 0, key
        assert s.proc.poll() is None  # none of them closed it
        frames = 1
        if page.change is not None:
            assert s.send(page.change) > 0
            frames = 2
        assert s.frames() == frames
        s.send(page.close)
        assert s.result() == page.closed
        assert s.frames() == frames  # no frame after the input that ends the page


@every_page
def test_closing_gives_the_terminal_back_in_line_mode(page):
    with PageSession(program(page)) as s:
        s.wait_idle()
        s.send(page.close)
        s.result()
        s.assert_restored()


@every_page
def test_the_end_of_input_ends_the_page(page):
    keys, answer = page.hang_up
    with PageSession(program(page)) as s:
        s.wait_idle()
        s.send(*keys)
        s.close_input()
        assert s.result() == answer


@pytest.mark.parametrize("closed, keys, answer", [((0,), b"", -1), ((1,), DOWN + ENTER, 1),
                                                  ((0, 1), b"", -1)],
                         ids=["input", "output", "both"])
def test_a_program_started_with_a_standard_descriptor_closed(closed, keys, answer):
    # As daemons and job runners start programs: a closed input is the end of the input, at
    # once, and a closed output draws nothing while the keys still act.
    body = 'report(Menu("Fruit", strings(["apple", "pear"]), 1).show())'
    assert run_piped(body, stdin=keys, closed=closed)[1] == [answer]


@pytest.mark.parametrize(
    "page, setting",
    [pytest.param(page, setting, id=f"{page.name}-{setting}")
     for page in PAGES for setting in STDIN_THAT_DOES_NOT_WAIT],
)
def test_a_read_that_does_not_wait_is_not_the_end_of_input(page, setting):
    # The keys come only once the page has drawn, so its first read finds nothing waiting.
    with PageSession(program(page, before=STDIN_THAT_DOES_NOT_WAIT[setting])) as s:
        s.wait_frames(1)
        if page.change is not None:
            s.write(page.change)
            s.wait_frames(2)
        s.write(page.close)
        assert s.result() == page.closed


@pytest.mark.parametrize(
    "page, cols, rows",
    [pytest.param(page, cols, rows, id=f"{page.name}-{cols}x{rows}")
     for page in PAGES for cols, rows in TINY + page.sizes],
)
def test_tiny_windows_stay_bounded_and_answer_keys(page, cols, rows):
    keys, answer = page.tiny
    s, got = run_page(program(page), keys, cols=cols, rows=rows)
    assert got == answer
    assert len(s.transcript) < page.most_bytes


@every_page
def test_the_class_stands_alone_and_documents_show(page):
    cls = getattr(rodaruva, page.name)
    assert not issubclass(cls, rodaruva.Interface)
    assert cls.show.__doc__.strip().endswith(page.show_doc)


def test_interface_cannot_be_built_and_its_states_are_exported():
    with pytest.raises(TypeError):
        rodaruva.Interface()
    assert rodaruva.SELECT is rodaruva.InterfaceState.SELECT
    assert int(rodaruva.CONTINUE) == 1


S, T, E = rodaruva.strings, rodaruva.string, rodaruva.Element


@pytest.mark.parametrize(
    "build",
    [
        lambda: rodaruva.BinaryMenu(title="t", text=T("m"), affirmative=b"y",
                                    negative=bytearray(b"n")),
        lambda: rodaruva.FancyMenu(title="t", rows=[E("a", "b")], line_seperation=0),
        lambda: rodaruva.InfoBox(title=b"t", content=T("c")),
        lambda: rodaruva.InfoPage(title="t", content=T("c")),
        lambda: rodaruva.InfoPage(b"t", bytearray(b"c")),
        lambda: rodaruva.InputBox(field="f", response=T(), placeholder=b"p"),
        lambda: rodaruva.InputPage(title=T("t"), fields=S(), responses=S(), line_seperation=2),
        lambda: rodaruva.Menu(title="t", elements=S(), line_seperation=0),
        lambda: rodaruva.Spreadsheet(title=T("t"), cols=S(["A"]), data=(S(["x"]), S(["y"]))),
        lambda: rodaruva.TextEditor(title="t", content=T("c")),
        lambda: rodaruva.TextEditor(b"t", bytearray(b"c")),
        lambda: rodaruva.ToggleMenu(title="t", elements=S(), line_seperation=0),
    ],
    ids=["BinaryMenu", "FancyMenu", "InfoBox", "InfoPage", "InfoPage-bytes", "InputBox",
         "InputPage", "Menu", "Spreadsheet", "TextEditor", "TextEditor-bytes", "ToggleMenu"],
)
def test_arguments_by_name_and_texts_as_bytes(build):
    build()


@pytest.mark.parametrize(
    "build",
    [
        lambda: rodaruva.BinaryMenu("t", None, "y", "n"),
        lambda: rodaruva.BinaryMenu("t", 3, "y", "n"),
        lambda: rodaruva.BinaryMenu("t", "m", "y"),
        lambda: rodaruva.FancyMenu("t", ["not an element"]),
        lambda: rodaruva.InfoBox("t", None),
        lambda: rodaruva.InfoBox("t"),
        lambda: rodaruva.InfoPage(None, "c"),
        lambda: rodaruva.InfoPage("t", 3),
        lambda: rodaruva.InfoPage("t"),
        lambda: rodaruva.InputBox("f", None, "p"),
        lambda: rodaruva.InputBox("f", "r"),
        lambda: rodaruva.InputPage("t", ["a"], S([""])),
        lambda: rodaruva.InputPage("t", S(), S(), -1),
        lambda: rodaruva.Menu("t", ["a", "b"]),
        lambda: rodaruva.Menu("t", S(), -1),
        lambda: rodaruva.Spreadsheet("t", ["A"], [S(["x"])]),
        lambda: rodaruva.Spreadsheet("t", S(["A"]), [["x"]]),
        lambda: rodaruva.TextEditor(None, "c"),
        lambda: rodaruva.TextEditor("t", 3),
        lambda: rodaruva.TextEditor("t"),
    ],
    ids=["BinaryMenu-None", "BinaryMenu-int", "BinaryMenu-too few", "FancyMenu-str rows",
         "InfoBox-None", "InfoBox-too few", "InfoPage-None", "InfoPage-int", "InfoPage-too few",
         "InputBox-None", "InputBox-too few", "InputPage-list", "InputPage-negative",
         "Menu-list", "Menu-negative", "Spreadsheet-list of cols", "Spreadsheet-lists of rows",
         "TextEditor-None", "TextEditor-int", "TextEditor-too few"],
)
def test_arguments_that_match_no_overload(build):
    with pytest.raises(TypeError):
        build()
