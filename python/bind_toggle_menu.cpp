#include "python/bindings.hpp"

#include <cstdint>

#include "pages/toggle_menu.hpp"

namespace rodaruva {

void bind_toggle_menu(py::module_& m) {
  using vexilo::ToggleMenu;
  m.doc() = "Python bindings for vexilo::ToggleMenu";
  page_class<ToggleMenu>(m, "ToggleMenu", "Show the toggle menu",
                         py::init<const vexilo::string&, const vexilo::strings&, uint32_t>(),
                         py::arg("title"), py::arg("elements"), py::arg("line_seperation") = 1)
      .def("cursor", &ToggleMenu::cursor, "Get the current cursor position")
      .def("is_selected", &ToggleMenu::isSelected, py::arg("index"),
           "Check if an element is selected");
}

}  // namespace rodaruva
