#include "python/bindings.hpp"

#include "pages/text_editor.hpp"

namespace rodaruva {

void bind_text_editor(py::module_& m) {
  using vexilo::TextEditor;
  m.doc() = "Python bindings for vexilo::TextEditor";
  py::class_<TextEditor>(m, "TextEditor")
      .def(py::init<const vexilo::string&, const vexilo::string&>(), py::arg("title"),
           py::arg("content"))
      .def("show", &show_restoring<TextEditor>, "Show the text editor");
}

}  // namespace rodaruva
