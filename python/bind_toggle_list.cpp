#include "python/bindings.hpp"

#include "core/strings.hpp"
#include "widgets/toggle_list.hpp"

namespace rodaruva {

void bind_toggle_list(py::module_& m) {
  using vexilo::ToggleList;
  m.doc() = "Python bindings for vexilo::ToggleList";
  py::class_<ToggleList> list(m, "ToggleList");
  def_list_like<vexilo::strings>(list, "elements");
  list.def("toggle", &ToggleList::toggle, "Toggle selection on current element")
      .def("getSelection", &ToggleList::getSelection, py::arg("i"),
           "Get selection status for element at index")
      // Without it the setters above would have no effect Python could see.
      .def("render", render_method<ToggleList>(&ToggleList::render), "Render the list as a string");
}

}  // namespace rodaruva
