#include "python/bindings.hpp"

#include <string>

#include "core/border.hpp"

namespace rodaruva {

void bind_border(py::module_& m) {
  using vexilo::Border;
  m.doc() = "Python bindings for vexilo border types";
  using S = const std::string&;
  py::class_<Border>(m, "Border")
      .def(py::init<>())
      .def(py::init([](S top, S bottom, S left, S right, S top_left, S top_right, S bottom_left,
                       S bottom_right, S middle_left, S middle_right, S middle, S middle_top,
                       S middle_bottom) {
             return Border{top,          bottom,       left,   right,      top_left,
                           top_right,    bottom_left,  bottom_right, middle_left,
                           middle_right, middle,       middle_top,   middle_bottom};
           }),
           py::arg("top"), py::arg("bottom"), py::arg("left"), py::arg("right"),
           py::arg("top_left"), py::arg("top_right"), py::arg("bottom_left"),
           py::arg("bottom_right"), py::arg("middle_left"), py::arg("middle_right"),
           py::arg("middle"), py::arg("middle_top"), py::arg("middle_bottom"))
      .def_readwrite("top", &Border::top)
      .def_readwrite("bottom", &Border::bottom)
      .def_readwrite("left", &Border::left)
      .def_readwrite("right", &Border::right)
      .def_readwrite("top_left", &Border::top_left)
      .def_readwrite("top_right", &Border::top_right)
      .def_readwrite("bottom_left", &Border::bottom_left)
      .def_readwrite("bottom_right", &Border::bottom_right)
      .def_readwrite("middle_left", &Border::middle_left)
      .def_readwrite("middle_right", &Border::middle_right)
      .def_readwrite("middle", &Border::middle)
      .def_readwrite("middle_top", &Border::middle_top)
      .def_readwrite("middle_bottom", &Border::middle_bottom);

  py::module_ borders = m.def_submodule("borders", "Predefined border styles");
  borders.attr("square") = copy_of(vexilo::Borders::square);
  borders.attr("rounded") = copy_of(vexilo::Borders::rounded);
}

}  // namespace rodaruva
