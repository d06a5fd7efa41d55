#include "pages/text_editor.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "support/child.hpp"

namespace {

using vexilo::string;
using vexilo::TextEditor;

// What stands before the edited text in the child's output, after the page's last frame.
constexpr const char* marker = "\n\x01text=";

// Runs an editor over `initial` in a child whose input is `keys` and then its end; gives
// back the text as the caller's handle holds it after show(), as hex.
std::string edited(const std::string& initial, const std::string& keys) {
  const support::Drawn drawn = support::draw_without_window(
      [&initial] {
        string content(initial);
        TextEditor editor("t", content);
        editor.show();
        std::printf("%s%s\n", marker, support::hex(*content).c_str());
        return 0;
      },
      keys);
  EXPECT_EQ(drawn.status, 0);
  const std::string& out = drawn.output;
  const size_t at = out.rfind(marker);
  if (at == std::string::npos) return "no result";
  const size_t from = at + std::char_traits<char>::length(marker);
  return out.substr(from, out.find('\n', from) - from);
}

struct EditCase {
  const char* name;
  std::string initial;
  std::string keys;
  std::string expected;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class TextEditorEdits : public testing::TestWithParam<EditCase> {};

TEST_P(TextEditorEdits, LandAtTheEndOfTheCallersText) {
  const EditCase& c = GetParam();
  EXPECT_EQ(edited(c.initial, c.keys), support::hex(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TextEditorEdits,
    testing::Values(
        EditCase{"TypedBytesAndEnter", "", "a\nb", "a\nb"},
        EditCase{"DelTakesTheLastByteBack", "x", "a\nb\x7f", "xa\n"},
        EditCase{"DelOnAnEmptyText", "", "\x7f\x7f", ""},
        EditCase{"ArrowsAndControlBytesEditNothing", "k", "\x1b[A\x1b[B\x1b[C\x1b[D\t\x01", "k"},
        EditCase{"EachByteOfAWideCharacterIsNotPrintable", "", "\xc3\xa9", ""},
        EditCase{"DelTakesAWholeCharacter", "caf\xc3\xa9", "\x7f", "caf"},
        EditCase{"DelTakesAFourByteCharacter", "\xf0\x9f\x98\x80", "\x7f", ""},
        EditCase{"DelTakesAStrayByteAlone", "x\xa9", "\x7f", "x"},
        EditCase{"DelTakesACutOffCharacterByteByByte", "a\xe2\x82", "\x7f\x7f", "a"},
        EditCase{"OverlongRunsOfContinuationBytesGoOneByOne", "\xf0\x80\x80\x80\x80", "\x7f",
                 "\xf0\x80\x80\x80"}),
    [](const testing::TestParamInfo<EditCase>& p) { return std::string(p.param.name); });

}  // namespace
