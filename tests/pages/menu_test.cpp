#include "pages/menu.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/child.hpp"

namespace {

using vexilo::Menu;
using vexilo::string;
using vexilo::strings;

// The end of one page's input is not the end of every later page's: once input comes back
// (here the caller puts its pipe back in place of /dev/null), the next menu takes a read that
// brings bytes but no whole token (64 bytes of a longer sequence) as no end, and answers.
TEST(Menu, InputThatComesBackServesTheNextPage) {
  const auto show = [] {
    const int keys = dup(STDIN_FILENO);
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    if (Menu(string("t"), strings({"a", "b"}), 1).show() != -1) return 1;
    dup2(keys, STDIN_FILENO);
    return Menu(string("t"), strings({"a", "b"}), 1).show() == 1 ? 0 : 2;
  };
  EXPECT_EQ(support::draw_without_window(show, "\x1b[" + std::string(70, '1') + "A\x1b[B\n").status,
            0);
}

}  // namespace
