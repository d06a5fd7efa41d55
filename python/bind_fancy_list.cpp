#include "python/bindings.hpp"

#include <vector>

#include "core/string.hpp"
#include "widgets/fancy_list.hpp"

namespace rodaruva {

void bind_fancy_list(py::module_& m) {
  using vexilo::FancyList;
  using Element = FancyList::Element;
  m.doc() = "Python bindings for vexilo::FancyList";
  py::class_<Element>(m, "Element")
      .def(py::init([](const vexilo::string& title, const vexilo::string& description) {
             return Element{title, description};
           }),
           py::arg("title"), py::arg("description"))
      .def_readwrite("title", &Element::title)
      .def_readwrite("description", &Element::description);
  py::class_<FancyList> list(m, "FancyList");
  def_list_like<std::vector<Element>>(list, "rows");
  list.def("render", render_method<FancyList>(&FancyList::render), "Render the list as a string");
}

}  // namespace rodaruva
