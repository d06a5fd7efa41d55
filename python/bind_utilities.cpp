#include "python/bindings.hpp"

#include <string>
#include <utility>

#include "core/ansi.hpp"
#include "core/constants.hpp"

namespace rodaruva {
namespace {

using Constant = std::pair<const char*, const std::string&>;

void add_texts(py::module_& sub, std::initializer_list<Constant> constants) {
  for (const auto& [name, text] : constants) sub.attr(name) = py::str(text);
}

void bind_functions(py::module_& m) {
  m.def("curs_up", &vexilo::curs_up, py::arg("n"),
        "Return an ANSI escape string that moves the cursor up n rows.");
  m.def("curs_down", &vexilo::curs_down, py::arg("n"),
        "Return an ANSI escape string that moves the cursor down n rows.");
  m.def("curs_right", &vexilo::curs_right, py::arg("n"),
        "Return an ANSI escape string that moves the cursor right n columns.");
  m.def("curs_left", &vexilo::curs_left, py::arg("n"),
        "Return an ANSI escape string that moves the cursor left n columns.");
  m.def("repeat", &vexilo::repeat, py::arg("s"), py::arg("n"), "Return s concatenated n times.");
  m.def("visible_length", &vexilo::visible_length, py::arg("s"),
        "Return the number of visible (printed) characters in s, ignoring ANSI escape sequences "
        "and counting UTF-8 codepoints.");
  m.def("max_visible_length", &vexilo::max_visible_length, py::arg("s"), py::arg("n"),
        "Return the byte count that covers the first n visible characters of s.");
  m.def("reverse_max_visible_length", &vexilo::reverse_max_visible_length, py::arg("s"),
        py::arg("n"),
        "Return the byte offset from the end of s that covers the last n visible characters.");
  m.def("color_swatch", &vexilo::color_swatch, py::arg("swatches_per_line"),
        "Return a string that renders tiles of all 256 8-bit terminal colours, with "
        "swatches_per_line tiles per row.");
  m.def("test_sgr_features", &vexilo::test_sgr_features,
        "Return a string that renders sample tiles for common SGR text attributes, useful for "
        "probing terminal capabilities.");
  m.def("inpmap", &vexilo::inpmap, py::arg("s"),
        "Return a hex-byte representation of s — useful for inspecting raw input buffer "
        "contents.");
}

}  // namespace

void bind_utilities(py::module_& m) {
  m.doc() = "Python bindings for vexilo utility functions and string constant namespaces.";
  bind_functions(m);
  namespace key = vexilo::key;
  namespace uni = vexilo::unicode;
  namespace term = vexilo::term;
  py::module_ keys = m.def_submodule(
      "key", "Raw escape-sequence strings for common keys, intended for comparison against "
             "input-buffer reads.");
  add_texts(keys, {{"ENTER", key::ENTER}, {"ESC", key::ESC}, {"DEL", key::DEL},
                   {"U_ARROW", key::U_ARROW}, {"D_ARROW", key::D_ARROW},
                   {"R_ARROW", key::R_ARROW}, {"L_ARROW", key::L_ARROW},
                   {"SHIFT_U_ARROW", key::SHIFT_U_ARROW}, {"SHIFT_D_ARROW", key::SHIFT_D_ARROW},
                   {"SHIFT_R_ARROW", key::SHIFT_R_ARROW}, {"SHIFT_L_ARROW", key::SHIFT_L_ARROW}});
  py::module_ glyphs =
      m.def_submodule("unicode", "UTF-8 string constants for common UI glyphs and symbols.");
  add_texts(glyphs, {{"TICK", uni::TICK}, {"DOT", uni::DOT}, {"VERTICAL", uni::VERTICAL},
                     {"VERTICAL_WIDE", uni::VERTICAL_WIDE}, {"ELLIPSIS", uni::ELLIPSIS},
                     {"L_ARROW", uni::L_ARROW}, {"R_ARROW", uni::R_ARROW},
                     {"U_ARROW", uni::U_ARROW}, {"D_ARROW", uni::D_ARROW},
                     {"ENTER", uni::ENTER}, {"TAB", uni::TAB}, {"ESC", uni::ESC},
                     {"FULL_SHADE", uni::FULL_SHADE}, {"DARK_SHADE", uni::DARK_SHADE},
                     {"MEDIUM_SHADE", uni::MEDIUM_SHADE}, {"LIGHT_SHADE", uni::LIGHT_SHADE}});
  py::module_ control = m.def_submodule(
      "term", "Raw ANSI/VT escape-sequence strings for terminal control operations.");
  add_texts(control,
            {{"CLEAR_CONSOLE", term::CLEAR_CONSOLE}, {"CLEAR_SCROLLBACK", term::CLEAR_SCROLLBACK},
             {"CURSOR_HOME", term::CURSOR_HOME}, {"HIDE_CURSOR", term::HIDE_CURSOR},
             {"SHOW_CURSOR", term::SHOW_CURSOR}, {"ALT_BUFFER", term::ALT_BUFFER},
             {"PRIMARY_BUFFER", term::PRIMARY_BUFFER}, {"SAVE_CURSOR", term::SAVE_CURSOR},
             {"RESTORE_CURSOR", term::RESTORE_CURSOR},
             {"ENABLE_MOUSE_REPORTING", term::ENABLE_MOUSE_REPORTING},
             {"DISABLE_MOUSE_REPORTING", term::DISABLE_MOUSE_REPORTING}});
}

}  // namespace rodaruva
