#include "python/bindings.hpp"

#include "core/strings.hpp"
#include "core/style.hpp"
#include "widgets/toggle_list.hpp"

namespace rodaruva {

void bind_toggle_list(py::module_& m) {
  using vexilo::Style;
  using vexilo::ToggleList;
  m.doc() = "Python bindings for vexilo::ToggleList";
  py::class_<ToggleList>(m, "ToggleList")
      .def(py::init<const vexilo::strings&, Style, Style>(), py::arg("elements"),
           py::arg("focus_style") = Style(), py::arg("blur_style") = Style())
      .def("focus_style", &ToggleList::focus_style, self, "Set the focus style")
      .def("blur_style", &ToggleList::blur_style, self, "Set the blur style")
      .def("width", &ToggleList::width, self, "Set the width")
      .def("height", &ToggleList::height, self, "Set the height")
      .def("line_seperation", &ToggleList::line_seperation, self, "Set the line separation")
      .def("cursor_up", &ToggleList::cursor_up, py::arg("count") = 1, "Move cursor up")
      .def("cursor_down", &ToggleList::cursor_down, py::arg("count") = 1, "Move cursor down")
      .def("get_cursor", &ToggleList::get_cursor, "Get the cursor position")
      .def("toggle", &ToggleList::toggle, "Toggle selection on current element")
      .def("getSelection", &ToggleList::getSelection, py::arg("i"),
           "Get selection status for element at index")
      // Without it the setters above would have no effect Python could see.
      .def("render", &ToggleList::render, "Render the list as a string");
}

}  // namespace rodaruva
