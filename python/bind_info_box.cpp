#include "python/bindings.hpp"

#include "pages/info_box.hpp"

namespace rodaruva {

void bind_info_box(py::module_& m) {
  using vexilo::string;
  m.doc() = "Python bindings for vexilo::InfoBox";
  page_class<vexilo::InfoBox>(m, "InfoBox", "Show the info box",
                              py::init<const string&, const string&>(), py::arg("title"),
                              py::arg("content"));
}

}  // namespace rodaruva
