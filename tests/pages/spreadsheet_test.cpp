#include "pages/spreadsheet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child.hpp"

namespace {

using vexilo::Spreadsheet;
using vexilo::string;
using vexilo::strings;

std::string arrows(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "\x1b[B\x1b[B\x1b[A\x1b[<65;1;1M";
  return keys;
}

struct Sheet {
  const char* name;
  std::vector<std::string> titles;
  size_t cells_per_row;
};

class SpreadsheetShapes : public testing::TestWithParam<Sheet> {};

// With output on a pipe the window size is unknown (0 by 0): every column gets width 0 and
// the table no rows in view, so a sheet without columns draws its outline alone and a row
// too short for its columns is never drawn. Frames stay small, the arrows still answer and
// the end of input closes the page.
TEST_P(SpreadsheetShapes, UnknownWindowSizeKeepsFramesSmall) {
  const Sheet sheet = GetParam();
  const support::Drawn drawn = support::draw_without_window(
      [&] {
        std::vector<strings> rows;
        for (int i = 0; i < 50; ++i)
          rows.emplace_back(static_cast<int32_t>(sheet.cells_per_row), "x");
        Spreadsheet page(string("a title"), strings(sheet.titles), rows);
        page.show();
        return 0;
      },
      arrows(100));
  EXPECT_EQ(drawn.status, 0);
  EXPECT_LT(drawn.output.size(), 301u * 256u);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SpreadsheetShapes,
    testing::Values(Sheet{"NoColumns", {}, 1}, Sheet{"RowsTooShort", {"A", "B", "C"}, 1}),
    [](const testing::TestParamInfo<Sheet>& p) { return std::string(p.param.name); });

}  // namespace
