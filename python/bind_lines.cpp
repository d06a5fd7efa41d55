#include "python/bindings.hpp"

#include <cstdint>

#include "core/border.hpp"
#include "widgets/horizontal_line.hpp"
#include "widgets/vertical_line.hpp"

namespace rodaruva {

void bind_lines(py::module_& m) {
  using vexilo::HorizontalLine;
  using vexilo::VerticalLine;
  m.doc() = "Python bindings for vexilo::HorizontalLine and vexilo::VerticalLine";
  py::class_<HorizontalLine>(m, "HorizontalLine")
      .def(py::init<uint32_t, vexilo::Border>(), py::arg("width"), py::arg("border"))
      .def("render", render_method<HorizontalLine>(&HorizontalLine::render),
           "Render the horizontal line and return the ANSI escape sequence string")
      .def("width", &HorizontalLine::width, "Get the horizontal line width");
  py::class_<VerticalLine>(m, "VerticalLine")
      .def(py::init<uint32_t, vexilo::Border>(), py::arg("height"), py::arg("border"))
      .def("render", render_method<VerticalLine>(&VerticalLine::render),
           "Render the vertical line and return the ANSI escape sequence string")
      .def("height", &VerticalLine::height, "Get the vertical line height");
}

}  // namespace rodaruva
