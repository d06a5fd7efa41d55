#include "python/bindings.hpp"

#include <cstdint>
#include <string>

#include "core/style.hpp"
#include "widgets/area.hpp"

namespace rodaruva {

void bind_area(py::module_& m) {
  using vexilo::Area;
  m.doc() = "Python bindings for vexilo::Area";
  py::class_<Area>(m, "Area")
      .def(py::init<uint32_t, uint32_t, vexilo::Style, std::string>(), py::arg("width"),
           py::arg("height"), py::arg("style"), py::arg("symbol") = "\u2573")
      .def("render", render_method<Area>(&Area::render),
           "Render the area and return the ANSI escape sequence string");
}

}  // namespace rodaruva
