#include "python/bindings.hpp"

#include "core/padding.hpp"
#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/text.hpp"

namespace rodaruva {

void bind_padded_text(py::module_& m) {
  using vexilo::PaddedText;
  using vexilo::Text;
  m.doc() = "Python bindings for vexilo::PaddedText";
  py::class_<PaddedText>(m, "PaddedText")
      .def(py::init<const vexilo::string&, vexilo::Style, vexilo::Padding>(), py::arg("str"),
           py::arg("style") = vexilo::Style(), py::arg("pad_style") = vexilo::Padding{0, 0, 0, 0})
      .def("style", &Text::style, py::arg("s"), self, "Set the padded text style")
      .def("align", &align<PaddedText>, py::arg("a"), self, "Set the padded text alignment")
      .def("width", &Text::width, py::arg("w"), self, "Set the padded text width")
      .def("height", &Text::height, py::arg("h"), self, "Set the padded text height")
      .def("size", &Text::size, py::arg("w"), py::arg("h"), self,
           "Set width and height in one call")
      .def("render", &Text::render,
           "Render the padded text and return the ANSI escape sequence string")
      .def("h_padding", &PaddedText::hPadding, "Get the horizontal padding")
      .def("v_padding", &PaddedText::vPadding, "Get the vertical padding");
}

}  // namespace rodaruva
