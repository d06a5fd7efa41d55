#include "python/bindings.hpp"

#include "pages/info_page.hpp"

namespace rodaruva {

void bind_info_page(py::module_& m) {
  using vexilo::InfoPage;
  m.doc() = "Python bindings for vexilo::InfoPage";
  py::class_<InfoPage>(m, "InfoPage")
      .def(py::init<const vexilo::string&, const vexilo::string&>(), py::arg("title"),
           py::arg("content"))
      .def("show", &show_restoring<InfoPage>, "Show the info page");
}

}  // namespace rodaruva
