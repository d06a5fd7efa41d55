#include "python/bindings.hpp"

#include <cstdint>

#include "core/color.hpp"

namespace rodaruva {
namespace {

// Stores each channel as soon as it converts, so a tuple that fails half way leaves the
// channels before the failure changed: the same as three assignments in a row.
void set_rgb(vexilo::Color& c, const py::tuple& rgb) {
  if (rgb.size() != 3) throw py::value_error("rgb must be a 3-tuple (r, g, b)");
  c.value = rgb[0].cast<uint8_t>();
  c.g = rgb[1].cast<uint8_t>();
  c.b = rgb[2].cast<uint8_t>();
}

}  // namespace

void bind_color(py::module_& m) {
  using vexilo::Color;
  using vexilo::ColorMode;
  m.doc() = "Python bindings for vexilo Color types";
  py::enum_<ColorMode>(m, "ColorMode")
      .value("ASCII", ColorMode::ASCII)
      .value("ANSI256", ColorMode::ANSI256)
      .value("TRUECOLOR", ColorMode::TRUECOLOR)
      .export_values();

  py::class_<Color>(m, "Color")
      .def(py::init<uint8_t>(), py::arg("value"),
           "Construct an ANSI-256 colour from a palette index (0-255).")
      .def(py::init<uint8_t, uint8_t, uint8_t>(), py::arg("r"), py::arg("g"), py::arg("b"),
           "Construct a 24-bit truecolor from R, G, B components (0-255 each).")
      .def_readwrite("mode", &Color::mode)
      .def_property(
          "value", [](const Color& c) { return c.value; },
          [](Color& c, uint8_t v) { c.value = v; }, "Palette index (ANSI256 / ASCII modes).")
      .def_property(
          "r", [](const Color& c) { return c.value; }, [](Color& c, uint8_t v) { c.value = v; },
          "Red channel (TRUECOLOR mode).")
      .def_property(
          "g", [](const Color& c) { return c.g; }, [](Color& c, uint8_t v) { c.g = v; },
          "Green channel (TRUECOLOR mode).")
      .def_property(
          "b", [](const Color& c) { return c.b; }, [](Color& c, uint8_t v) { c.b = v; },
          "Blue channel (TRUECOLOR mode).")
      .def_property(
          "rgb", [](const Color& c) { return py::make_tuple(c.value, c.g, c.b); }, &set_rgb,
          "RGB as a (r, g, b) tuple (TRUECOLOR mode).")
      .def(py::self == py::self);

  py::module_ colors = m.def_submodule("colors", "Predefined named colours");
  namespace C = vexilo::Colors;
  const std::pair<const char*, const Color&> named[] = {
      {"Red", C::Red},         {"Green", C::Green}, {"Yellow", C::Yellow},
      {"Blue", C::Blue},       {"Magenta", C::Magenta}, {"Cyan", C::Cyan},
      {"White", C::White},     {"Black", C::Black}, {"Lavender", C::Lavender},
      {"Orange", C::Orange},   {"Rose", C::Rose},
  };
  for (const auto& [name, color] : named) colors.attr(name) = copy_of(color);
}

}  // namespace rodaruva
