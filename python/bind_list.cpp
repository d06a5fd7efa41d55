#include "python/bindings.hpp"

#include "core/strings.hpp"
#include "core/style.hpp"
#include "widgets/list.hpp"

namespace rodaruva {

void bind_list(py::module_& m) {
  using vexilo::List;
  using vexilo::Style;
  m.doc() = "Python bindings for vexilo::List";
  py::class_<List>(m, "List")
      .def(py::init<const vexilo::strings&, Style, Style>(), py::arg("elements"),
           py::arg("focus_style") = Style(), py::arg("blur_style") = Style())
      .def("focus_style", &List::focus_style, self, "Set the focus style")
      .def("blur_style", &List::blur_style, self, "Set the blur style")
      .def("width", &List::width, self, "Set the width")
      .def("height", &List::height, self, "Set the height")
      .def("line_seperation", &List::line_seperation, self, "Set the line separation")
      .def("cursor_up", &List::cursor_up, py::arg("count") = 1, "Move cursor up")
      .def("cursor_down", &List::cursor_down, py::arg("count") = 1, "Move cursor down")
      .def("get_cursor", &List::get_cursor, "Get the cursor position")
      .def("render", &List::render, "Render the list as a string");
}

}  // namespace rodaruva
