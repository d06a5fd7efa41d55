#include "python/bindings.hpp"

#include <vector>

#include "pages/fancy_menu.hpp"

namespace rodaruva {

void bind_fancy_menu(py::module_& m) {
  using vexilo::FancyMenu;
  m.doc() = "Python bindings for vexilo::FancyMenu";
  py::class_<FancyMenu>(m, "FancyMenu")
      .def(py::init<const vexilo::string&, const std::vector<vexilo::FancyList::Element>&,
                    uint32_t>(),
           py::arg("title"), py::arg("rows"), py::arg("line_seperation") = 1)
      .def("show", &show_restoring<FancyMenu>, "Show the fancy menu")
      .def("cursor", &FancyMenu::cursor, "Get the current cursor position");
}

}  // namespace rodaruva
