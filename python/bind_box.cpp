#include "python/bindings.hpp"

#include <cstdint>

#include "core/border.hpp"
#include "core/style.hpp"
#include "widgets/box.hpp"

namespace rodaruva {

void bind_box(py::module_& m) {
  using vexilo::Box;
  m.doc() = "Python bindings for vexilo::Box";
  py::class_<Box>(m, "Box")
      .def(py::init<uint32_t, uint32_t, vexilo::Border, vexilo::Style>(), py::arg("width"),
           py::arg("height"), py::arg("border"), py::arg("style") = vexilo::Styles::none)
      .def("render", render_method<Box>(&Box::render),
           "Render the box and return the ANSI escape sequence string")
      .def("resize", &Box::resize, py::arg("w"), py::arg("h"), "Resize the box")
      .def("width", &Box::width, "Get the box width")
      .def("height", &Box::height, "Get the box height");
}

}  // namespace rodaruva
