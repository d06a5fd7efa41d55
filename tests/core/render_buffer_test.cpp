#include "core/render_buffer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace vexilo;

namespace {

// A string of `n` bytes of `c`, with its buffer's address.
std::pair<std::string, const char*> spent(size_t n, char c) {
  std::string s(n, c);
  const char* at = s.data();
  return {std::move(s), at};
}

TEST(RenderBuffer, GivesBackTheSpentStringEmptiedOnce) {
  EXPECT_EQ(render_buffer().capacity(), std::string().capacity());  // none kept yet
  auto [big, at] = spent(100000, 'x');
  reuse_render_buffer(std::move(big));
  const std::string first = render_buffer();
  EXPECT_TRUE(first.empty());
  EXPECT_GE(first.capacity(), 100000u);
  EXPECT_EQ(first.data(), at);
  EXPECT_LT(render_buffer().capacity(), 100000u);  // taken: the next one is new
}

TEST(RenderBuffer, KeepsTheLargerOfTwo) {
  auto [big, at] = spent(100000, 'x');
  reuse_render_buffer(std::move(big));
  reuse_render_buffer(std::string(50000, 'y'));
  EXPECT_EQ(render_buffer().data(), at);
  auto [small, small_at] = spent(50000, 'y');
  reuse_render_buffer(std::move(small));
  auto [larger, larger_at] = spent(200000, 'z');
  reuse_render_buffer(std::move(larger));
  EXPECT_EQ(render_buffer().data(), larger_at);
}

TEST(RenderBuffer, AStringHandedBackOnOneThreadIsReusedOnAnother) {
  auto [big, at] = spent(100000, 'x');
  reuse_render_buffer(std::move(big));
  const char* other = nullptr;
  std::thread([&other] {
    std::string taken = render_buffer();
    other = taken.data();
    reuse_render_buffer(std::move(taken));
  }).join();
  EXPECT_EQ(other, at);
  EXPECT_EQ(render_buffer().data(), at);  // and back again, to this thread
}

// Threads take and hand back strings of their own sizes at the same time. However many there
// are, the process keeps one string at the end: the largest any of them made.
TEST(RenderBuffer, ManyThreadsKeepOneStringBetweenThem) {
  constexpr size_t threads = 16;
  constexpr size_t step = 10000;
  std::vector<std::thread> running;
  for (size_t t = 1; t <= threads; ++t) {
    running.emplace_back([t] {
      for (int round = 0; round < 50; ++round) {
        std::string out = render_buffer(t * step);
        out.assign(t * step, 'x');  // a render writes its bytes
        reuse_render_buffer(std::move(out));
      }
    });
  }
  for (std::thread& t : running) t.join();
  const std::string kept = render_buffer();
  EXPECT_TRUE(kept.empty());
  EXPECT_GE(kept.capacity(), threads * step);
  EXPECT_LT(render_buffer().capacity(), step);  // nothing else was kept
}

}  // namespace
