#include "python/bindings.hpp"

#include <cstdint>

#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/pager.hpp"
#include "widgets/text.hpp"

namespace rodaruva {

void bind_pager(py::module_& m) {
  using vexilo::Pager;
  using vexilo::Text;
  m.doc() = "Python bindings for vexilo::Pager";
  py::class_<Pager>(m, "Pager")
      .def(py::init<const vexilo::string&, const vexilo::Style&, uint32_t, uint32_t>(),
           py::arg("str"), py::arg("style") = vexilo::Style(), py::arg("width") = 0,
           py::arg("height") = 0)
      .def("style", &Text::style, py::arg("s"), self, "Set the pager style")
      .def("align", &align<Pager>, py::arg("a"), self, "Set the pager alignment")
      .def("width", &Text::width, py::arg("w"), self, "Set the pager width")
      .def("height", &Text::height, py::arg("h"), self, "Set the pager height")
      .def("size", &Text::size, py::arg("w"), py::arg("h"), self,
           "Set width and height in one call")
      .def("render", &Text::render, "Render the pager and return the ANSI escape sequence string")
      .def("cursor_up", &Pager::cursor_up, py::arg("count") = 1, self,
           "Move cursor up by the specified count")
      .def("cursor_down", &Pager::cursor_down, py::arg("count") = 1, self,
           "Move cursor down by the specified count")
      .def("get_cursor", &Pager::get_cursor, "Get the current cursor position");
}

}  // namespace rodaruva
