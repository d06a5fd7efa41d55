import pytest

from rodaruva import Padding, PaddedText, PaddingStyle, Style, Styles, Text


def label(word="hello"):
    return PaddedText(word, Style(), PaddingStyle.label)


def test_render_draws_the_margins():
    assert label().size(7, 1).render() == "       \x1b[6Dhello\x1b[1C"
    styled = PaddedText("hello", Styles.bold, PaddingStyle.label).size(7, 1)
    assert styled.render() == "\x1b[1m       \x1b[6D\x1b[1mhello\x1b[1C\x1b[0m"


def test_defaults_give_no_padding_and_no_size():
    padded = PaddedText("ab")
    assert padded.render() == ""
    assert padded.size(2, 1).render() == "  \x1b[2Dab"
    assert (padded.h_padding(), padded.v_padding()) == (0, 0)


def test_padding_sums():
    assert (label().h_padding(), label().v_padding()) == (2, 0)
    assert PaddedText("x", Style(), Padding(1, 2, 3, 4)).v_padding() == 7


@pytest.mark.parametrize(
    "call",
    [lambda p: p.style(Styles.bold), lambda p: p.align(2), lambda p: p.width(10),
     lambda p: p.height(1), lambda p: p.size(7, 1)],
    ids=["style", "align", "width", "height", "size"])
def test_setters_return_the_padded_text_itself(call):
    padded = label()
    result = call(padded)
    assert result is padded
    assert type(result) is PaddedText


def test_not_a_subclass_of_text():
    assert not issubclass(PaddedText, Text)
    assert not isinstance(label(), Text)


def test_align_and_unsigned_arguments():
    with pytest.raises(ValueError):
        label().align(5)
    with pytest.raises(TypeError):
        label().width(-1)
    assert label().size(9, 1).align(1).render() == " " * 9 + "\x1b[8D hello \x1b[1C"
