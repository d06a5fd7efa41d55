#include "python/bindings.hpp"

#include "pages/text_editor.hpp"

namespace rodaruva {

void bind_text_editor(py::module_& m) {
  using vexilo::string;
  m.doc() = "Python bindings for vexilo::TextEditor";
  page_class<vexilo::TextEditor>(m, "TextEditor", "Show the text editor",
                                 py::init<const string&, const string&>(), py::arg("title"),
                                 py::arg("content"));
}

}  // namespace rodaruva
