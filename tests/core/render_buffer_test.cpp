#include "core/render_buffer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>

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

TEST(RenderBuffer, EachThreadKeepsItsOwn) {
  auto [big, at] = spent(100000, 'x');
  reuse_render_buffer(std::move(big));
  const char* other = nullptr;
  std::thread([&other] { other = render_buffer().data(); }).join();
  EXPECT_NE(other, at);
  EXPECT_EQ(render_buffer().data(), at);
}

}  // namespace
