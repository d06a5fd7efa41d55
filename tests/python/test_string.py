import pytest

import gc

from rodaruva import Row, Style, Text, string, strings


def test_copies_share_and_rebinding_leaves_the_first_alone():
    first = string("ab")
    second = string(first)
    assert second.assign("cd") is second
    assert first.to_str() == "cd"
    third = string("x")
    second.assign(third)
    assert str(first) == "cd" and str(second) == "x"


def test_length_truth_and_repr():
    assert len(string("\u00e9")) == 2
    assert not string()
    assert repr(string("hi")) == "vexilo.String(hi)"
    assert repr(strings(["a", "b"])) == 'vexilo.Strings(["a", "b"])'
    assert repr(strings()) == "vexilo.Strings([])"


def test_invalid_utf8_fails_only_on_the_way_out():
    s = string(b"\xff")
    assert len(s) == 1
    with pytest.raises(UnicodeDecodeError):
        str(s)
    with pytest.raises(UnicodeDecodeError):
        repr(strings([b"\xff"]))


def test_comparisons():
    a = string("a")
    assert a == "a" and a == string("a")
    assert a < "b"
    with pytest.raises(TypeError):
        a == 1
    with pytest.raises(TypeError):
        {a}
    with pytest.raises(TypeError):
        string(None)
    with pytest.raises(TypeError):
        a.assign(None)


def test_counted_lists_hold_separate_texts():
    two = strings(2, "x")
    two[0] = "y"
    assert two[1] == "x"
    with pytest.raises(ValueError, match="^vector$"):
        strings(-1, "x")
    with pytest.raises(TypeError):
        strings(2**31, "x")


def test_indexing_rules():
    three = strings(["a", "b", "c"])
    assert three[-1] == "c"
    for bad in (3, -4):
        with pytest.raises(IndexError, match="^index out of range$"):
            three[bad]
    with pytest.raises(IndexError, match="^vector$"):
        three.at(3)
    with pytest.raises(TypeError):
        three.at(-1)
    assert three.size() == len(three) == 3
    assert [str(s) for s in three] == ["a", "b", "c"]


def test_views_follow_the_element():
    three = strings(["a", "b", "c"])
    first = three[0]
    three[0] = "z"
    assert first == "z"
    with pytest.raises(TypeError):
        three[1] = string("q")
    three.at(1).assign(string("rebound"))
    assert three[1] == "rebound"
    shared = strings(three)
    shared[2] = "seen"
    assert three[2] == "seen"


def test_views_keep_their_list_alive():
    view = strings(["kept"])[0]
    it = iter(strings(["one", "two"]))
    assert view == "kept"
    assert [str(s) for s in it] == ["one", "two"]


@pytest.mark.parametrize("take", [lambda cells: cells[0], lambda cells: cells.at(0),
                                  lambda cells: next(iter(cells))], ids=["index", "at", "iter"])
def test_an_element_view_outlives_the_row_being_given_other_cells(take):
    row = Row(strings(["a" * 40, "b" * 40]))  # the row holds the only handle to its list
    element = take(row.cells)
    row.cells = strings([])
    gc.collect()
    assert element.assign("hello world") is element
    assert element == "hello world"
    assert len(row.cells) == 0


def test_an_iteration_goes_on_over_the_list_it_started_on():
    row = Row(strings(["a", "b", "c"]))
    walk = iter(row.cells)
    first = next(walk)
    row.cells = strings(["x"])
    assert [str(s) for s in walk] == ["b", "c"]
    assert first == "a"
    cells = row.cells
    assert cells[0] is cells[0]  # one view per element while it lives


def test_lists_are_not_strings():
    with pytest.raises(TypeError):
        strings(["a", 1])
    assert len(strings(("a", "b"))) == 2
    assert len(strings(x for x in ["a"])) == 1


# What the interpreter's strict decoder makes of the bytes: the str, or its error's details.
def decoded(payload):
    try:
        return ("str", payload.decode("utf-8"))
    except UnicodeDecodeError as e:
        return ("error", e.encoding, e.reason, e.start, e.end, e.object)


def outcome(make_str):
    try:
        return ("str", make_str())
    except UnicodeDecodeError as e:
        return ("error", e.encoding, e.reason, e.start, e.end, e.object)


PAYLOADS = {
    "ascii": b"plain words",
    "latin-1 range": "caf\u00e9 na\u00efve".encode(),
    "two-byte kind": "\u20ac \u2500\u256d \u2026".encode(),
    "four-byte kind": "\U0001F600 and \u00e9".encode(),
    "empty": b"",
    "lone continuation": b"ab\x80cd",
    "cut short": b"ab\xe2\x82",
    "overlong two": b"\xc0\xaf",
    "overlong three": b"\xe0\x80\xaf",
    "surrogate": b"\xed\xa0\x80",
    "past U+10FFFF": b"\xf4\x90\x80\x80",
    "never a lead": b"\xff",
    "late in ASCII": b"a" * 70000 + b"\xfe",
    "late in a wide text": "\u20ac".encode() * 30000 + b"\xe2",
}
LARGE = {name + " x4000": payload * 4000 for name, payload in PAYLOADS.items() if len(payload) < 100}


@pytest.mark.parametrize("payload", [*PAYLOADS.values(), *LARGE.values()],
                         ids=[*PAYLOADS, *LARGE])
def test_a_text_reads_back_as_its_bytes_decode(payload):
    held = string(payload)
    assert outcome(lambda: str(held)) == decoded(payload)
    assert outcome(held.to_str) == decoded(payload)


# A render holds the text's bytes, then padding: the str of those bytes, or the very error that
# decoding the rendered bytes gives. Twice, the second time into the buffer the first handed back.
@pytest.mark.parametrize("payload", [*PAYLOADS.values(), *LARGE.values()],
                         ids=[*PAYLOADS, *LARGE])
def test_a_render_decodes_as_its_bytes_do(payload):
    width = len(payload) + 1
    for _ in range(2):
        got = outcome(Text(payload, Style(), width, 1).render)
        want = decoded(payload)
        if want[0] == "str":
            assert got[0] == "str" and got[1].startswith(want[1])
            assert got[1][len(want[1]):].strip(" ") == ""
        else:
            rendered = got[5]
            assert rendered.startswith(payload) and rendered[len(payload):].strip(b" ") == b""
            assert got == decoded(rendered)


@pytest.mark.parametrize("text", ["t\u00e9xt", b"t\xc3\xa9xt", bytearray(b"t\xc3\xa9xt")],
                         ids=["str", "bytes", "bytearray"])
def test_a_text_argument_takes_str_bytes_and_bytearray(text):
    assert str(string(text)) == "t\u00e9xt"
    assert Text(text, Style(), 4, 1).render() == "t\u00e9xt"


def test_a_str_that_is_no_utf8_is_no_text():
    with pytest.raises(TypeError):
        string("\ud800")
    with pytest.raises(TypeError):
        Text("\ud800", Style(), 4, 1)
