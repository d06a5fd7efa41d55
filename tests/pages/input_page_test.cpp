#include "pages/input_page.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/tty/term_setup.hpp"
#include "core/tty/terminal.hpp"
#include "support/child.hpp"
#include "support/pty_child.hpp"

namespace {

using vexilo::InputPage;
using vexilo::string;
using vexilo::strings;

// The child's exit status says which expectation failed, since its output is the page's.
int expect_responses(const strings& got, const std::vector<std::string>& want) {
  if (got.size() != want.size()) return 10;
  for (size_t i = 0; i < want.size(); ++i) {
    if (*got.at(i) != want[i]) return 11 + static_cast<int>(i);
  }
  return 0;
}

TEST(InputPage, AFormWithoutFieldsTouchesNoResponse) {
  const auto show = [] {
    strings responses({"kept"});
    InputPage page(string("t"), strings(), responses, 0);
    page.show();
    return expect_responses(responses, {"kept"});
  };
  EXPECT_EQ(support::draw_without_window(show, "\na\x7f\x1b[B\x1b[A\x7f\nq").status, 0);
}

// An error inside show() leaves the page without the frame it was building: what the caller
// flushes next is its own output alone, not half a frame that clears the screen and the
// scroll-back and writes the page's title there.
TEST(InputPage, AnErrorDropsTheHalfBuiltFrame) {
  support::PtyChild child = support::PtyChild::fork(40, 12, [] {
    InputPage page(string("Sign up"), strings({"a", "b"}), strings({"x"}), 0);
    try {
      page.show();
      return 1;
    } catch (const std::out_of_range&) {
    }
    vexilo::TermSetup().reset();
    vexilo::terminal.write("after");
    vexilo::terminal.flush();
    return 0;
  });
  EXPECT_EQ(child.wait(), 0);
  EXPECT_TRUE(child.wait_for("after"));
  EXPECT_EQ(child.since_last_page(),
            "\x1b[?1049h\x1b[?1003h\x1b[?1006h"  // the page's mode, then no frame
            "\x1b[?25h\x1b[?1049l\x1b[?1003l\x1b[?1006l"
            "after");
}

}  // namespace
