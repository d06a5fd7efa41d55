#include "python/bindings.hpp"

#include "pages/binary_menu.hpp"

namespace rodaruva {

void bind_binary_menu(py::module_& m) {
  using vexilo::BinaryMenu;
  using vexilo::string;
  m.doc() = "Python bindings for vexilo::BinaryMenu";
  py::class_<BinaryMenu>(m, "BinaryMenu")
      .def(py::init<const string&, const string&, const string&, const string&>(),
           py::arg("title"), py::arg("text"), py::arg("affirmative"), py::arg("negative"))
      .def("show", &show_restoring<BinaryMenu>,
           "Show the binary menu and return the selection (true for affirmative, false for "
           "negative)");
}

}  // namespace rodaruva
