#include "python/bindings.hpp"

#include <cstdint>

#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/text.hpp"

namespace rodaruva {

void bind_text(py::module_& m) {
  using vexilo::Text;
  m.doc() = "Python bindings for vexilo::Text";
  py::class_<Text> text(m, "Text");
  text.def(py::init<const vexilo::string&, const vexilo::Style&, uint32_t, uint32_t>(),
           py::arg("str"), py::arg("style") = vexilo::Style(), py::arg("width") = 0,
           py::arg("height") = 0);
  def_text_like(text, "text");
}

}  // namespace rodaruva
