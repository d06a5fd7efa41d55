#include "python/bindings.hpp"

#include <cstdint>
#include <memory>
#include <string>

#include "core/tty/term_setup.hpp"
#include "core/tty/terminal.hpp"

namespace rodaruva {
namespace {

using vexilo::Terminal;
using vexilo::TermSetup;

constexpr const char* terminal_doc = R"(
Singleton that owns the terminal connection.

Obtain the instance via:

    t = vexilo_terminal.terminal()

The singleton is not copy- or move-constructible; always use the factory.
)";

constexpr const char* setup_doc = R"(
Helper that configures and tears down the terminal in a controlled way.

Parameters (all bool)
---------------------
input_buffering          – whether to keep canonical input buffering
input_echoing            – whether to echo typed characters
show_cursor              – whether the cursor is visible
alternate_output_buffer  – whether to use the alternate screen buffer
enable_mouse_reporting   – whether to enable mouse event reporting

Call configure() to apply the settings and reset() to restore sane defaults.
)";

using WriteText = void (Terminal::*)(const std::string&) const;
using WriteAt = void (Terminal::*)(uint32_t, uint32_t, const std::string&) const;

void bind_terminal_class(py::module_& m) {
  // The one instance lives for the process and Python never owns it: no constructor, and a
  // holder that never deletes.
  py::class_<Terminal, std::unique_ptr<Terminal, py::nodelete>>(m, "Terminal", terminal_doc)
      .def("get_renderer", &Terminal::GetRenderer, view,
           "Return a const reference to the internal Renderer.")
      .def("write", static_cast<WriteText>(&Terminal::write), py::arg("s"),
           "Buffer a string for output (call flush() to send it).")
      .def("write", static_cast<WriteAt>(&Terminal::write), py::arg("row"), py::arg("column"),
           py::arg("s"), "Move the cursor then buffer a string.")
      .def("flush", &Terminal::flush, "Flush the output buffer to stdout.")
      .def("read", &Terminal::read, "Read one line from stdin and return it as a string.")
      .def("width", &Terminal::width, "Current terminal width in columns.")
      .def("height", &Terminal::height, "Current terminal height in rows.")
      .def("move_cursor", &Terminal::MoveCursor, py::arg("row"), py::arg("column"),
           "Move the cursor to (row, column) — 1-based.")
      .def("cursor_up", &Terminal::CursorUp, py::arg("n"), "Move cursor up n rows.")
      .def("cursor_down", &Terminal::CursorDown, py::arg("n"), "Move cursor down n rows.")
      .def("cursor_forward", &Terminal::CursorForward, py::arg("n"),
           "Move cursor forward n columns.")
      .def("cursor_back", &Terminal::CursorBack, py::arg("n"), "Move cursor back n columns.")
      .def("clear_screen", &Terminal::ClearScreen, "Clear the visible screen area.")
      .def("clear_scrollback", &Terminal::ClearScrollback, "Clear the scrollback buffer.")
      .def("show_cursor", &Terminal::ShowCursor, "Make the cursor visible.")
      .def("hide_cursor", &Terminal::HideCursor, "Hide the cursor.");
}

void bind_setup(py::module_& m) {
  py::class_<TermSetup>(m, "TermSetup", setup_doc)
      .def(py::init<>(), "Default constructor — leaves terminal in its current state.")
      .def(py::init<bool, bool, bool, bool, bool>(), py::arg("input_buffering"),
           py::arg("input_echoing"), py::arg("show_cursor"), py::arg("alternate_output_buffer"),
           py::arg("enable_mouse_reporting"))
      .def("configure", &TermSetup::configure, "Apply this configuration to the terminal.")
      .def("reset", &TermSetup::reset, "Restore terminal defaults (not the inverse of configure).");

  py::module_ presets = m.def_submodule(
      "TermSetups", "Predefined TermSetup configurations mirroring vexilo::TermSetups.");
  presets.attr("fullscreen") = copy_of(vexilo::TermSetups::fullscreen);
  presets.attr("fullscreen_no_mouse") = copy_of(vexilo::TermSetups::fullscreen_no_mouse);
  presets.attr("fullscreen_with_cursor") = copy_of(vexilo::TermSetups::fullscreen_with_cursor);
  presets.attr("windowed") = copy_of(vexilo::TermSetups::windowed);
}

}  // namespace

void bind_terminal(py::module_& m) {
  m.doc() = "Python bindings for the vexilo Terminal and TermSetup classes.";
  bind_terminal_class(m);
  bind_setup(m);
}

}  // namespace rodaruva
