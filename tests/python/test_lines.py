import pytest

from rodaruva import HorizontalLine, VerticalLine, borders


def test_horizontal_line():
    line = HorizontalLine(4, borders.square)
    assert line.render() == "\u2500" * 4
    assert line.width() == 4
    assert HorizontalLine(width=0, border=borders.square).render() == ""


def test_vertical_line():
    line = VerticalLine(2, borders.square)
    assert line.render() == "\u2502\x1b[1B\x1b[1D" * 2
    assert line.height() == 2
    assert VerticalLine(height=0, border=borders.rounded).render() == ""


@pytest.mark.parametrize("cls", [HorizontalLine, VerticalLine])
def test_refused_arguments(cls):
    with pytest.raises(TypeError):
        cls(-1, borders.square)
    with pytest.raises(TypeError):
        cls(1, None)
