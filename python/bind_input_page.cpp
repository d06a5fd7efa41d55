#include "python/bindings.hpp"

#include <cstdint>

#include "pages/input_page.hpp"

namespace rodaruva {

void bind_input_page(py::module_& m) {
  using vexilo::strings;
  m.doc() = "Python bindings for vexilo::InputPage";
  page_class<vexilo::InputPage>(
      m, "InputPage", "Show the input page",
      py::init<const vexilo::string&, const strings&, const strings&, uint32_t>(),
      py::arg("title"), py::arg("fields"), py::arg("responses"), py::arg("line_seperation") = 0);
}

}  // namespace rodaruva
