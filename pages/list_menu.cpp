#include "pages/list_menu.hpp"

#include <optional>

#include "core/color.hpp"
#include "core/style_map.hpp"

namespace vexilo::page {

Statics list_menu_statics(const Style& focus, const std::string& enter) {
  return {StyleMap({
              {"header", Style(Colors::White, Color(57), {SGR::Bold})},
              {"focus", focus},
              {"blur", Styles::none},
          }),
          Text(string("[ESC] close  [\u2191/\u2193] scroll [\u21b5] " + enter), Styles::faint, 0,
               0)};
}

}  // namespace vexilo::page
