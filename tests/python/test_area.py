import pytest

from rodaruva import Area, Style, Styles


def test_default_symbol_and_the_moves_after_every_row():
    assert Area(3, 1, Style()).render() == "\u2573\u2573\u2573\x1b[1B\x1b[3D"


@pytest.mark.parametrize("symbol", ["#", b"#", bytearray(b"#")], ids=["str", "bytes", "bytearray"])
def test_symbol_as_text_or_bytes(symbol):
    assert Area(2, 2, Styles.bold, symbol).render() == \
        "\x1b[1m##\x1b[1B\x1b[2D##\x1b[1B\x1b[2D\x1b[0m"


@pytest.mark.parametrize("args", [(-1, 1, Style()), (1, 1, None), (1.0, 1, Style())],
                         ids=["negative", "no-style", "float"])
def test_refused_arguments(args):
    with pytest.raises(TypeError):
        Area(*args)


def test_keywords():
    assert Area(width=1, height=1, style=Style(), symbol="x").render() == "x\x1b[1B\x1b[1D"
