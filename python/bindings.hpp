#pragma once

// Included first by every binding file: the binders the module runs, and the conventions they
// share, so that each rule of the Python surface is written once.

#include <pybind11/operators.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/render_buffer.hpp"
#include "core/style.hpp"
#include "widgets/text.hpp"

namespace py = pybind11;

namespace rodaruva {

// A method whose library operation returns the object itself hands back the very Python
// object it was called on: the existing wrapper of that address is found and reused.
inline constexpr auto self = py::return_value_policy::reference_internal;

// A result that lives inside another library object comes back as a view that keeps the
// Python owner alive.
inline constexpr auto view = py::return_value_policy::reference_internal;

// What view_in_shared hands back: a Python object that signatures and docstrings name as the
// class it views, just as they name a plain view.
template <class Inner>
struct SharedView {
  py::object object;
};

// A view of `inner`, which lives in storage that `handle` shares (an element of a `strings`
// list), asked for through the Python object `from`. Keeping `from` alive is not enough here:
// its handle may be a field that Python rebinds (a Row's cells), and the last handle to the old
// storage then frees it under the view. So the view keeps a handle of its own, a new Python
// owner of a copy that keeps `from` alive in turn. The copy is made on the heap first: a cast of
// `handle` itself would find the Python object registered at its address, which may be the very
// field view whose handle gets rebound. An existing view of `inner` is returned as it is, with
// the handle it already keeps.
template <class Inner, class Handle>
SharedView<Inner> view_in_shared(const Inner& inner, const Handle& handle, py::handle from) {
  py::object anchor = py::cast(std::make_unique<Handle>(handle));
  py::detail::keep_alive_impl(anchor, from);
  return {py::cast(&inner, view, anchor)};
}

// Every text result comes back as a str decoded strictly from its UTF-8 bytes, with the
// interpreter's own UnicodeDecodeError for bytes that are not UTF-8. The interpreter's decoder
// makes an ASCII result, the usual one, in one allocation and one pass.
inline py::str str_of(std::string_view bytes) {
  PyObject* made =
      PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), nullptr);
  if (made == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(made);
}

// A widget's render() as bound: its result made a str by str_of, and the spent bytes handed
// back for the next render to write into (core/render_buffer.hpp), so that rendering a large
// block over and over takes no fresh memory from the system each time.
template <class Widget, class Render>
auto render_method(Render render) {
  return [render](Widget& widget) {
    std::string out = (widget.*render)();
    py::str result = str_of(out);
    vexilo::reuse_render_buffer(std::move(out));
    return result;
  };
}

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

// A page class: its constructor, `init` with `args`, then show(), which puts the terminal
// back in line mode when an error leaves the page. The caller adds the page's accessors.
template <class Page, class Init, class... Args>
py::class_<Page> page_class(py::module_& m, const char* name, const char* show_doc,
                            Init init, const Args&... args) {
  py::class_<Page> page(m, name);
  page.def(std::move(init), args...);
  page.def("show", &show_restoring<Page>, show_doc);
  return page;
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

// What Text, PaddedText and Pager register alike after their constructors: the setters and
// render(), each registered on the class itself, as in Python the three share no base. The
// docstrings name the widget: `noun` is "text", "padded text" or "pager".
template <class Widget>
void def_text_like(py::class_<Widget>& widget, const std::string& noun) {
  using vexilo::Text;
  const auto set = [&noun](const char* what) { return "Set the " + noun + " " + what; };
  widget.def("style", &Text::style, py::arg("s"), self, set("style").c_str())
      .def("align", &align<Widget>, py::arg("a"), self, set("alignment").c_str())
      .def("width", &Text::width, py::arg("w"), self, set("width").c_str())
      .def("height", &Text::height, py::arg("h"), self, set("height").c_str())
      .def("size", &Text::size, py::arg("w"), py::arg("h"), self,
           "Set width and height in one call")
      .def("render", render_method<Widget>(&Text::render),
           ("Render the " + noun + " and return the ANSI escape sequence string").c_str());
}

// What List, FancyList and ToggleList register alike: the constructor from their items
// (`Items`, named `items`) and two styles, the setters, the cursor moves and the cursor.
template <class Items, class ListWidget>
void def_list_like(py::class_<ListWidget>& list, const char* items) {
  using vexilo::Style;
  list.def(py::init<const Items&, Style, Style>(), py::arg(items),
           py::arg("focus_style") = Style(), py::arg("blur_style") = Style())
      .def("focus_style", &ListWidget::focus_style, self, "Set the focus style")
      .def("blur_style", &ListWidget::blur_style, self, "Set the blur style")
      .def("width", &ListWidget::width, self, "Set the width")
      .def("height", &ListWidget::height, self, "Set the height")
      .def("line_seperation", &ListWidget::line_seperation, self, "Set the line separation")
      .def("cursor_up", &ListWidget::cursor_up, py::arg("count") = 1, "Move cursor up")
      .def("cursor_down", &ListWidget::cursor_down, py::arg("count") = 1, "Move cursor down")
      .def("get_cursor", &ListWidget::get_cursor, "Get the cursor position");
}

// An object of `cls` made without its __init__ raises TypeError wherever it is used, instead
// of being taken for an object that was built; `refuse_uninitialised_in` does so for every
// class registered in `m` and its submodules.
void refuse_uninitialised(py::handle cls);
void refuse_uninitialised_in(const py::module_& m);

// The binders, in the registration order module.cpp runs them in.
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

namespace pybind11::detail {

// A SharedView reaches Python as the object it holds.
template <class Inner>
struct type_caster<rodaruva::SharedView<Inner>> {
  PYBIND11_TYPE_CASTER(rodaruva::SharedView<Inner>, make_caster<Inner>::name);
  bool load(handle, bool) { return false; }  // a result type only
  static handle cast(const rodaruva::SharedView<Inner>& v, return_value_policy, handle) {
    return v.object.inc_ref();
  }
};

}  // namespace pybind11::detail
