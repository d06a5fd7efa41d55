#include "python/bindings.hpp"

#include "core/strings.hpp"
#include "widgets/list.hpp"

namespace rodaruva {

void bind_list(py::module_& m) {
  using vexilo::List;
  m.doc() = "Python bindings for vexilo::List";
  py::class_<List> list(m, "List");
  def_list_like<vexilo::strings>(list, "elements");
  list.def("render", render_method<List>(&List::render), "Render the list as a string");
}

}  // namespace rodaruva
