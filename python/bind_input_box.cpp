#include "python/bindings.hpp"

#include "pages/input_box.hpp"

namespace rodaruva {

void bind_input_box(py::module_& m) {
  using vexilo::InputBox;
  using vexilo::string;
  m.doc() = "Python bindings for vexilo::InputBox";
  py::class_<InputBox>(m, "InputBox")
      .def(py::init<const string&, const string&, const string&>(), py::arg("field"),
           py::arg("response"), py::arg("placeholder"))
      .def("show", &show_restoring<InputBox>, "Show the input box");
}

}  // namespace rodaruva
