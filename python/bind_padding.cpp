#include "python/bindings.hpp"

#include <cstdint>

#include "core/padding.hpp"

namespace rodaruva {

void bind_padding(py::module_& m) {
  using vexilo::Padding;
  m.doc() = "vexilo Python bindings";
  py::class_<Padding>(m, "Padding")
      .def(py::init<>())
      .def(py::init([](uint32_t left, uint32_t right, uint32_t top, uint32_t bottom) {
             return Padding{left, right, top, bottom};
           }),
           py::arg("left"), py::arg("right"), py::arg("top"), py::arg("bottom"))
      .def_readwrite("left", &Padding::left)
      .def_readwrite("right", &Padding::right)
      .def_readwrite("top", &Padding::top)
      .def_readwrite("bottom", &Padding::bottom);

  py::module_ presets = m.def_submodule("PaddingStyle", "Predefined padding styles");
  presets.attr("none") = copy_of(vexilo::PaddingStyle::none);
  presets.attr("label") = copy_of(vexilo::PaddingStyle::label);
  presets.attr("one") = copy_of(vexilo::PaddingStyle::one);
}

}  // namespace rodaruva
