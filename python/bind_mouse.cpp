#include "python/bindings.hpp"

#include <cstdint>
#include <string>

#include "core/mouse.hpp"

namespace rodaruva {
namespace {

using vexilo::EventType;
using vexilo::ModifierKey;
using vexilo::MouseButton;
using vexilo::MouseInteraction;

constexpr const char* interaction_doc = R"(
Decoded SGR mouse escape sequence.

Construct with the raw escape string received from the terminal:

    mi = MouseInteraction("\x1b[<0;10;5M")   # left-button press at col 10, row 5

Attributes
----------
valid     : bool        – False when the input string could not be parsed.
col       : int         – Column (1-based).
row       : int         – Row (1-based).
event     : EventType
button    : MouseButton
modifiers : ModifierKey
)";

constexpr const char* match_doc = R"(
Return True when this interaction matches the given event, button, and
modifiers.  Pass MouseButton.None or Modifiers.None_ to skip that check.
)";

constexpr const char* match_rect_doc = R"(
Return True when the interaction matches and the cursor lies within the
rectangle [x1, x2] x [y1, y2] (inclusive, 1-based col/row coordinates).
)";

std::string repr(const ModifierKey& k) {
  return std::string("<ModifierKey shift=") + (k.shift ? "1" : "0") +
         " control=" + (k.control ? "1" : "0") + " option=" + (k.option ? "1" : "0") + ">";
}

std::string repr(const MouseInteraction& mi) {
  if (!mi.valid) return "<MouseInteraction invalid>";
  return "<MouseInteraction col=" + std::to_string(mi.col) + " row=" + std::to_string(mi.row) +
         " valid=1>";
}

void bind_enums(py::module_& m) {
  py::enum_<EventType>(m, "EventType", "The kind of mouse event that occurred.")
      .value("Move", EventType::Move)
      .value("ScrollUp", EventType::ScrollUp)
      .value("ScrollDown", EventType::ScrollDown)
      .value("ButtonPress", EventType::ButtonPress)
      .value("ButtonRelease", EventType::ButtonRelease)
      .export_values();
  py::enum_<MouseButton>(m, "MouseButton", "Which mouse button was involved in the event.")
      .value("None", MouseButton::None)
      .value("Left", MouseButton::Left)
      .value("Middle", MouseButton::Middle)
      .value("Right", MouseButton::Right)
      .export_values();
}

void bind_modifiers(py::module_& m) {
  py::class_<ModifierKey>(m, "ModifierKey", "Keyboard modifier keys held during a mouse event.")
      .def(py::init<>())
      .def(py::init<bool, bool, bool>(), py::arg("shift") = false, py::arg("control") = false,
           py::arg("option") = false)
      .def_readwrite("shift", &ModifierKey::shift)
      .def_readwrite("control", &ModifierKey::control)
      .def_readwrite("option", &ModifierKey::option)
      // An ordinary method, not an operator: another type raises TypeError, not False.
      .def("__eq__", [](const ModifierKey& a, const ModifierKey& b) { return a == b; })
      .def("__repr__", [](const ModifierKey& k) { return repr(k); });

  py::module_ presets = m.def_submodule(
      "Modifiers", "Predefined modifier-key constants mirroring vexilo::Modifiers.");
  presets.attr("None_") = copy_of(vexilo::Modifiers::None_);
  presets.attr("Shift") = copy_of(vexilo::Modifiers::Shift);
  presets.attr("Control") = copy_of(vexilo::Modifiers::Control);
  presets.attr("Option") = copy_of(vexilo::Modifiers::Option);
}

void bind_interaction(py::module_& m) {
  using Rect = bool (MouseInteraction::*)(uint64_t, uint64_t, uint64_t, uint64_t, EventType,
                                          MouseButton, ModifierKey) const;
  using Plain = bool (MouseInteraction::*)(EventType, MouseButton, ModifierKey) const;
  py::class_<MouseInteraction>(m, "MouseInteraction", interaction_doc)
      .def(py::init<std::string>(), py::arg("sgr_string"),
           "Decode an SGR mouse escape sequence string.")
      .def_readonly("valid", &MouseInteraction::valid)
      .def_readonly("col", &MouseInteraction::col)
      .def_readonly("row", &MouseInteraction::row)
      .def_property_readonly("event", [](const MouseInteraction& mi) { return mi.event; })
      .def_property_readonly("button", [](const MouseInteraction& mi) { return mi.button; })
      .def_property_readonly(
          "modifiers", [](MouseInteraction& mi) -> ModifierKey& { return mi.modifiers; }, view)
      .def("match", static_cast<Plain>(&MouseInteraction::match), py::arg("event"),
           py::arg("button") = MouseButton::None, py::arg("modifiers") = vexilo::Modifiers::None_,
           match_doc)
      .def("match", static_cast<Rect>(&MouseInteraction::match), py::arg("x1"), py::arg("x2"),
           py::arg("y1"), py::arg("y2"), py::arg("event"), py::arg("button") = MouseButton::None,
           py::arg("modifiers") = vexilo::Modifiers::None_, match_rect_doc)
      .def("__repr__", [](const MouseInteraction& mi) { return repr(mi); });
}

}  // namespace

void bind_mouse(py::module_& m) {
  m.doc() = "Python bindings for the vexilo mouse event library.";
  bind_enums(m);
  bind_modifiers(m);
  bind_interaction(m);
}

}  // namespace rodaruva
