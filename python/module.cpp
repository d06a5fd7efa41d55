#include "python/bindings.hpp"

// The binders in the module's registration order; each sets the module docstring (if it has
// one) before it registers anything, so the last binder's text is the one that stays.
PYBIND11_MODULE(rodaruva, m, py::multiple_interpreters::not_supported()) {
  rodaruva::bind_mouse(m);
  rodaruva::bind_terminal(m);
  rodaruva::bind_border(m);
  rodaruva::bind_color(m);
  rodaruva::bind_padding(m);
  rodaruva::bind_renderer(m);
  rodaruva::bind_string(m);
  rodaruva::bind_style(m);
  rodaruva::bind_globals(m);
  rodaruva::bind_utilities(m);
  rodaruva::bind_input(m);
  rodaruva::bind_padded_text(m);
  rodaruva::bind_pager(m);
  rodaruva::bind_text(m);
  rodaruva::bind_area(m);
  rodaruva::bind_box(m);
  rodaruva::bind_lines(m);
  rodaruva::bind_progress_bar(m);
  rodaruva::bind_binary_menu(m);
  rodaruva::bind_fancy_menu(m);
  rodaruva::bind_info_box(m);
  rodaruva::bind_info_page(m);
  rodaruva::bind_input_box(m);
  rodaruva::bind_input_page(m);
  rodaruva::bind_interface(m);
  rodaruva::bind_menu(m);
  rodaruva::bind_spreadsheet(m);
  rodaruva::bind_text_editor(m);
  rodaruva::bind_toggle_menu(m);
  rodaruva::bind_button(m);
  rodaruva::bind_fancy_list(m);
  rodaruva::bind_list(m);
  rodaruva::bind_table(m);
  rodaruva::bind_toggle_list(m);
  // Once every class is registered: none of them hands out an object that was never built.
  rodaruva::refuse_uninitialised_in(m);
}
