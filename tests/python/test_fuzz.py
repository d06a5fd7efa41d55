"""Random operations over live objects and the views into them, for a fixed list of seeds.

Each step makes an object, takes a view, changes what a view points into (assigns, clears or
shrinks a text, rebinds an element or a field), builds a widget over the shared texts, moves its
cursor or renders it, or offers an object made by __new__ alone where a live one goes. Under
the sanitizers a reach into freed memory stops the run; in every build each operation's result
is checked against what it promises. On a failure the note names the seed and the last steps,
so the run can be replayed."""

import gc
import random

import pytest

import rodaruva as r

SEEDS = range(24)
STEPS = 600

TEXTS = ["", "a", "hello world", "\u00e9t\u00e9", "\u65e5\u672c\u8a9e", "\x1b[1mbold\x1b[0m",
         "x" * 40, "two\nlines", "tab\tstop", "  spaced  out  "]
COUNTS = [0, 1, 2, 3, 7, 4294967295]
SIZES = [0, 1, 2, 3, 5, 12, 30]

# What rendering may raise by contract: a row shorter than the table's columns, and a cut that
# leaves a multi-byte character half drawn.
RENDER_ERRORS = (IndexError, UnicodeDecodeError)


class Run:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.trail = []
        self.texts = [r.string("seed")]  # owners and views, mixed
        self.lists = [r.strings(["a", "b"])]
        self.rows, self.columns, self.elements, self.styles = [], [], [], []
        self.maps, self.mice, self.iterators, self.colors = [], [], [], []
        self.widgets = []
        self.bare = []  # made by __new__ alone

    # -- choosing ---------------------------------------------------------------------
    def text(self):
        t = self.rng.choice(TEXTS)
        return t[: self.rng.randrange(len(t) + 1)] if self.rng.random() < 0.3 else t

    def some(self, pool):
        """Half of the time one of the newest, so that a view and the change under it meet."""
        if not pool:
            return None
        return self.rng.choice(pool[-3:] if self.rng.random() < 0.5 else pool)

    def a_string(self):
        """A `string` object, or a str, for a parameter that takes either."""
        return self.some(self.texts) if self.rng.random() < 0.7 else self.text()

    def size(self):
        return self.rng.choice(SIZES)

    # -- making -----------------------------------------------------------------------
    def make_text(self):
        self.texts.append(r.string(self.text()))

    def make_list(self):
        if self.rng.random() < 0.8:
            self.lists.append(r.strings([self.text() for _ in range(self.rng.randrange(5))]))
        else:
            self.lists.append(r.strings(self.rng.randrange(4), self.text()))

    def make_parts(self):
        # A row over a list of its own is the list's last holder: rebinding its cells frees it.
        own = r.strings([self.text() for _ in range(self.rng.randrange(1, 4))])
        self.rows.append(r.Row(own if self.rng.random() < 0.5 else self.some(self.lists)))
        self.columns.append(r.Column(self.a_string(), self.size()))
        self.elements.append(r.Element(self.a_string(), self.a_string()))
        self.styles.append(r.TableStyle(self.size(), self.rng.randrange(3), self.rng.randrange(3)))
        self.maps.append(r.StyleMap({"plain": r.Style(), "red": r.Style(r.Color(9), None)}))
        self.mice.append(r.MouseInteraction(f"\x1b[<{self.rng.choice([0, 4, 64])};3;4M"))

    # -- views ------------------------------------------------------------------------
    def view_element(self):
        lst = self.some(self.lists)
        if not len(lst):
            return
        i = self.rng.randrange(-len(lst), len(lst))
        view = lst[i] if self.rng.random() < 0.5 else lst.at(i % len(lst))
        assert lst[i] is view  # the same inner object, while its view lives
        self.texts.append(view)

    def view_fields(self):
        if self.rows:
            row = self.some(self.rows)
            cells = row.cells
            assert row.cells is cells
            self.lists.append(cells)
        if self.columns:
            self.texts.append(self.some(self.columns).title)
        if self.elements:
            element = self.some(self.elements)
            self.texts.append(element.title if self.rng.random() < 0.5 else element.description)
        if self.maps:
            style = self.some(self.maps).at(self.rng.choice(["plain", "red", "new"]))
            self.colors.append((style, style.Foreground()))

    def view_iterator(self):
        self.iterators.append(iter(self.some(self.lists)))

    def step_iterator(self):
        it = self.some(self.iterators)
        if it is None:
            return
        try:
            self.texts.append(next(it))
        except StopIteration:
            self.iterators.remove(it)

    # -- changing what views point into -----------------------------------------------
    def assign(self):
        t, x = self.some(self.texts), self.text()
        assert t.assign(x) is t
        assert t == x and len(t) == len(x.encode())

    def rebind(self):
        t, other = self.some(self.texts), self.some(self.texts)
        t.assign(other)
        assert str(t) == str(other)

    def set_item(self):
        lst = self.some(self.lists)
        if not len(lst):
            return
        i, x = self.rng.randrange(len(lst)), self.text()
        if self.rng.random() < 0.5:
            lst[i] = x
        else:
            lst.at(i).assign(r.string(x))
        assert lst[i] == x

    def set_fields(self):
        if self.rows:
            row, lst = self.some(self.rows), self.some(self.lists)
            row.cells = lst
            assert [str(s) for s in row.cells] == [str(s) for s in lst]
        if self.columns:
            column, title = self.some(self.columns), self.a_string()
            column.title = title
            column.width = self.size()
            assert column.title == str(title)
        if self.elements:
            element, title = self.some(self.elements), self.a_string()
            element.title = title
            assert element.title == str(title)
        if self.styles:
            style = self.some(self.styles)
            style.cursor_style = self.rng.choice([r.Style(), r.Styles.bold,
                                                  r.Style(r.Color(1), r.Color(2))])
            style.border = self.rng.choice([r.borders.square, r.borders.rounded])
            style.table_height = self.size()
        if self.mice:
            mods = self.some(self.mice).modifiers
            mods.shift = not mods.shift

    # -- objects whose __init__ never ran ----------------------------------------------
    def make_bare(self):
        kind = self.rng.choice([r.string, r.strings])
        self.bare.append(kind.__new__(kind))

    def offer_bare(self):
        """A bare object where a live one goes: refused, and what it was offered to is as it
        was."""
        obj = self.some(self.bare)
        if obj is None:
            return
        if isinstance(obj, r.string):
            t = self.some(self.texts)
            state = lambda: str(t)
            offers = [lambda: t.assign(obj), lambda: r.Text(obj), lambda: t == obj]
        else:
            row = self.some(self.rows) or r.Row(self.some(self.lists))
            state = lambda: [str(s) for s in row.cells]
            offers = [lambda: setattr(row, "cells", obj), lambda: r.List(obj), lambda: len(obj),
                      lambda: r.Table(row.cells, [row.cells, obj])]
        before = state()
        with pytest.raises(TypeError, match="never initialised"):
            self.rng.choice(offers)()
        assert state() == before

    def build_bare(self):
        """A bare object built after all, by __init__: from then on like any other."""
        if not self.bare:
            return
        obj = self.bare.pop(self.rng.randrange(len(self.bare)))
        if isinstance(obj, r.string):
            obj.__init__(self.text())
            self.texts.append(obj)
        else:
            obj.__init__([self.text() for _ in range(self.rng.randrange(3))])
            self.lists.append(obj)

    def drop(self):
        pools = [p for p in (self.texts, self.lists, self.rows, self.columns, self.elements,
                             self.iterators, self.widgets, self.colors, self.bare) if len(p) > 1]
        if pools:
            pool = self.rng.choice(pools)
            del pool[self.rng.randrange(len(pool))]
        if self.rng.random() < 0.2:
            gc.collect()

    def read_colors(self):
        if self.colors:
            style, color = self.some(self.colors)
            assert color == style.Foreground()

    # -- widgets ----------------------------------------------------------------------
    def make_widget(self):
        w, h, lst = self.size(), self.size(), self.some(self.lists)
        kind = self.rng.randrange(9)
        if kind == 0:
            widget = r.Text(self.a_string(), r.Style(), w, h)
        elif kind == 1:
            pad = r.Padding(*(self.rng.randrange(3) for _ in range(4)))
            widget = r.PaddedText(self.a_string(), r.Styles.bold, pad).size(w, h)
        elif kind == 2:
            widget = r.Pager(self.a_string(), r.Style(), w, h)
        elif kind == 3:
            widget = r.Input(self.a_string(), self.a_string()).size(w, h)
            self.texts.append(widget.get_value())
        elif kind == 4:
            widget = r.Button(self.a_string()).width(w)
        elif kind == 5:
            widget = r.List(lst).width(w).height(h).line_seperation(self.rng.randrange(3))
        elif kind == 6:
            widget = r.ToggleList(lst).width(w).height(h)
        elif kind == 7:
            widget = r.FancyList(self.rng.sample(self.elements, min(3, len(self.elements))))
            widget.width(w).height(h)
        else:
            widget = self.make_table()
        self.widgets.append(widget)

    def make_table(self):
        style = self.some(self.styles) or r.TableStyle(self.size())
        if self.rng.random() < 0.5 and self.columns:
            columns = self.rng.sample(self.columns, min(3, len(self.columns)))
            return r.Table(columns, self.rng.sample(self.rows, min(4, len(self.rows))), style)
        rows = [self.some(self.lists) for _ in range(self.rng.randrange(4))]
        return r.Table(self.some(self.lists), rows, style)

    def use_widget(self):
        widget = self.some(self.widgets)
        if widget is None:
            return
        if hasattr(widget, "cursor_down"):
            count = self.rng.choice(COUNTS)
            (widget.cursor_down if self.rng.random() < 0.5 else widget.cursor_up)(count)
            assert widget.get_cursor() >= 0
        if isinstance(widget, r.ToggleList):
            widget.toggle()
            with pytest.raises(IndexError):
                widget.getSelection(-1)
        if isinstance(widget, r.Table) and widget.colCount():
            widget.column_width(self.rng.randrange(widget.colCount()), self.size())
        if isinstance(widget, r.Input) and self.rng.random() < 0.3:
            widget.value(self.a_string())
            self.texts.append(widget.get_value())

    def render(self):
        widget = self.some(self.widgets)
        if widget is None:
            return
        try:
            out = widget.render()
        except RENDER_ERRORS:
            return
        assert isinstance(out, str) and len(out) < 100_000

    OPERATIONS = [make_text, make_list, make_parts, view_element, view_fields, view_iterator,
                  step_iterator, step_iterator, assign, assign, rebind, set_item, set_fields,
                  set_fields, drop, read_colors, make_widget, use_widget, use_widget, render,
                  render, make_bare, offer_bare, offer_bare, build_bare]

    def step(self):
        operation = self.rng.choice(self.OPERATIONS)
        self.trail.append(operation.__name__)
        operation(self)


@pytest.mark.parametrize("seed", SEEDS)
def test_random_operations_over_live_objects_and_views(seed):
    run = Run(seed)
    try:
        for _ in range(STEPS):
            run.step()
    except Exception as failure:
        failure.add_note(f"seed {seed}, last steps: {', '.join(run.trail[-12:])}")
        raise
