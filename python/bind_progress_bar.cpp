#include "python/bindings.hpp"

#include <cstdint>

#include "core/color.hpp"
#include "widgets/progress_bar.hpp"

namespace rodaruva {

void bind_progress_bar(py::module_& m) {
  using vexilo::Color;
  using vexilo::ProgressBar;
  m.doc() = "Python bindings for vexilo::ProgressBar";
  py::class_<ProgressBar>(m, "ProgressBar")
      .def(py::init<uint32_t, float, Color, Color>(), py::arg("width"), py::arg("decimal"),
           py::arg("foreground"), py::arg("background"))
      .def("render", render_method<ProgressBar>(&ProgressBar::render),
           "Render the progress bar and return the ANSI escape sequence string");
}

}  // namespace rodaruva
