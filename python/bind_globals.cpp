#include "python/bindings.hpp"

#include "core/renderer.hpp"
#include "core/tty/terminal.hpp"

namespace rodaruva {

void bind_globals(py::module_& m) {
  py::module_ globals = m.def_submodule("globals",
                                        "Module-level terminal and renderer references (mirrors "
                                        "vexilo::terminal / vexilo::renderer).");
  // References to the process-wide objects: they outlive the interpreter, so Python neither
  // owns nor keeps anything alive. The renderer is registered at its own address, which is
  // how terminal.get_renderer() comes back as this very object.
  globals.attr("terminal") = py::cast(const_cast<vexilo::Terminal*>(&vexilo::terminal),
                                      py::return_value_policy::reference);
  globals.attr("renderer") = py::cast(const_cast<vexilo::Renderer*>(&vexilo::renderer),
                                      py::return_value_policy::reference);
}

}  // namespace rodaruva
