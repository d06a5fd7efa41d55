#include "python/bindings.hpp"

#include <vector>

#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/fancy_list.hpp"

namespace rodaruva {

void bind_fancy_list(py::module_& m) {
  using vexilo::FancyList;
  using vexilo::Style;
  using Element = FancyList::Element;
  m.doc() = "Python bindings for vexilo::FancyList";
  py::class_<Element>(m, "Element")
      .def(py::init([](const vexilo::string& title, const vexilo::string& description) {
             return Element{title, description};
           }),
           py::arg("title"), py::arg("description"))
      .def_readwrite("title", &Element::title)
      .def_readwrite("description", &Element::description);
  py::class_<FancyList>(m, "FancyList")
      .def(py::init<const std::vector<Element>&, Style, Style>(), py::arg("rows"),
           py::arg("focus_style") = Style(), py::arg("blur_style") = Style())
      .def("focus_style", &FancyList::focus_style, self, "Set the focus style")
      .def("blur_style", &FancyList::blur_style, self, "Set the blur style")
      .def("width", &FancyList::width, self, "Set the width")
      .def("height", &FancyList::height, self, "Set the height")
      .def("line_seperation", &FancyList::line_seperation, self, "Set the line separation")
      .def("cursor_up", &FancyList::cursor_up, py::arg("count") = 1, "Move cursor up")
      .def("cursor_down", &FancyList::cursor_down, py::arg("count") = 1, "Move cursor down")
      .def("get_cursor", &FancyList::get_cursor, "Get the cursor position")
      .def("render", &FancyList::render, "Render the list as a string");
}

}  // namespace rodaruva
