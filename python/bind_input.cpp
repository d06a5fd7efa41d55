#include "python/bindings.hpp"

#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/input.hpp"

namespace rodaruva {

void bind_input(py::module_& m) {
  using vexilo::Input;
  using vexilo::string;
  using vexilo::Style;
  m.doc() = "Python bindings for vexilo::Input";
  py::class_<Input>(m, "Input")
      .def(py::init([] { return Input(string(), string(), Style(), vexilo::Styles::faint); }),
           "Default constructor")
      // The defaults are built once, here: every Input made without a value shares one empty
      // value text, and likewise for the placeholder.
      .def(py::init<const string&, const string&, const Style&, const Style&>(),
           py::arg("value") = string(), py::arg("placeholder") = string(),
           py::arg("val_style") = Style(), py::arg("plh_style") = vexilo::Styles::faint,
           "Construct an Input with optional value, placeholder, and styles")
      .def("value", &Input::value, py::arg("v"), self, "Set the input value")
      .def("placeholder", &Input::placeholder, py::arg("p"), self, "Set the placeholder text")
      .def("value_style", &Input::valueStyle, py::arg("s"), self,
           "Set the style applied to the value")
      .def("placeholder_style", &Input::placeholderStyle, py::arg("s"), self,
           "Set the style applied to the placeholder")
      .def("width", &Input::width, py::arg("w"), self, "Set the widget width")
      .def("height", &Input::height, py::arg("h"), self, "Set the widget height")
      .def("size", &Input::size, py::arg("w"), py::arg("h"), self,
           "Set both width and height at once")
      .def("get_value", &Input::get_value, py::return_value_policy::copy,
           "Get the current input value")
      .def("render", render_method<Input>(&Input::render),
           "Render the widget and return the ANSI string");
}

}  // namespace rodaruva
