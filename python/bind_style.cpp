#include "python/bindings.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/style.hpp"
#include "core/style_map.hpp"

namespace rodaruva {

void bind_style(py::module_& m) {
  using vexilo::Color;
  using vexilo::SGR;
  using vexilo::Style;
  using Maybe = std::optional<Color>;
  py::enum_<SGR>(m, "SGR")
      .value("None", SGR::None)
      .value("Bold", SGR::Bold)
      .value("Faint", SGR::Faint)
      .value("Italic", SGR::Italic)
      .value("Underlined", SGR::Underlined)
      .value("Blink", SGR::Blink)
      .value("FastBlink", SGR::FastBlink)
      .value("ReverseVideo", SGR::ReverseVideo)
      .value("Conceal", SGR::Conceal)
      .value("CrossedOut", SGR::CrossedOut)
      .export_values();

  py::class_<Style>(m, "Style")
      .def(py::init<>())
      .def(py::init<Maybe, Maybe>(), py::arg("fg"), py::arg("bg"))
      .def(py::init<Maybe, Maybe, std::vector<SGR>>(), py::arg("fg"), py::arg("bg"),
           py::arg("sgr"))
      .def("Foreground", &Style::Foreground, view)
      .def("Background", &Style::Background, view)
      .def("Attributes", &Style::Attributes)
      .def(py::self == py::self)
      .def(py::self != py::self);

  py::class_<vexilo::StyleMap>(m, "StyleMap")
      .def(py::init<std::map<std::string, Style>>(), py::arg("styles"))
      .def("at", &vexilo::StyleMap::at, py::arg("style"), view);

  py::module_ styles = m.def_submodule("Styles", "Predefined styles");
  styles.attr("none") = copy_of(vexilo::Styles::none);
  styles.attr("bold") = copy_of(vexilo::Styles::bold);
  styles.attr("faint") = copy_of(vexilo::Styles::faint);
}

}  // namespace rodaruva
