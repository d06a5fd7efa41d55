#include "python/bindings.hpp"

// The module's steps in their fixed order; each step sets the module docstring (if it has
// one) before it registers anything, so the last step's text is the one that stays.
PYBIND11_MODULE(rodaruva, m, py::multiple_interpreters::not_supported()) {
  rodaruva::bind_border(m);
  rodaruva::bind_color(m);
  rodaruva::bind_padding(m);
  rodaruva::bind_renderer(m);
  rodaruva::bind_string(m);
  rodaruva::bind_style(m);
  rodaruva::bind_utilities(m);
}
