#include "python/bindings.hpp"

#include "pages/input_page.hpp"

namespace rodaruva {

void bind_input_page(py::module_& m) {
  using vexilo::InputPage;
  m.doc() = "Python bindings for vexilo::InputPage";
  py::class_<InputPage>(m, "InputPage")
      .def(py::init<const vexilo::string&, const vexilo::strings&, const vexilo::strings&,
                    uint32_t>(),
           py::arg("title"), py::arg("fields"), py::arg("responses"),
           py::arg("line_seperation") = 0)
      .def("show", &show_restoring<InputPage>, "Show the input page");
}

}  // namespace rodaruva
