#include "python/bindings.hpp"

#include <cstdint>

#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/pager.hpp"

namespace rodaruva {

void bind_pager(py::module_& m) {
  using vexilo::Pager;
  m.doc() = "Python bindings for vexilo::Pager";
  py::class_<Pager> pager(m, "Pager");
  pager.def(py::init<const vexilo::string&, const vexilo::Style&, uint32_t, uint32_t>(),
            py::arg("str"), py::arg("style") = vexilo::Style(), py::arg("width") = 0,
            py::arg("height") = 0);
  def_text_like(pager, "pager");
  pager
      .def("cursor_up", &Pager::cursor_up, py::arg("count") = 1, self,
           "Move cursor up by the specified count")
      .def("cursor_down", &Pager::cursor_down, py::arg("count") = 1, self,
           "Move cursor down by the specified count")
      .def("get_cursor", &Pager::get_cursor, "Get the current cursor position");
}

}  // namespace rodaruva
