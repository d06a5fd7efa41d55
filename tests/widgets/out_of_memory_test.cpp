#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/border.hpp"
#include "core/color.hpp"
#include "core/padding.hpp"
#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"
#include "support/child.hpp"
#include "support/process_look.hpp"
#include "widgets/area.hpp"
#include "widgets/box.hpp"
#include "widgets/button.hpp"
#include "widgets/horizontal_line.hpp"
#include "widgets/input.hpp"
#include "widgets/list.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/pager.hpp"
#include "widgets/progress_bar.hpp"
#include "widgets/table.hpp"
#include "widgets/text.hpp"
#include "widgets/vertical_line.hpp"

using namespace vexilo;

#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

#ifdef UNDER_ADDRESS_SANITIZER
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

// The address space this process holds now, as the kernel counts it: in /proc where there is
// one, else as ps reports it (in KiB on both systems).
std::optional<uint64_t> mapped_bytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;  // in kB
  }
  const std::string size = support::look::ps({"-o", "vsz=", "-p", std::to_string(getpid())});
  if (size.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  return std::stoull(size) * 1024;
}

struct Huge {
  const char* name;
  std::function<std::string()> render;  // a block of a gigabyte or more
};

std::string padded(uint32_t w, uint32_t h) {
  PaddedText text(string("x"), Styles::none, PaddingStyle::one);
  text.size(w, h);
  return text.render();
}

std::string table(uint32_t height) {
  Table::TableStyle style;
  style.table_height = height;
  return Table(strings{"t"}, {strings{"x"}}, style).render();
}

std::string list(uint32_t w) {
  List items(strings{"a"}, Styles::none, Styles::none);
  return items.width(w).height(1).render();
}

std::string input(uint32_t w, uint32_t h) {
  return Input(string("x"), string(""), Styles::none, Styles::none).size(w, h).render();
}

std::string button(uint32_t w) {
  Button b(string("ok"), Styles::none, Styles::none);
  return b.width(w).render();
}

const std::vector<Huge> huge = {
    {"Text, wide", [] { return Text(string("x"), Styles::none, 1'000'000'000, 1).render(); }},
    {"Text, tall", [] { return Text(string("x"), Styles::none, 1, 200'000'000).render(); }},
    {"PaddedText", [] { return padded(40000, 40000); }},
    {"Pager", [] { return Pager(string("x"), Styles::none, 40000, 40000).render(); }},
    {"Input", [] { return input(40000, 40000); }},
    {"Area", [] { return Area(40000, 40000, Styles::none, "#").render(); }},
    {"Box", [] { return Box(40000, 40000, Borders::square, Styles::none).render(); }},
    {"HorizontalLine", [] { return HorizontalLine(500'000'000, Borders::square).render(); }},
    {"VerticalLine", [] { return VerticalLine(200'000'000, Borders::square).render(); }},
    {"ProgressBar", [] { return ProgressBar(10, 1e8f, Colors::Red, Colors::Blue).render(); }},
    {"Button", [] { return button(1'000'000'000); }},
    {"List", [] { return list(1'000'000'000); }},
    {"Table", [] { return table(100'000'000); }},
};

// With a gigabyte or more to build and a quarter of one left, every widget fails with the
// standard allocation error, and only with it: no crash, no length error, nothing drawn. The
// process then goes on drawing small blocks.
TEST(OutOfMemory, BlocksTooLargeForMemoryFailWithBadAlloc) {
  if (sanitized) GTEST_SKIP() << "the sanitizer's allocator stops the process instead of throwing";
  if (support::look::on_macos()) GTEST_SKIP() << "macOS does not hold a process to RLIMIT_AS";
  if (!mapped_bytes()) GTEST_SKIP() << "no account of the address space held";
  support::Child child = support::Child::fork([] {
    const std::optional<uint64_t> now = mapped_bytes();
    if (!now) return 2;
    const rlimit cap{*now + (256u << 20), *now + (256u << 20)};
    if (setrlimit(RLIMIT_AS, &cap) != 0) return 3;
    int wrong = 0;
    for (const Huge& c : huge) {
      try {
        const std::string out = c.render();
        std::printf("%s: drew %zu bytes\n", c.name, out.size());
        ++wrong;
      } catch (const std::bad_alloc&) {
      } catch (const std::exception& e) {
        std::printf("%s: %s\n", c.name, e.what());
        ++wrong;
      }
    }
    if (Text(string("ok"), Styles::none, 3, 1).render() != "ok ") ++wrong;
    return wrong == 0 ? 0 : 1;
  });
  child.close_input();
  const std::string out = child.read_all();
  EXPECT_EQ(child.wait(), 0) << out;
}

}  // namespace
