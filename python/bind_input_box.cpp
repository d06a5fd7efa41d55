#include "python/bindings.hpp"

#include "pages/input_box.hpp"

namespace rodaruva {

void bind_input_box(py::module_& m) {
  using vexilo::string;
  m.doc() = "Python bindings for vexilo::InputBox";
  page_class<vexilo::InputBox>(m, "InputBox", "Show the input box",
                               py::init<const string&, const string&, const string&>(),
                               py::arg("field"), py::arg("response"), py::arg("placeholder"));
}

}  // namespace rodaruva
