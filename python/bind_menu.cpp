#include "python/bindings.hpp"

#include <cstdint>

#include "pages/menu.hpp"

namespace rodaruva {

void bind_menu(py::module_& m) {
  using vexilo::Menu;
  m.doc() = "Python bindings for vexilo::Menu";
  page_class<Menu>(m, "Menu", "Show the menu and return the selected element index (-1 for exit)",
                   py::init<const vexilo::string&, const vexilo::strings&, uint32_t>(),
                   py::arg("title"), py::arg("elements"), py::arg("line_seperation") = 1)
      .def("cursor", &Menu::cursor, "Get the current cursor position");
}

}  // namespace rodaruva
