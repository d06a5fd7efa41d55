#include "python/bindings.hpp"

#include <cstdint>
#include <vector>

#include "pages/fancy_menu.hpp"

namespace rodaruva {

void bind_fancy_menu(py::module_& m) {
  using vexilo::FancyMenu;
  using Rows = std::vector<vexilo::FancyList::Element>;
  m.doc() = "Python bindings for vexilo::FancyMenu";
  page_class<FancyMenu>(m, "FancyMenu", "Show the fancy menu",
                        py::init<const vexilo::string&, const Rows&, uint32_t>(), py::arg("title"),
                        py::arg("rows"), py::arg("line_seperation") = 1)
      .def("cursor", &FancyMenu::cursor, "Get the current cursor position");
}

}  // namespace rodaruva
