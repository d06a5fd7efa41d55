#include "python/bindings.hpp"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/border.hpp"
#include "core/color.hpp"
#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"
#include "widgets/table.hpp"

namespace rodaruva {
namespace {

using vexilo::Table;

void bind_parts(py::module_& m) {
  using Style = Table::TableStyle;
  py::class_<Table::Column>(m, "Column")
      .def(py::init<const vexilo::string&, uint32_t>(), py::arg("title"), py::arg("width") = 1)
      .def_readwrite("title", &Table::Column::title)
      .def_readwrite("width", &Table::Column::width);
  py::class_<Table::Row>(m, "Row")
      .def(py::init<const vexilo::strings&>(), py::arg("cells"))
      .def_readwrite("cells", &Table::Row::cells);
  py::class_<Style>(m, "TableStyle")
      .def(py::init([](uint32_t table_height, uint32_t cell_height, uint32_t line_seperation,
                       const vexilo::Style& cursor_style, const vexilo::Border& border) {
             return Style{table_height, cell_height, line_seperation, cursor_style, border};
           }),
           py::arg("table_height") = 0, py::arg("cell_height") = 1,
           py::arg("line_seperation") = 0,
           py::arg("cursor_style") = vexilo::Style(std::nullopt, vexilo::Color(57)),
           py::arg("border") = vexilo::Borders::rounded)
      .def_readwrite("table_height", &Style::table_height)
      .def_readwrite("cell_height", &Style::cell_height)
      .def_readwrite("line_seperation", &Style::line_seperation)
      .def_readwrite("cursor_style", &Style::cursor_style)
      .def_readwrite("border", &Style::border);
}

void bind_table_class(py::module_& m) {
  using Columns = std::vector<Table::Column>;
  using Rows = std::vector<Table::Row>;
  using Lists = std::vector<vexilo::strings>;
  // Tried in this order: a `strings` of titles is no sequence of Column objects, so it falls
  // through to the second constructor. Each has its own default style object.
  py::class_<Table>(m, "Table")
      .def(py::init<const Columns&, const Rows&, const Table::TableStyle&>(), py::arg("columns"),
           py::arg("rows"), py::arg("style") = Table::TableStyle())
      .def(py::init<const vexilo::strings&, const Lists&, const Table::TableStyle&>(),
           py::arg("columns"), py::arg("rows"), py::arg("style") = Table::TableStyle())
      .def("column_width", &Table::column_width, py::arg("col"), py::arg("w"), self,
           "Set column width")
      .def("table_height", &Table::table_height, py::arg("h"), self, "Set table height")
      .def("cell_height", &Table::cell_height, py::arg("h"), self, "Set cell height")
      .def("line_seperation", &Table::line_seperation, py::arg("ls"), self, "Set line separation")
      .def("cursor_up", &Table::cursor_up, py::arg("count") = 1, "Move cursor up")
      .def("cursor_down", &Table::cursor_down, py::arg("count") = 1, "Move cursor down")
      .def("get_cursor", &Table::get_cursor, "Get the cursor position")
      .def("colCount", &Table::colCount, "Get the number of columns")
      .def("render", render_method<Table>(&Table::render), "Render the table as a string");
}

}  // namespace

void bind_table(py::module_& m) {
  m.doc() = "Python bindings for vexilo::Table";
  bind_parts(m);
  bind_table_class(m);
}

}  // namespace rodaruva
