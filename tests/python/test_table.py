import re

import pytest

from rodaruva import Border, Column, Row, Style, Table, TableStyle, borders, strings


def test_column_and_style_defaults():
    column = Column("a")
    assert column.width == 1
    style = TableStyle()
    assert (style.table_height, style.cell_height, style.line_seperation) == (0, 1, 0)
    assert style.cursor_style.Foreground() is None
    assert style.cursor_style.Background().value == 57
    assert style.border.top_left == borders.rounded.top_left


def test_views_of_title_and_cells():
    column = Column("a", 3)
    title = column.title
    title.assign("b")
    assert column.title == "b" and column.title is title
    cells = strings(["x"])
    row = Row(cells)
    row.cells[0] = "y"
    assert cells[0] == "y"
    style = TableStyle()
    style.border.top = "="
    assert style.border.top == "="


def test_table_from_titles():
    table = Table(strings(["a", "b", "c"]), [strings(["1", "2", "3"])])
    assert table.colCount() == 3
    assert table.table_height(10).cell_height(1) is table
    assert table.cursor_down() is None
    assert "a b c" in table.render()  # every column 1 wide


def test_table_from_columns_and_rows():
    cells = strings(["x"])
    table = Table([Column("t", 3)], (Row(cells),), TableStyle(table_height=5))
    assert "\x1b[48;5;57mx  \x1b[0m" in table.render()
    cells[0] = "z"
    assert "\x1b[48;5;57mz  \x1b[0m" in table.render()


def test_overload_selection():
    with pytest.raises(TypeError):
        Table(["a", "b"], [])  # a list of str is neither Column objects nor a strings
    with pytest.raises(TypeError):
        Table([Column("a")], [None])
    with pytest.raises(TypeError):
        Table(strings(["a"]), [["1"]])  # rows must be strings objects
    assert Table(columns=strings(["a"]), rows=[], style=TableStyle()).colCount() == 1


def test_default_style_draws_no_rows_until_the_table_is_high_enough():
    table = Table(strings(["a"]), [strings(["Q"])])
    assert "Q" not in table.render()
    table.table_height(4)
    assert "Q" not in table.render()
    table.table_height(5)
    assert "Q" in table.render()


def test_style_is_copied_into_the_table():
    style = TableStyle(table_height=5)
    table = Table(strings(["a"]), [strings(["Q"])], style)
    style.table_height = 0
    assert "Q" in table.render()


def test_cursor_and_setters():
    table = Table(strings(["a"]), [strings([str(i)]) for i in range(5)], TableStyle(5))
    table.cursor_down(100)
    assert table.get_cursor() == 4
    assert table.line_seperation(ls=1) is table
    assert table.column_width(col=0, w=4) is table
    table.cursor_up(count=2)
    assert table.get_cursor() == 2


def test_errors():
    table = Table(strings(["a", "b"]), [strings(["1"])], TableStyle(table_height=5))
    with pytest.raises(IndexError):
        table.column_width(2, 1)
    with pytest.raises(IndexError, match="^vector$"):
        table.render()  # the row in view lacks its second cell
    with pytest.raises(TypeError):
        table.table_height(-1)
    with pytest.raises(TypeError):
        TableStyle(cursor_style=None)
    with pytest.raises(TypeError):
        Row(["a"])


def test_each_constructor_has_its_own_default_style():
    defaults = re.findall(r"<rodaruva\.TableStyle object at (0x[0-9a-f]+)>", Table.__init__.__doc__)
    assert len(defaults) == 2 and defaults[0] != defaults[1]


def test_classes_live_at_module_scope():
    import rodaruva
    for cls in (Column, Row, TableStyle, Table):
        assert cls.__module__ == "rodaruva"
    assert not hasattr(Table, "Column")
    assert isinstance(TableStyle().border, Border) and isinstance(TableStyle().cursor_style, Style)
    assert rodaruva.Element.__module__ == "rodaruva"
