#include "python/bindings.hpp"

#include "pages/info_page.hpp"

namespace rodaruva {

void bind_info_page(py::module_& m) {
  using vexilo::string;
  m.doc() = "Python bindings for vexilo::InfoPage";
  page_class<vexilo::InfoPage>(m, "InfoPage", "Show the info page",
                               py::init<const string&, const string&>(), py::arg("title"),
                               py::arg("content"));
}

}  // namespace rodaruva
