#include "python/bindings.hpp"

#include "core/renderer.hpp"

namespace rodaruva {

void bind_renderer(py::module_& m) {
  using vexilo::Renderer;
  m.doc() = "vexilo Python bindings";
  py::class_<Renderer>(m, "Renderer")
      .def(py::init<vexilo::ColorMode>(), py::arg("color_capability"))
      .def("render", &Renderer::render, py::arg("str"), py::arg("style"));
}

}  // namespace rodaruva
