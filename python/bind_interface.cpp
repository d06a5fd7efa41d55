#include "python/bindings.hpp"

#include "pages/interface.hpp"

namespace rodaruva {

void bind_interface(py::module_& m) {
  using vexilo::Interface;
  // No constructor: nothing in Python makes or receives a bare Interface.
  py::class_<Interface>(m, "Interface");
  py::enum_<Interface::State>(m, "InterfaceState")
      .value("EXIT", Interface::EXIT)
      .value("CONTINUE", Interface::CONTINUE)
      .value("SELECT", Interface::SELECT)
      .export_values();
}

}  // namespace rodaruva
