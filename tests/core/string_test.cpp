#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/strings.hpp"

using vexilo::string;
using vexilo::strings;

namespace {

template <class E>
void expect_throw_with(auto&& f, const char* message) {
  try {
    f();
    FAIL() << "nothing thrown";
  } catch (const E& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

TEST(String, CopiesShareOneText) {
  string a("ab");
  string b(a);
  b.assign("x");
  EXPECT_EQ(*a, "x");
  b->append("yz");  // widgets edit through the handle in place
  EXPECT_EQ(*a, "xyz");
  EXPECT_TRUE(string().operator*().empty());
}

TEST(String, AssignFromAHandleRebindsOnlyThatHandle) {
  string a("one");
  string b(a);
  const string c("two");
  b.assign(c).assign(b);  // chains, and assigning to itself changes nothing
  EXPECT_EQ(*a, "one");
  EXPECT_EQ(*b, "two");
  b.assign("three");
  EXPECT_EQ(*c, "three");
  EXPECT_EQ(*a, "one");
}

TEST(Strings, CountedListHoldsSeparateTexts) {
  EXPECT_EQ(strings(0, "a").size(), 0u);
  strings three(3, "a");
  ASSERT_EQ(three.size(), 3u);
  three.at(0).assign("b");
  EXPECT_EQ(*three.at(1), "a");
  expect_throw_with<std::length_error>([] { strings(-1, "a"); }, "vector");
}

TEST(Strings, AtChecksTheIndex) {
  strings list{"a", "b"};
  EXPECT_EQ(*list.at(1), "b");
  expect_throw_with<std::out_of_range>([&] { list.at(2); }, "vector");
  const strings& constant = list;
  expect_throw_with<std::out_of_range>([&] { constant.at(2); }, "vector");
}

TEST(Strings, SharedListsSeeRebindingsButEarlierCopiesKeepTheirText) {
  strings first{"a", "b"};
  strings second = first.share();
  const string old = first.at(0);
  second.at(0).assign(string("z"));
  EXPECT_EQ(*first.at(0), "z");
  EXPECT_EQ(*old, "a");
  old->assign("changed");
  EXPECT_EQ(*first.at(0), "z");
}

TEST(Strings, BuiltFromBytesSharesNothingWithTheSource) {
  std::vector<std::string> source{"a", "b"};
  strings list(source);
  source[0] = "changed";
  EXPECT_EQ(*list.at(0), "a");
  list.at(1).assign("c");
  EXPECT_EQ(source[1], "b");
}

}  // namespace
