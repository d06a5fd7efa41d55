#include "python/bindings.hpp"

#include <vector>

#include "pages/spreadsheet.hpp"

namespace rodaruva {

void bind_spreadsheet(py::module_& m) {
  using vexilo::Spreadsheet;
  m.doc() = "Python bindings for vexilo::Spreadsheet";
  py::class_<Spreadsheet>(m, "Spreadsheet")
      .def(py::init<const vexilo::string&, const vexilo::strings&,
                    const std::vector<vexilo::strings>&>(),
           py::arg("title"), py::arg("cols"), py::arg("data"))
      .def("show", &show_restoring<Spreadsheet>, "Show the spreadsheet");
}

}  // namespace rodaruva
