"""Objects whose __init__ never ran: `cls.__new__(cls)` alone, or an __init__ that raised.

Such an object holds no C++ object. Every use of it raises TypeError: each method, property
and operator called on it, and each call it is passed to. The classes are taken from the
module itself, so a class added later joins the table, and fails until it has a row there."""

import copy
import pickle
import types

import pytest

import rodaruva as r

REFUSED = "never initialised"

# Ways to build an object, not uses of one.
BUILDERS = {"__init__", "__new__", "__setstate__", "_pybind11_conduit_v1_"}


def module_classes(module):
    for value in vars(module).values():
        if isinstance(value, type):
            yield value
        elif isinstance(value, types.ModuleType) and value.__name__.startswith(r.__name__ + "."):
            yield from module_classes(value)


# The iterator over a `strings` is a class of its own, reachable through any list.
CLASSES = sorted([*module_classes(r), type(iter(r.strings()))], key=lambda cls: cls.__name__)


def enumeration(member):
    return {"__init__": (int(member),), "__eq__": (member,), "__ne__": (member,)}


def list_like(items):
    style = r.Style(r.Color(1), None)
    return {"__init__": [(items,), (items, style, style)], "focus_style": (style,),
            "blur_style": (style,), "width": (6,), "height": (3,), "line_seperation": (1,),
            "cursor_up": (1,), "cursor_down": (1,)}


def text_like(init):
    return {"__init__": init, "style": (r.Styles.bold,), "align": (1,), "width": (5,),
            "height": (2,), "size": (5, 2)}


def calls():
    """Each class's calls that take arguments, its constructor's under "__init__": the values a
    working program passes, fresh for each test. A tuple is one call, a list several (one per
    overload, where they take other things). Members left out take none."""
    style, border, color = r.Style(r.Color(1), r.Color(2)), r.borders.rounded, r.Color(3)
    text, texts = r.string("title"), r.strings(["a", "b"])
    mods, event, button = r.ModifierKey(True), r.EventType.ButtonPress, r.MouseButton.Left
    columns, rows = [r.Column(text, 3), r.Column("b")], [r.Row(texts), r.Row(r.strings(["c"]))]
    element = r.Element("name", "what it is")
    return {
        "Area": {"__init__": (3, 2, style, "x")},
        "BinaryMenu": {"__init__": (text, "body", "yes", "no")},
        "Border": {"__init__": [(), tuple("abcdefghijklm")]},
        "Box": {"__init__": [(3, 3, border), (3, 3, border, style)], "resize": (4, 2)},
        "Button": {"__init__": [(text,), ("ok", style, style)], "focus_style": (style,),
                   "blur_style": (style,), "width": (6,)},
        "Color": {"__init__": [(7,), (1, 2, 3)], "__eq__": (color,)},
        "ColorMode": enumeration(r.ColorMode.TRUECOLOR),
        "Column": {"__init__": [(text,), ("b", 4)]},
        "Element": {"__init__": (text, "description")},
        "EventType": enumeration(event),
        "FancyList": list_like([element, r.Element(text, text)]),
        "FancyMenu": {"__init__": (text, [element], 1)},
        "HorizontalLine": {"__init__": (4, border)},
        "InfoBox": {"__init__": (text, "content")},
        "InfoPage": {"__init__": (text, "content")},
        "Input": {"__init__": [(), (text, "hint", style, style)], "value": (text,),
                  "placeholder": ("hint",), "value_style": (style,),
                  "placeholder_style": (style,), "width": (5,), "height": (1,), "size": (5, 1)},
        "InputBox": {"__init__": (text, "response", "hint")},
        "InputPage": {"__init__": (text, texts, r.strings(["x", "y"]), 0)},
        "Interface": {},
        "InterfaceState": enumeration(r.InterfaceState.SELECT),
        "List": list_like(texts),
        "Menu": {"__init__": (text, texts, 1)},
        "ModifierKey": {"__init__": [(), (True, False, True)], "__eq__": (mods,)},
        "MouseButton": enumeration(button),
        "MouseInteraction": {"__init__": ("\x1b[<0;10;5M",),
                             "match": [(event, button, mods), (1, 20, 1, 20, event, button, mods)]},
        "PaddedText": text_like([(text,), (text, style, r.Padding(1, 1, 0, 0))]),
        "Padding": {"__init__": [(), (1, 2, 3, 4)]},
        "Pager": text_like([(text,), (text, style, 5, 2)]) | {"cursor_up": (1,),
                                                              "cursor_down": (1,)},
        "ProgressBar": {"__init__": (10, 0.5, color, r.Color(4))},
        "Renderer": {"__init__": (r.ColorMode.TRUECOLOR,), "render": ("text", style)},
        "Row": {"__init__": (texts,)},
        "SGR": enumeration(r.SGR.Bold),
        "Spreadsheet": {"__init__": (text, texts, [texts, r.strings(["c", "d"])])},
        "Style": {"__init__": [(), (color, None), (color, r.Color(4), [r.SGR.Bold])],
                  "__eq__": (style,), "__ne__": (style,)},
        "StyleMap": {"__init__": ({"plain": style, "bold": r.Styles.bold},), "at": ("plain",)},
        "Table": {"__init__": [(columns, rows, r.TableStyle()), (texts, [texts], r.TableStyle())],
                  "column_width": (0, 4), "table_height": (3,), "cell_height": (1,),
                  "line_seperation": (1,), "cursor_up": (1,), "cursor_down": (1,)},
        "TableStyle": {"__init__": [(), (4, 1, 0, style, border)]},
        "TermSetup": {"__init__": [(), (True, True, True, False, False)]},
        "Terminal": {"write": [("text",), (1, 1, "text")], "move_cursor": (1, 1),
                     "cursor_up": (1,), "cursor_down": (1,), "cursor_forward": (1,),
                     "cursor_back": (1,)},
        "Text": text_like([(text,), (text, style, 5, 2)]),
        "TextEditor": {"__init__": (text, "content")},
        "ToggleList": list_like(texts) | {"getSelection": (0,)},
        "ToggleMenu": {"__init__": (text, texts, 1), "is_selected": (0,)},
        "VerticalLine": {"__init__": (3, border)},
        "iterator": {},
        "string": {"__init__": [(), (text,), ("text",)],
                   "assign": [("other",), (r.string("other"),)], "__eq__": [(text,), ("title",)],
                   "__lt__": (text,)},
        "strings": {"__init__": [(), (texts,), (["a", "b"],), (("a", "b"),), (2, "x")],
                    "at": (1,), "__getitem__": (-1,), "__setitem__": (0, "z")},
    }


def overloads(args):
    return args if isinstance(args, list) else [args]


def made(cls, table):
    """A properly built object of `cls`, or None for the one class Python never receives."""
    if cls is r.Terminal:
        return r.globals.terminal
    if cls.__name__ == "iterator":
        return iter(r.strings(["a", "b"]))
    if "__init__" not in table:
        return None
    return cls(*overloads(table["__init__"])[-1])


def uses(cls, table, model):
    """(name, use) for each method, operator and property of `cls`: a function of the object
    that calls it as a program would. A setter is given what the getter of `model` returns."""
    for name, attr in vars(cls).items():
        if name in BUILDERS or (name.startswith("__") and isinstance(attr, property)):
            continue  # class-level attributes of an enumeration, not uses of an object
        if isinstance(attr, property):
            yield name, lambda obj, name=name: getattr(obj, name)
            if attr.fset is not None:
                value = getattr(model, name)
                yield name + "=", lambda obj, name=name, value=value: setattr(obj, name, value)
        elif callable(attr) and not isinstance(attr, cls):
            for args in overloads(table.get(name, ())):
                yield name, lambda obj, name=name, args=args: getattr(obj, name)(*args)


def bare(cls):
    return cls.__new__(cls)


def expect_refused(what, call):
    try:
        call()
    except TypeError as refusal:
        assert REFUSED in str(refusal), f"{what}: {refusal}"
    else:
        pytest.fail(f"{what} took an object that was never initialised")


@pytest.mark.parametrize("cls", CLASSES, ids=[cls.__name__ for cls in CLASSES])
def test_every_use_of_a_bare_object_raises_type_error(cls):
    table = calls()[cls.__name__]
    for name, use in uses(cls, table, made(cls, table)):
        expect_refused(f"{cls.__name__}.{name}", lambda: use(bare(cls)))


def is_bound(value):
    return type(value) in CLASSES


def with_bare(value):
    """`value` with a bare object of the same class in its place, or in place of the first
    bound element of a list or the first value of a dict; None when nothing in it is bound."""
    if is_bound(value):
        return bare(type(value))
    if isinstance(value, list) and value and is_bound(value[0]):
        return [bare(type(value[0])), *value[1:]]
    if isinstance(value, dict) and value and is_bound(first := next(iter(value.values()))):
        return {**value, next(iter(value)): bare(type(first))}
    return None


def argument_cases():
    """(class, member, overload, position) of each argument in the table that is, or holds, an
    object of a bound class; a setter given such an object has position -1."""
    table = calls()
    for cls in CLASSES:
        own = table[cls.__name__]
        for name, args in own.items():
            for i, call in enumerate(overloads(args)):
                for position, value in enumerate(call):
                    if with_bare(value) is not None:
                        yield cls, name, i, position
        model = made(cls, own)
        for name, attr in vars(cls).items():
            if isinstance(attr, property) and attr.fset is not None:
                if with_bare(getattr(model, name)) is not None:
                    yield cls, name, 0, -1


ARGUMENT_CASES = list(argument_cases())


@pytest.mark.parametrize("cls, name, overload, position", ARGUMENT_CASES,
                         ids=[f"{c.__name__}.{n}:{o}:{p}" for c, n, o, p in ARGUMENT_CASES])
def test_a_bare_object_is_refused_as_an_argument(cls, name, overload, position):
    table = calls()[cls.__name__]
    target = made(cls, table)
    if position < 0:
        before = getattr(target, name)
        expect_refused(f"{cls.__name__}.{name} =",
                       lambda: setattr(target, name, with_bare(getattr(target, name))))
        assert getattr(target, name) == before
        return
    args = list(overloads(table[name])[overload])
    args[position] = with_bare(args[position])
    call = (lambda: cls(*args)) if name == "__init__" else (lambda: getattr(target, name)(*args))
    expect_refused(f"{cls.__name__}.{name} argument {position}", call)


# What a made object cannot be asked here: these take over the terminal the tests run in.
TERMINAL_USES = {"show", "configure", "reset"}


@pytest.mark.parametrize("cls", CLASSES, ids=[cls.__name__ for cls in CLASSES])
def test_the_same_calls_work_on_a_built_object(cls):
    """The table's calls are plausible: on a built object each works, whether it was built by
    calling the class or, as a program may, by __new__ and then __init__; the two render alike."""
    table = calls()[cls.__name__]
    model = made(cls, table)
    if model is None:
        pytest.skip("no Python object holds one")
    if cls is r.Terminal:
        pytest.skip("the terminal the tests run in is left alone")
    objects = [model]
    if "__init__" in table:
        late = bare(cls)
        late.__init__(*overloads(table["__init__"])[-1])
        objects.append(late)
        if "render" in vars(cls):
            args = overloads(table.get("render", ()))[0]
            assert late.render(*args) == model.render(*args)
    for obj in objects:
        for name, use in uses(cls, table, model):
            if name not in TERMINAL_USES:
                use(obj)


def test_an_init_that_raised_leaves_the_object_refused():
    box = bare(r.Box)
    with pytest.raises(TypeError, match="incompatible constructor arguments"):
        box.__init__("three", 3, r.borders.square)
    expect_refused("Box.render", box.render)
    box.__init__(3, 3, r.borders.square)
    assert box.render() == r.Box(3, 3, r.borders.square).render()


# The ways Python itself reaches a method: slots, reflected operands, protocols.
OPERATIONS = [
    ("string len", r.string, len), ("string str", r.string, str),
    ("string ==", r.string, lambda s: s == "a"),
    ("string == reflected", r.string, lambda s: r.string("a") == s),
    ("string < reflected", r.string, lambda s: r.string("a") < s),
    ("string copy", r.string, r.string),
    ("strings getitem", r.strings, lambda l: l[0]),
    ("strings setitem", r.strings, lambda l: l.__setitem__(0, "x")),
    ("strings iter", r.strings, iter), ("strings list", r.strings, list),
    ("strings nested", r.strings, lambda l: r.Table(r.strings(["a"]), [l])),
    ("enum int", r.ColorMode, int), ("enum hash", r.ColorMode, hash),
    ("enum repr", r.ColorMode, repr), ("enum ==", r.ColorMode, lambda e: e == r.ASCII),
    ("enum == reflected", r.ColorMode, lambda e: r.ASCII == e),
    ("enum index", r.ColorMode, lambda e: [0, 1][e]), ("enum pickle", r.ColorMode, pickle.dumps),
    ("Color == reflected", r.Color, lambda c: r.Color(1) == c),
    ("Style optional", r.Color, lambda c: r.Style(c, None)),
    ("Style list", r.SGR, lambda s: r.Style(None, None, [r.SGR.Bold, s])),
]


@pytest.mark.parametrize("cls, operation", [case[1:] for case in OPERATIONS],
                         ids=[case[0] for case in OPERATIONS])
def test_operators_and_protocols_refuse_a_bare_object(cls, operation):
    expect_refused(cls.__name__, lambda: operation(bare(cls)))


def test_next_on_a_bare_iterator():
    kind = type(iter(r.strings(["a"])))
    expect_refused("iterator", lambda: next(bare(kind)))
    expect_refused("iterator", lambda: iter(bare(kind)))


def test_an_enumeration_is_still_pickled_and_copied():
    for member in (r.ColorMode.TRUECOLOR, r.SGR.Bold, r.EventType.Move):
        assert pickle.loads(pickle.dumps(member)) == member
        assert copy.copy(member) == member and copy.deepcopy(member) == member
    restored = bare(r.MouseButton)
    restored.__setstate__(int(r.MouseButton.Right))
    assert restored == r.MouseButton.Right and restored.name == "Right"


def test_other_objects_still_refuse_to_be_pickled():
    for obj in (r.Border(), r.Style(), r.string("a"), r.Box(2, 2, r.borders.square)):
        with pytest.raises(TypeError, match="cannot pickle"):
            pickle.dumps(obj)
        with pytest.raises(TypeError, match="cannot pickle"):
            copy.copy(obj)


class FramedBox(r.Box):
    def __init__(self, side):
        super().__init__(side, side, r.borders.rounded)


class ForgetfulBox(r.Box):
    def __init__(self):
        pass


class DottedBorder(r.Border):
    pass


def test_python_subclasses():
    assert FramedBox(3).render() == r.Box(3, 3, r.borders.rounded).render()
    assert r.Box(2, 2, DottedBorder()).render() == r.Box(2, 2, r.Border()).render()
    expect_refused("FramedBox.render", bare(FramedBox).render)
    expect_refused("Box taking a DottedBorder", lambda: r.Box(2, 2, bare(DottedBorder)))
    with pytest.raises(TypeError, match=r"Box.__init__\(\) must be called"):
        ForgetfulBox()
