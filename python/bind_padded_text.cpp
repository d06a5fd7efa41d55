#include "python/bindings.hpp"

#include "core/padding.hpp"
#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/padded_text.hpp"

namespace rodaruva {

void bind_padded_text(py::module_& m) {
  using vexilo::PaddedText;
  m.doc() = "Python bindings for vexilo::PaddedText";
  py::class_<PaddedText> text(m, "PaddedText");
  text.def(py::init<const vexilo::string&, vexilo::Style, vexilo::Padding>(), py::arg("str"),
           py::arg("style") = vexilo::Style(), py::arg("pad_style") = vexilo::Padding{0, 0, 0, 0});
  def_text_like(text, "padded text");
  text.def("h_padding", &PaddedText::hPadding, "Get the horizontal padding")
      .def("v_padding", &PaddedText::vPadding, "Get the vertical padding");
}

}  // namespace rodaruva
