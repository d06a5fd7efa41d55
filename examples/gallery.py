"""The vexilo gallery: every page of the library, with sample data, from one menu.

In a terminal it opens a menu of the pages; each entry says which keys its page takes, and
each page runs with realistic data and hands the terminal back to the menu when it is closed.
Quit with ESC or the last entry. Pages draw colour and styles only where the environment says
the terminal has them (COLORTERM=truecolor or 24bit, or TERM=xterm-256color); elsewhere the
gallery says so before it opens.

When standard output is not a terminal (a pipe, a file) there is nothing to interact with, so
it prints a rendered sample of the widgets instead and exits.
"""

from __future__ import annotations

import sys

import rodaruva as r

TOPICS = [
    ("Frames", "vexilo draws every frame in full into one buffer and sends it with a single "
               "write, so the terminal never shows half a frame."),
    ("Widgets", "Widgets are plain values that render themselves to ANSI strings; any program "
                "can print them where its cursor stands."),
    ("Pages", "Pages own their widgets and size them from the window on every frame."),
    ("Input", "A page reads one key or one mouse report at a time and answers it at once; "
              "keys it does not know draw nothing."),
    ("Colour", "Colours come in three capabilities: none, the 256-colour palette and 24-bit "
               "colour, chosen once from COLORTERM and TERM."),
    ("Text", "Texts are shared handles: an edit made by a page shows in the caller's own "
             "object, and a change made by the caller shows in the next frame."),
]


# Said before the gallery opens where the library will draw without colour. Its lines fit in
# 80 columns, the narrowest terminal the gallery is laid out for.
COLOUR_NOTE = ("This terminal gets no colour or styles: vexilo styles only under\n"
               "COLORTERM=truecolor (or 24bit) or TERM=xterm-256color. Without them the\n"
               "focused entries of some pages do not show. Run it as:\n"
               "  TERM=xterm-256color make demo\n")


# -- the pages -------------------------------------------------------------------------------

def fancy_menu() -> None:
    commands = [
        ("Build", "Compile the library, the module and the examples"),
        ("Test", "Run the C++ and Python test suites"),
        ("Benchmark", "Measure wrapping, rendering and key-to-frame latency"),
        ("Package", "Build a wheel of the Python module"),
        ("Install", "Install headers, libraries and the CMake package"),
        ("Clean", "Remove every build folder"),
        ("Publish", "Tag a release and upload the wheel"),
    ]
    page = r.FancyMenu("Commands", [r.Element(t, d) for t, d in commands], 1)
    if page.show() == r.SELECT:
        tell("Command", f"You chose {commands[page.cursor()][0]}.")


def toggle_menu() -> None:
    options = ["Line numbers", "Word wrap", "Mouse support", "Truecolor", "Auto save",
               "Spell check", "Show hidden files", "Soft tabs"]
    page = r.ToggleMenu("Editor options", r.strings(options), 1)
    page.show()
    chosen = [o for i, o in enumerate(options) if page.is_selected(i)]
    tell("Options", "Selected: " + (", ".join(chosen) if chosen else "nothing") + ".")


def yes_no() -> None:
    page = r.BinaryMenu("Unsaved changes", "Save the changes before closing?", "Save", "Discard")
    tell("Answer", "Saved." if page.show() else "Discarded.")


def info_box() -> None:
    r.InfoBox("About", "vexilo renders widgets to ANSI strings and runs modal pages.").show()


def input_box() -> None:
    name = r.string()
    r.InputBox("Your name?", name, "Type here").show()
    tell("Hello", f"Hello, {name}!" if len(name) else "You typed nothing.")


def input_page() -> None:
    fields = r.strings(["Name", "Email", "City", "Country", "Favourite colour", "Pet's name"])
    answers = r.strings(len(fields), "")
    r.InputPage("Sign up", fields, answers).show()
    lines = [f"{fields[i]}: {answers[i]}" for i in range(len(fields))]
    r.InfoPage("Your answers", "\n".join(lines)).show()


def info_page() -> None:
    # Every paragraph reads differently, so a scroll visibly moves the text.
    paragraphs = []
    for i in range(40):
        topic, sentence = TOPICS[i % len(TOPICS)]
        paragraphs.append(f"{i + 1}. {topic}. " + " ".join([sentence] * (1 + i % 3)))
    r.InfoPage("About vexilo", "\n\n".join(paragraphs)).show()


def text_editor() -> None:
    notes = r.string("Shopping list\n- bread\n- milk\n")
    r.TextEditor("notes.txt", notes).show()
    lines = str(notes).count("\n") + 1
    tell("Saved", f"notes.txt now has {len(notes)} bytes on {lines} lines.")


def spreadsheet() -> None:
    cities = ["Lisbon", "Oslo", "Quito", "Hanoi", "Nairobi", "Lima", "Perth", "Riga"]
    rows = [r.strings([str(i + 1), cities[i % len(cities)], f"{(i * 37) % 1000:>4} kg"])
            for i in range(300)]
    r.Spreadsheet("Deliveries", r.strings(["#", "City", "Weight"]), rows).show()


def tell(title: str, text: str) -> None:
    r.InfoBox(title, text).show()


# Each entry: its name, the keys its page takes (one line, shown in the menu), and the page.
PAGES = [
    ("Fancy menu", "\u2191/\u2193 move, Enter chooses, ESC goes back", fancy_menu),
    ("Toggle menu", "\u2191/\u2193 move, Enter ticks or unticks, ESC is done", toggle_menu),
    ("Yes/no dialog", "\u2190/\u2192 move, Enter or a click answers; no ESC", yes_no),
    ("Info box", "Enter or ESC closes", info_box),
    ("Input box", "type, DEL erases, ESC accepts", input_box),
    ("Input form", "\u2191/\u2193 pick a field, Enter edits it or stops, ESC is done",
     input_page),
    ("Info page", "\u2191/\u2193 scroll, Shift+\u2191/\u2193 by five, ESC goes back", info_page),
    ("Text editor", "type at the end, Enter new line, DEL erases, ESC keeps", text_editor),
    ("Spreadsheet", "\u2191/\u2193 move the row, ESC goes back", spreadsheet),
]


def entry(name: str, keys: str) -> str:
    return f"{name:<15}{keys}"


def gallery() -> None:
    # The menu is one of the library's pages itself, so its title counts the others.
    entries = [entry(name, keys) for name, keys, _ in PAGES] + ["Quit"]
    title = f"vexilo gallery: {len(PAGES)} pages, and this menu"
    menu = r.Menu(title, r.strings(entries), 1)
    while True:
        choice = menu.show()
        if choice < 0 or choice >= len(PAGES):
            return
        PAGES[choice][2]()


def colour_note() -> str | None:
    """What to say when the library will draw without colour, or None when it has colour."""
    if r.globals.renderer.render("x", r.Styles.bold) != "x":
        return None
    return COLOUR_NOTE


# -- samples for a pipe ----------------------------------------------------------------------

def place(block: str, rows: int) -> str:
    """A widget's rows are joined by relative moves: make room below the cursor first, so the
    block lands in the lines reserved for it even at the bottom of a terminal. A block may end
    anywhere inside itself (a table ends on its title), so the cursor comes back to the block's
    corner and goes down past it, to the first line below."""
    return "\n" * rows + r.curs_up(rows) + "\x1b7" + block + "\x1b8" + r.curs_down(rows) + "\r"


def samples() -> str:
    paint = r.Styles.bold
    out = [r.Renderer(r.ColorMode.ANSI256).render("vexilo widgets", paint), "\n\n"]
    out.append("Text, 30 x 3, centred:\n")
    text = r.Text("Widgets render to strings that any program can print.", r.Styles.none, 30, 3)
    out.append(place(text.align(1).render(), 3))
    out.append("Box, 20 x 4:\n")
    out.append(place(r.Box(20, 4, r.borders.rounded).render(), 4))
    out.append("Progress bar, 40 cells at 62%:\n")
    out.append(place(r.ProgressBar(40, 0.62, r.colors.Green, r.colors.White).render(), 1))
    out.append("List, cursor on the second item:\n")
    items = r.List(r.strings(["apples", "pears", "plums", "figs"]),
                   r.Style(r.colors.Rose, None, [r.SGR.Bold]))
    items.width(20).height(4)
    items.cursor_down()
    out.append(place(items.render(), 4))
    out.append("Table:\n")
    table = r.Table(r.strings(["City", "Country"]),
                    [r.strings(["Lisbon", "Portugal"]), r.strings(["Oslo", "Norway"]),
                     r.strings(["Quito", "Ecuador"])],
                    r.TableStyle(table_height=9))
    table.column_width(0, 12).column_width(1, 12)
    out.append(place(table.render(), 9))
    return "".join(out)


def main() -> int:
    """0 when the user quits; 1 when Ctrl-C stops it, at the prompt or in a page once that
    closes, or when the prompt finds no more input."""
    if not sys.stdout.isatty():
        sys.stdout.write(samples())
        return 0
    note = colour_note()
    if note is not None:
        sys.stdout.write(note)
        try:
            input("Press Enter to open the gallery anyway, or Ctrl-C to stop. ")
        except (EOFError, KeyboardInterrupt):
            sys.stdout.write("\n")
            return 1
    # Python takes Ctrl-C itself, so the library leaves it alone while a page shows; the
    # interrupt arrives once that page has handed the terminal back, and ends the gallery there.
    try:
        gallery()
    except KeyboardInterrupt:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
