"""The vexilo gallery: every page of the library, with sample data, from one menu.

In a terminal it opens a menu of the pages; each one runs with realistic data and hands the
terminal back to the menu when it is closed. Quit with ESC or the last entry.

When standard output is not a terminal (a pipe, a file) there is nothing to interact with, so
it prints a rendered sample of the widgets instead and exits.
"""

from __future__ import annotations

import sys

import rodaruva as r

LOREM = (
    "vexilo draws every frame in full into one buffer and sends it with a single write, so the "
    "terminal never shows half a frame. Widgets are plain values that render themselves to ANSI "
    "strings; pages own their widgets, size them from the window on every frame, and read one "
    "key or mouse report at a time.\n\n"
)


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
    r.InputBox("What is your name?", name, "Type here").show()
    tell("Hello", f"Hello, {name}!" if len(name) else "You typed nothing.")


def input_page() -> None:
    fields = r.strings(["Name", "Email", "City", "Country", "Favourite colour", "Pet's name"])
    answers = r.strings(len(fields), "")
    r.InputPage("Sign up", fields, answers).show()
    lines = [f"{fields[i]}: {answers[i]}" for i in range(len(fields))]
    tell("Your answers", "  ".join(lines))


def info_page() -> None:
    text = "".join(f"Paragraph {i + 1}. {LOREM}" for i in range(40))
    r.InfoPage("About vexilo", text).show()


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


PAGES = [
    ("Fancy menu", fancy_menu),
    ("Toggle menu", toggle_menu),
    ("Yes/no dialog", yes_no),
    ("Info box", info_box),
    ("Input box", input_box),
    ("Input form", input_page),
    ("Info page", info_page),
    ("Text editor", text_editor),
    ("Spreadsheet", spreadsheet),
]


def gallery() -> None:
    menu = r.Menu("vexilo gallery", r.strings([name for name, _ in PAGES] + ["Quit"]), 1)
    while True:
        choice = menu.show()
        if choice < 0 or choice >= len(PAGES):
            return
        PAGES[choice][1]()


# -- samples for a pipe ----------------------------------------------------------------------

def place(block: str, rows: int) -> str:
    """A widget's rows are joined by relative moves: make room below the cursor first, so the
    block lands in the lines reserved for it even at the bottom of a terminal."""
    return "\n" * rows + r.curs_up(rows) + block + "\n"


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
    if not sys.stdout.isatty():
        sys.stdout.write(samples())
        return 0
    gallery()
    return 0


if __name__ == "__main__":
    sys.exit(main())
