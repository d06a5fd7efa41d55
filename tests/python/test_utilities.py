import pytest

import rodaruva as r


def test_cursor_builders_and_repeat():
    assert r.curs_up(0) == ""
    assert r.curs_left(-2) == "\x1b[-2D"
    assert r.repeat("ab", -1) == ""
    assert r.repeat(b"ab", 2) == "abab"
    with pytest.raises(UnicodeDecodeError):
        r.repeat(b"\xff", 1)


def test_measures_count_bytes_of_utf8():
    assert r.visible_length("\u00e9") == 1
    assert r.max_visible_length("\u00e9", 1) == 2
    assert r.reverse_max_visible_length("\u00e9x", 0) == 3
    with pytest.raises(TypeError):
        r.max_visible_length("x", -1)


def test_samples():
    assert "\n" not in r.color_swatch(0)
    assert r.color_swatch(0).count("\x1b[0m") == 256
    with pytest.raises(TypeError):
        r.color_swatch(-1)
    assert r.test_sgr_features().count("\n") == 10
    assert r.inpmap("\u00e9") == "-61 -87 "


def test_constant_submodules():
    assert r.key.U_ARROW == "\x1b[A"
    assert r.key.ENTER == "\n"
    assert len(r.unicode.TICK) == 1
    assert r.term.SAVE_CURSOR == "\x1b7\x1b[s"
    keys = [n for n in vars(r.key) if not n.startswith("__")]
    assert keys == ["ENTER", "ESC", "DEL", "U_ARROW", "D_ARROW", "R_ARROW", "L_ARROW",
                    "SHIFT_U_ARROW", "SHIFT_D_ARROW", "SHIFT_R_ARROW", "SHIFT_L_ARROW"]
    assert r.key.__doc__.startswith("Raw escape-sequence strings")


def test_keyword_names():
    assert r.repeat(s="a", n=2) == "aa"
    with pytest.raises(TypeError):
        r.repeat(text="a", n=2)
