// Pages shown from the static initialiser or the static destructor of a file that includes
// nothing of the library (the programs in bare_file/), that file linked before or after the
// one that shows the pages. Each program shows every page there and from main; each time it
// prints a line of what the pages answered and their hint lines, which must be whole and the
// same every time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/child.hpp"

namespace {

struct Program {
  const char* name;
  const char* file;                  // in VEXILO_BARE_FILE_DIR
  std::vector<std::string> callers;  // who shows the pages, in order
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// The environment of a program: the tests' terminal, and the sanitizers' options where set.
std::vector<std::string> environment() {
  std::vector<std::string> env{"TERM=xterm-256color", "COLORTERM="};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  return env;
}

// The lines that begin with "report ", without that word.
std::vector<std::string> reports(const std::string& output) {
  std::vector<std::string> found;
  std::istringstream lines(output);
  const std::string word = "report ";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(word, 0) == 0) found.push_back(line.substr(word.size()));
  }
  return found;
}

// "<caller> | <page> <answer> <hint> | ..." split at " | ".
std::vector<std::string> fields(const std::string& report) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar; (bar = report.find(" | ", start)) != std::string::npos; start = bar + 3) {
    parts.push_back(report.substr(start, bar - start));
  }
  parts.push_back(report.substr(start));
  return parts;
}

class PagesFromAFileOfNoLibrary : public testing::TestWithParam<Program> {};

TEST_P(PagesFromAFileOfNoLibrary, ShowWithTheirStylesAndHintLines) {
  const Program& p = GetParam();
  support::Child child =
      support::Child::exec({std::string(VEXILO_BARE_FILE_DIR) + "/" + p.file}, environment());
  // The input ends inside an escape sequence: its bytes stay pending, and every page meets
  // the end of its input at once. So a page shown at exit reads what the ones before left.
  child.write("\x1b[1;2;3;4;5;6;7;8;9;10");
  child.close_input();
  const std::string output = child.read_all();
  EXPECT_EQ(child.wait(), 0);
  const std::vector<std::string> lines = reports(output);
  ASSERT_EQ(lines.size(), p.callers.size()) << output;
  std::vector<std::string> first;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> parts = fields(lines[i]);
    EXPECT_EQ(parts.front(), p.callers[i]);
    parts.erase(parts.begin());
    ASSERT_EQ(parts.size(), 10u) << lines[i];
    for (const std::string& page : parts) {
      const size_t hint = page.find(' ', page.find(' ') + 1) + 1;  // after name and answer
      EXPECT_TRUE(hint != 0 && hint < page.size()) << "no hint line: " << page;
    }
    if (i == 0) first = parts;
    EXPECT_EQ(parts, first) << p.callers[i] << " against " << p.callers[0];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Statics, PagesFromAFileOfNoLibrary,
    testing::Values(
        Program{"InitialiserLinkedFirst", "shows_in_initialiser_linked_first",
                {"initialiser", "main"}},
        Program{"InitialiserLinkedLast", "shows_in_initialiser_linked_last",
                {"initialiser", "main"}},
        Program{"DestructorLinkedFirst", "shows_in_destructor_linked_first",
                {"main", "destructor"}},
        Program{"DestructorLinkedLast", "shows_in_destructor_linked_last",
                {"main", "destructor"}}),
    [](const testing::TestParamInfo<Program>& p) { return std::string(p.param.name); });

}  // namespace
