#pragma once

// Included first by every binding file: the steps the module runs, and the conventions they
// share, so that each rule of the Python surface is written once.

#include <pybind11/operators.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "widgets/text.hpp"

namespace py = pybind11;

namespace rodaruva {

// A method whose library operation returns the object itself hands back the very Python
// object it was called on: the existing wrapper of that address is found and reused.
inline constexpr auto self = py::return_value_policy::reference_internal;

// A result that lives inside another library object comes back as a view that keeps the
// Python owner alive.
inline constexpr auto view = py::return_value_policy::reference_internal;

// Submodule attributes are copies of the library constants, owned by their Python objects,
// so a Python program that changes one cannot change what the library draws with.
template <class T>
py::object copy_of(const T& constant) {
  return py::cast(constant, py::return_value_policy::copy);
}

// Runs a page's show(). The library leaves the terminal in the page's mode when an error
// escapes the page; a Python program must never be left in raw mode on the alternate screen,
// so the terminal goes back to line mode before the exception reaches Python.
template <class Page>
auto show_restoring(Page& page) {
  try {
    return page.show();
  } catch (...) {
    page.setup.reset();
    throw;
  }
}

// Text, PaddedText and Pager take their alignment as an int, as no Python type names the
// three values: 0 LEFT, 1 CENTER, 2 RIGHT. Any other int raises ValueError.
template <class Widget>
vexilo::Text& align(Widget& widget, const py::int_& a) {
  using A = vexilo::Text::Alignment;
  for (A value : {A::LEFT, A::CENTER, A::RIGHT}) {
    if (a.equal(py::int_(static_cast<uint32_t>(value)))) return widget.align(value);
  }
  throw py::value_error("alignment must be 0 (LEFT), 1 (CENTER) or 2 (RIGHT)");
}

// The binding steps, in the order module.cpp runs them.
void bind_mouse(py::module_& m);
void bind_terminal(py::module_& m);
void bind_border(py::module_& m);
void bind_color(py::module_& m);
void bind_padding(py::module_& m);
void bind_renderer(py::module_& m);
void bind_string(py::module_& m);
void bind_style(py::module_& m);
void bind_globals(py::module_& m);
void bind_utilities(py::module_& m);
void bind_input(py::module_& m);
void bind_padded_text(py::module_& m);
void bind_pager(py::module_& m);
void bind_text(py::module_& m);
void bind_area(py::module_& m);
void bind_box(py::module_& m);
void bind_lines(py::module_& m);
void bind_progress_bar(py::module_& m);
void bind_binary_menu(py::module_& m);
void bind_fancy_menu(py::module_& m);
void bind_info_box(py::module_& m);
void bind_info_page(py::module_& m);
void bind_input_box(py::module_& m);
void bind_input_page(py::module_& m);
void bind_interface(py::module_& m);
void bind_menu(py::module_& m);
void bind_spreadsheet(py::module_& m);
void bind_text_editor(py::module_& m);
void bind_toggle_menu(py::module_& m);
void bind_button(py::module_& m);
void bind_fancy_list(py::module_& m);
void bind_list(py::module_& m);
void bind_table(py::module_& m);
void bind_toggle_list(py::module_& m);

}  // namespace rodaruva
