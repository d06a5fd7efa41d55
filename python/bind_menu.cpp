#include "python/bindings.hpp"

#include "pages/menu.hpp"

namespace rodaruva {

void bind_menu(py::module_& m) {
  using vexilo::Menu;
  m.doc() = "Python bindings for vexilo::Menu";
  py::class_<Menu>(m, "Menu")
      .def(py::init<const vexilo::string&, const vexilo::strings&, uint32_t>(), py::arg("title"),
           py::arg("elements"), py::arg("line_seperation") = 1)
      .def("show", &show_restoring<Menu>,
           "Show the menu and return the selected element index (-1 for exit)")
      .def("cursor", &Menu::cursor, "Get the current cursor position");
}

}  // namespace rodaruva
