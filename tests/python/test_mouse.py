import gc

import pytest

import rodaruva
from rodaruva import EventType, ModifierKey, Modifiers, MouseButton, MouseInteraction

NONE_BUTTON = MouseButton(0)


@pytest.mark.parametrize(
    "text, col, row, event, button, mods",
    [
        ("\x1b[<0;10;5M", 10, 5, EventType.ButtonPress, MouseButton.Left, (False, False, False)),
        ("\x1b[<0;10;5m", 10, 5, EventType.ButtonRelease, MouseButton.Left, (False, False, False)),
        ("\x1b[<35;4;4M", 4, 4, EventType.Move, NONE_BUTTON, (False, False, False)),
        ("\x1b[<65;3;3M", 3, 3, EventType.ScrollDown, NONE_BUTTON, (False, False, False)),
        ("\x1b[<28;2;2M", 2, 2, EventType.ButtonPress, MouseButton.Left, (True, True, True)),
        ("\x1b[<0;-1;5M", 2**64 - 1, 5, EventType.ButtonPress, MouseButton.Left, (False, False, False)),
    ],
    ids=["press", "release", "move", "wheel down", "all modifiers", "negative column"],
)
def test_reports_decode(text, col, row, event, button, mods):
    mi = MouseInteraction(text)
    assert mi.valid
    assert (mi.col, mi.row, mi.event, mi.button) == (col, row, event, button)
    assert (mi.modifiers.shift, mi.modifiers.control, mi.modifiers.option) == mods


@pytest.mark.parametrize("text", ["abc", "", "\x1b[<0;10;5", "\x1b[<0;2147483648;1M"],
                         ids=["letters", "empty", "no final", "too large"])
def test_what_is_no_report_is_invalid(text):
    mi = MouseInteraction(text)
    assert not mi.valid
    assert (mi.col, mi.row, mi.event, mi.button) == (0, 0, EventType.Move, NONE_BUTTON)
    assert repr(mi) == "<MouseInteraction invalid>"


def test_representations():
    assert repr(MouseInteraction("\x1b[<0;10;5M")) == "<MouseInteraction col=10 row=5 valid=1>"
    assert repr(ModifierKey(shift=True)) == "<ModifierKey shift=1 control=0 option=0>"
    assert repr(ModifierKey()) == "<ModifierKey shift=0 control=0 option=0>"


@pytest.mark.parametrize("name", ["valid", "col", "row", "event", "button", "modifiers"])
def test_report_properties_are_read_only(name):
    mi = MouseInteraction("\x1b[<0;10;5M")
    with pytest.raises(AttributeError):
        setattr(mi, name, getattr(mi, name))


def test_match_defaults_select_no_button_and_no_modifiers():
    left = MouseInteraction("\x1b[<0;10;5M")
    assert not left.match(EventType.ButtonPress)
    assert left.match(EventType.ButtonPress, MouseButton.Left)
    assert left.match(10, 10, 5, 5, EventType.ButtonPress, MouseButton.Left)
    assert not left.match(1, 9, 1, 9, EventType.ButtonPress, MouseButton.Left)
    assert left.match(event=EventType.ButtonPress, button=MouseButton.Left, modifiers=Modifiers.None_)
    assert MouseInteraction("\x1b[<64;3;3M").match(EventType.ScrollUp)


@pytest.mark.parametrize(
    "args",
    [(-1, 10, 5, 5, EventType.ButtonPress), (3,), (EventType.ButtonPress, 1),
     (EventType.ButtonPress, MouseButton.Left, "shift")],
    ids=["negative x1", "int event", "int button", "str modifiers"],
)
def test_match_refuses_what_fits_no_overload(args):
    with pytest.raises(TypeError):
        MouseInteraction("\x1b[<0;10;5M").match(*args)


def test_the_modifiers_view_changes_its_report_and_keeps_it_alive():
    mods = MouseInteraction("\x1b[<0;10;5M").modifiers
    gc.collect()
    mods.shift = True
    assert mods.shift

    mi = MouseInteraction("\x1b[<0;10;5M")
    view = mi.modifiers
    assert mi.modifiers is view
    view.shift = True
    assert mi.match(EventType.ButtonPress, MouseButton.Left, Modifiers.Shift)
    assert not mi.match(EventType.ButtonPress, MouseButton.Left)


def test_enumeration_properties_are_fresh_copies():
    mi = MouseInteraction("\x1b[<0;10;5M")
    assert mi.event == mi.event
    assert mi.event is not mi.event


def test_modifier_keys_compare_only_with_modifier_keys():
    assert ModifierKey(option=True) == Modifiers.Option
    assert ModifierKey(False, True) == Modifiers.Control
    assert ModifierKey() != Modifiers.Shift
    with pytest.raises(TypeError):
        ModifierKey() == 0
    with pytest.raises(TypeError):
        hash(ModifierKey())


@pytest.fixture
def changed_none_preset():
    Modifiers.None_.shift = True
    yield
    Modifiers.None_.shift = False


def test_presets_are_copies_and_the_default_comes_from_the_library(changed_none_preset):
    assert Modifiers.None_.shift
    # The default of match was taken from the library constant at import.
    assert MouseInteraction("\x1b[<0;10;5M").match(EventType.ButtonPress, MouseButton.Left)
    assert not MouseInteraction("\x1b[<0;10;5M").match(
        EventType.ButtonPress, MouseButton.Left, Modifiers.None_)


def test_members_are_exported_to_the_module():
    assert rodaruva.Move is EventType.Move
    assert rodaruva.ButtonRelease is EventType.ButtonRelease
    assert rodaruva.Left is MouseButton.Left
    assert rodaruva.Right is MouseButton.Right
    assert list(MouseButton.__members__) == ["None", "Left", "Middle", "Right"]
    assert getattr(MouseButton, "None") == MouseButton(0)
    assert [int(e) for e in EventType.__members__.values()] == [0, 1, 2, 3, 4]


def test_docstrings():
    assert EventType.__doc__.startswith("The kind of mouse event that occurred.")
    assert ModifierKey.__doc__ == "Keyboard modifier keys held during a mouse event."
    assert Modifiers.__doc__ == "Predefined modifier-key constants mirroring vexilo::Modifiers."
    assert MouseInteraction.__doc__.startswith(
        "\nDecoded SGR mouse escape sequence.\n\nConstruct with the raw escape string received "
        "from the terminal:\n\n    mi = MouseInteraction(\"\\x1b[<0;10;5M\")   # left-button")
    assert "Pass MouseButton.None or Modifiers.None_ to skip that check." in MouseInteraction.match.__doc__
