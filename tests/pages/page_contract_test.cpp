// What every page does with its output on a pipe, where the window size is unknown (0 by 0):
// its frames stay small however many keys arrive, it answers every key, and the end of its
// input closes it with the answer those keys left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/binary_menu.hpp"
#include "pages/fancy_menu.hpp"
#include "pages/info_box.hpp"
#include "pages/info_page.hpp"
#include "pages/input_box.hpp"
#include "pages/input_page.hpp"
#include "pages/menu.hpp"
#include "pages/spreadsheet.hpp"
#include "pages/text_editor.hpp"
#include "pages/toggle_menu.hpp"
#include "support/child.hpp"

namespace {

using vexilo::string;
using vexilo::strings;

constexpr char up[] = "\x1b[A";
constexpr char down[] = "\x1b[B";
constexpr char right[] = "\x1b[C";
constexpr char left[] = "\x1b[D";
constexpr char shift_down[] = "\x1b[1;2B";
constexpr char wheel_down[] = "\x1b[<65;1;1M";

std::vector<std::string> repeat(int times, const std::vector<std::string>& keys) {
  std::vector<std::string> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

strings numbered(int n) {
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) items.push_back("item " + std::to_string(i));
  return strings(items);
}

// Each page as the test drives it. None of `keys()` closes the page; `show()` builds the page,
// shows it and returns 0 when what the caller reads afterwards is what the keys left (the
// child's exit status says it, as its output is the page's); `frame_bytes` bounds one frame,
// a handful of moves and styles with nothing in them.

struct BinaryMenuPage {
  static constexpr const char* name = "BinaryMenu";
  static constexpr size_t frame_bytes = 256;  // the box's outline is drawn whatever its size
  static std::vector<std::string> keys() { return repeat(100, {right, "\t", left, "q"}); }
  static int show() {  // a hang-up answers no, wherever the focus stands
    return vexilo::BinaryMenu(string("t"), string("m"), string("Yes"), string("No")).show() ? 1 : 0;
  }
};

struct FancyMenuPage {
  static constexpr const char* name = "FancyMenu";
  static constexpr size_t frame_bytes = 64;
  static std::vector<std::string> keys() { return repeat(100, {down, shift_down, up, wheel_down}); }
  static int show() {
    std::vector<vexilo::FancyList::Element> rows;
    for (int i = 0; i < 50; ++i) rows.push_back({string("t"), string("d")});
    vexilo::FancyMenu page(string("a title"), rows, 1);
    return page.show() == vexilo::Interface::EXIT && page.cursor() == 49 ? 0 : 1;
  }
};

struct InfoBoxPage {
  static constexpr const char* name = "InfoBox";
  static constexpr size_t frame_bytes = 64;
  static std::vector<std::string> keys() { return repeat(100, {"\t", down, "q", wheel_down}); }
  static int show() {
    vexilo::InfoBox(string("a title"), string(std::string(5000, 'x'))).show();
    return 0;
  }
};

struct InfoPagePage {
  static constexpr const char* name = "InfoPage";
  static constexpr size_t frame_bytes = 64;
  static std::vector<std::string> keys() { return repeat(100, {down, shift_down, up, wheel_down}); }
  static int show() {
    vexilo::InfoPage(string("a title"), string(std::string(5000, 'x'))).show();
    return 0;
  }
};

struct InputBoxPage {
  static constexpr const char* name = "InputBox";
  static constexpr size_t frame_bytes = 160;
  static std::vector<std::string> keys() { return repeat(100, {"a", "b", "\x7f", down}); }
  static int show() {
    string response;
    vexilo::InputBox(string("f"), response, string("p")).show();
    return *response == std::string(100, 'a') ? 0 : 1;
  }
};

// No field line fits, yet the focus moves, edits land in the caller's texts, and the end of
// the input closes the form even while editing.
struct InputPagePage {
  static constexpr const char* name = "InputPage";
  static constexpr size_t frame_bytes = 96;
  static std::vector<std::string> keys() {
    return std::vector<std::string>{"\n", "\x7f", "e", "\n", down, "\n"} +  // DEL takes "é" whole
           repeat(100, {up, down, wheel_down, "\t"}) +                      // ignored: editing
           std::vector<std::string>{"z", "z", "\x1b"};                      // and ESC too
  }
  static int show() {
    strings responses({"caf\xc3\xa9", "", "x"});
    vexilo::InputPage(string("t"), strings({"a", "b", "c"}), responses, 1).show();
    return *responses.at(0) == "cafe" && *responses.at(1) == "zz" && *responses.at(2) == "x" ? 0
                                                                                             : 1;
  }
};

struct MenuPage {
  static constexpr const char* name = "Menu";
  static constexpr size_t frame_bytes = 64;
  static std::vector<std::string> keys() { return repeat(100, {down, shift_down, up, wheel_down}); }
  static int show() {
    vexilo::Menu page(string("a title"), numbered(50), 1);
    return page.show() == -1 && page.cursor() == 49 ? 0 : 1;
  }
};

// Every column gets width 0 and the table no rows in view.
struct SpreadsheetPage {
  static constexpr const char* name = "Spreadsheet";
  static constexpr size_t frame_bytes = 192;
  static std::vector<std::string> keys() { return repeat(100, {down, down, up, wheel_down}); }
  static int show() {
    const std::vector<strings> rows(50, strings(3, "x"));
    vexilo::Spreadsheet(string("a title"), strings({"A", "B", "C"}), rows).show();
    return 0;
  }
};

struct TextEditorPage {
  static constexpr const char* name = "TextEditor";
  static constexpr size_t frame_bytes = 64;
  static std::vector<std::string> keys() { return repeat(200, {down, "y"}); }
  static int show() {
    string content(std::string(5000, 'x'));
    vexilo::TextEditor(string("a title"), content).show();
    return *content == std::string(5000, 'x') + std::string(200, 'y') ? 0 : 1;
  }
};

// ENTER toggles: item 49, where the cursor stops, is toggled an odd number of times.
struct ToggleMenuPage {
  static constexpr const char* name = "ToggleMenu";
  static constexpr size_t frame_bytes = 64;
  static std::vector<std::string> keys() { return repeat(100, {"\n", down}); }
  static int show() {
    vexilo::ToggleMenu page(string("a title"), numbered(50), 1);
    page.show();
    for (int32_t i = 0; i < 50; ++i) {
      if (!page.isSelected(i)) return 1;
    }
    return page.cursor() == 49 ? 0 : 1;
  }
};

using Pages =
    testing::Types<BinaryMenuPage, FancyMenuPage, InfoBoxPage, InfoPagePage, InputBoxPage,
                   InputPagePage, MenuPage, SpreadsheetPage, TextEditorPage, ToggleMenuPage>;

struct PageName {
  template <class Page>
  static std::string GetName(int) {
    return Page::name;
  }
};

template <class Page>
class PageContract : public testing::Test {};

TYPED_TEST_SUITE(PageContract, Pages, PageName);

TYPED_TEST(PageContract, UnknownWindowSizeKeepsFramesSmallAndEndOfInputCloses) {
  const std::vector<std::string> keys = TypeParam::keys();
  std::string input;
  for (const std::string& key : keys) input += key;
  const support::Drawn drawn = support::draw_without_window(TypeParam::show, input);
  EXPECT_EQ(drawn.status, 0);
  // The first frame and one per key at the most.
  EXPECT_LT(drawn.output.size(), (keys.size() + 1) * TypeParam::frame_bytes);
}

}  // namespace
