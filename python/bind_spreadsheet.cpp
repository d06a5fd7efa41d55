#include "python/bindings.hpp"

#include <vector>

#include "pages/spreadsheet.hpp"

namespace rodaruva {

void bind_spreadsheet(py::module_& m) {
  using vexilo::strings;
  m.doc() = "Python bindings for vexilo::Spreadsheet";
  page_class<vexilo::Spreadsheet>(
      m, "Spreadsheet", "Show the spreadsheet",
      py::init<const vexilo::string&, const strings&, const std::vector<strings>&>(),
      py::arg("title"), py::arg("cols"), py::arg("data"));
}

}  // namespace rodaruva
