/*
 * Builds a TextEditor before main and exits with 1 when its control_strip hint renders empty.
 */
#include "pages/text_editor.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::TextEditor page("Notes", "first line");
const std::string hint = draw(page, vexilo::TextEditor::control_strip);
}  // namespace

int main() { return finish(hint); }
