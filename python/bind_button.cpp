#include "python/bindings.hpp"

#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/button.hpp"

namespace rodaruva {

void bind_button(py::module_& m) {
  using vexilo::Button;
  using vexilo::Style;
  m.doc() = "Python bindings for vexilo::Button";
  // Each default style is its own object, built once here.
  py::class_<Button>(m, "Button")
      .def(py::init<const vexilo::string&, Style, Style>(), py::arg("text"),
           py::arg("focus_style") = Style(), py::arg("blur_style") = Style())
      .def("focus_style", &Button::focus_style, self, "Set the focus style")
      .def("blur_style", &Button::blur_style, self, "Set the blur style")
      .def("width", &Button::width, self, "Set the button width")
      .def("focus", &Button::focus, "Focus the button")
      .def("blur", &Button::blur, "Blur the button")
      .def("render", render_method<Button>(&Button::render), "Render the button as a string");
}

}  // namespace rodaruva
