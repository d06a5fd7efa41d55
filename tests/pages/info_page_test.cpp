#include "pages/info_page.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/child.hpp"

namespace {

// With output on a pipe the window size is unknown (0 by 0): the page draws bounded frames,
// answers every key and ends once its input does.
TEST(InfoPage, UnknownWindowSizeKeepsFramesSmallAndEndOfInputCloses) {
  support::Child child = support::Child::fork([] {
    vexilo::InfoPage page("a title", vexilo::string(std::string(5000, 'x')));
    page.show();
    return 0;
  });
  std::string keys;
  for (int i = 0; i < 100; ++i) keys += "\x1b[B\x1b[1;2B\x1b[A\x1b[<65;1;1M";
  child.write(keys);
  child.close_input();
  const std::string out = child.read_all();
  EXPECT_EQ(child.wait(), 0);
  EXPECT_LT(out.size(), 401u * 64u);  // the first frame and one per key, each a few moves
}

}  // namespace
