#include "core/tty/terminal_hold.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/child.hpp"

using vexilo::TerminalHold;

namespace {

// Another thread holds the terminal until `release` is set.
class HeldElsewhere {
 public:
  HeldElsewhere()
      : thread([this] {
          const TerminalHold hold;
          held = hold.held();
          taken = true;
          while (!release) usleep(1000);
        }) {
    while (!taken) usleep(1000);
  }
  ~HeldElsewhere() {
    release = true;
    thread.join();
  }
  bool was_held() const { return held; }

 private:
  std::atomic<bool> taken{false}, release{false}, held{false};
  std::thread thread;
};

// One that waited for the holder past the bound and went on holds nothing and lets nothing go,
// so the next one still finds the terminal held; once the holder lets go, it is free.
TEST(TerminalHold, OnlyTheHolderLetsGo) {
  {
    const HeldElsewhere other;
    ASSERT_TRUE(other.was_held());
    {
      const TerminalHold passed_over;  // about a second
      EXPECT_FALSE(passed_over.held());
    }
    const TerminalHold next;
    EXPECT_FALSE(next.held());
  }
  const TerminalHold after;
  EXPECT_TRUE(after.held());
}

// A copy of the process made while another thread held the terminal has no thread that will
// let it go: the copy takes the hold over at once.
TEST(TerminalHold, AForkedCopyTakesOverAHoldOfItsParent) {
  const HeldElsewhere other;
  support::Child child = support::Child::fork([] {
    const auto start = std::chrono::steady_clock::now();
    const TerminalHold hold;
    const auto waited = std::chrono::steady_clock::now() - start;
    return hold.held() && waited < std::chrono::milliseconds(200) ? 0 : 1;
  });
  EXPECT_EQ(child.wait(), 0);
}

}  // namespace
