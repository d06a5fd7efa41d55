#include "python/bindings.hpp"

#include "pages/info_box.hpp"

namespace rodaruva {

void bind_info_box(py::module_& m) {
  using vexilo::InfoBox;
  using vexilo::string;
  m.doc() = "Python bindings for vexilo::InfoBox";
  py::class_<InfoBox>(m, "InfoBox")
      .def(py::init<const string&, const string&>(), py::arg("title"), py::arg("content"))
      .def("show", &show_restoring<InfoBox>, "Show the info box");
}

}  // namespace rodaruva
