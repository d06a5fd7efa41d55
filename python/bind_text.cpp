#include "python/bindings.hpp"

#include <cstdint>

#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/text.hpp"

namespace rodaruva {

void bind_text(py::module_& m) {
  using vexilo::Text;
  m.doc() = "Python bindings for vexilo::Text";
  py::class_<Text>(m, "Text")
      .def(py::init<const vexilo::string&, const vexilo::Style&, uint32_t, uint32_t>(),
           py::arg("str"), py::arg("style") = vexilo::Style(), py::arg("width") = 0,
           py::arg("height") = 0)
      .def("style", &Text::style, py::arg("s"), self, "Set the text style")
      .def("align", &align<Text>, py::arg("a"), self, "Set the text alignment")
      .def("width", &Text::width, py::arg("w"), self, "Set the text width")
      .def("height", &Text::height, py::arg("h"), self, "Set the text height")
      .def("size", &Text::size, py::arg("w"), py::arg("h"), self,
           "Set width and height in one call")
      .def("render", &Text::render, "Render the text and return the ANSI escape sequence string");
}

}  // namespace rodaruva
