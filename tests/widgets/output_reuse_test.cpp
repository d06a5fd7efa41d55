// Every large render builds its result in the buffer a caller handed back (core/render_buffer),
// whatever that buffer held: the bytes are those of a render into a new string.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/border.hpp"
#include "core/render_buffer.hpp"
#include "core/padding.hpp"
#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"
#include "widgets/area.hpp"
#include "widgets/box.hpp"
#include "widgets/fancy_list.hpp"
#include "widgets/list.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/pager.hpp"
#include "widgets/table.hpp"
#include "widgets/text.hpp"
#include "widgets/toggle_list.hpp"

using namespace vexilo;

namespace {

struct Case {
  const char* name;
  std::function<std::string()> render;
};

const strings items({"first item", "second \x1b[0mitem", "caf\u00e9", "last"});

std::vector<Case> cases() {
  PaddedText padded(string("a padded text that wraps"), Styles::bold, PaddingStyle::one);
  padded.size(12, 6);
  Pager pager(string("a pager over a text that wraps into rows"), Styles::bold, 8, 3);
  pager.cursor_down(2);
  List list(items, Styles::bold, Styles::faint);
  list.width(12).height(4);
  ToggleList toggles(items, Styles::bold, Styles::faint);
  toggles.width(12).height(4);
  FancyList fancy({{string("title"), string("about it")}, {string("next"), string("more")}},
                  Styles::bold, Styles::faint);
  fancy.width(12).height(6);
  Table table(strings({"one", "two"}), {strings({"a", "b"}), strings({"c", "d"})},
              Table::TableStyle{8, 1, 0, Styles::bold, Borders::rounded});
  table.column_width(0, 4);
  return {
      {"Text", [] { return Text(string("some text\nthat wraps"), Styles::bold, 6, 4).render(); }},
      {"PaddedText", [=]() mutable { return padded.render(); }},
      {"Pager", [=]() mutable { return pager.render(); }},
      {"List", [=]() mutable { return list.render(); }},
      {"ToggleList", [=]() mutable { return toggles.render(); }},
      {"FancyList", [=]() mutable { return fancy.render(); }},
      {"Table", [=]() mutable { return table.render(); }},
      {"Area", [] { return Area(5, 3, Styles::bold, "#").render(); }},
      {"Box", [] { return Box(6, 4, Borders::square, Styles::bold).render(); }},
  };
}

TEST(OutputReuse, RendersTheSameBytesIntoAHandedBackBuffer) {
  for (const Case& c : cases()) {
    const std::string fresh = c.render();
    std::string junk(4096, 'x');
    junk.replace(4090, 4, "\x1b[0m");  // a reset to end on: the result must not join it
    const char* at = junk.data();
    reuse_render_buffer(std::move(junk));
    const std::string again = c.render();
    EXPECT_EQ(again, fresh) << c.name;
    EXPECT_EQ(again.data(), at) << c.name << " did not build in the buffer";
    (void)render_buffer();  // nothing is left for the next case
  }
}

}  // namespace
