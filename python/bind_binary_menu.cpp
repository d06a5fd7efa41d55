#include "python/bindings.hpp"

#include "pages/binary_menu.hpp"

namespace rodaruva {

void bind_binary_menu(py::module_& m) {
  using vexilo::string;
  m.doc() = "Python bindings for vexilo::BinaryMenu";
  page_class<vexilo::BinaryMenu>(
      m, "BinaryMenu",
      "Show the binary menu and return the selection (true for affirmative, false for "
      "negative)",
      py::init<const string&, const string&, const string&, const string&>(), py::arg("title"),
      py::arg("text"), py::arg("affirmative"), py::arg("negative"));
}

}  // namespace rodaruva
