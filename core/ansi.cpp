#include "core/ansi.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/bytes16.hpp"
#include "core/text_scan.hpp"

namespace vexilo {
namespace {

using scan::esc;
using scan::is_continuation;
using scan::sequence_end;
using scan::starts_sequence;

// Bytes among the n at p that begin a character: all but the continuation bytes. Sixteen at a
// time, each lane counting the continuation bytes it meets for up to 127 blocks.
size_t count_leads(const char* p, size_t n) {
  size_t continuation = 0;
  size_t i = 0;
  while (n - i >= bytes16) {
    const size_t blocks = std::min<size_t>((n - i) / bytes16, 127);
    Bytes16 counts{};
    for (size_t b = 0; b < blocks; ++b, i += bytes16) {
      counts -= scan::continuation_lanes(load16(p + i));
    }
    continuation += lane_sum(counts);
  }
  for (; i < n; ++i) continuation += is_continuation(p[i]);
  return n - continuation;
}

// The end of the plain run from i: the next escape, or `limit` when none comes before it.
size_t run_end(const char* s, size_t i, size_t limit) {
  const void* found = std::memchr(s + i, esc, limit - i);
  return found ? static_cast<size_t>(static_cast<const char*>(found) - s) : limit;
}

std::string move(int32_t n, char final) {
  std::string out;
  append_move(out, n, final);
  return out;
}

std::string colour(int kind, uint8_t index) {
  return "\x1b[" + std::to_string(kind) + ";5;" + std::to_string(index) + "m";
}

std::string colour(int kind, uint8_t r, uint8_t g, uint8_t b) {
  return "\x1b[" + std::to_string(kind) + ";2;" + std::to_string(r) + ";" + std::to_string(g) +
         ";" + std::to_string(b) + "m";
}

// Marks every byte that belongs to a control sequence.
std::vector<bool> sequence_marks(std::string_view s) {
  std::vector<bool> marked(s.size(), false);
  size_t i = 0;
  while (i < s.size()) {
    if (!starts_sequence(s, i)) {
      ++i;
      continue;
    }
    const size_t end = sequence_end(s, i);
    for (size_t j = i; j < end; ++j) marked[j] = true;
    i = end;
  }
  return marked;
}

}  // namespace

namespace ansi {
std::string fg(uint8_t index) { return colour(38, index); }
std::string fg(uint8_t r, uint8_t g, uint8_t b) { return colour(38, r, g, b); }
std::string bg(uint8_t index) { return colour(48, index); }
std::string bg(uint8_t r, uint8_t g, uint8_t b) { return colour(48, r, g, b); }
}  // namespace ansi

std::string repeat(const std::string& text, int32_t count) {
  std::string out;
  if (count <= 0) return out;
  out.reserve(text.size() * static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) out += text;
  return out;
}

void append_move(std::string& out, int64_t n, char final) {
  if (n == 0) return;
  out += esc;
  out += '[';
  out += std::to_string(n);
  out += final;
}

std::string curs_up(int32_t n) { return move(n, 'A'); }
std::string curs_down(int32_t n) { return move(n, 'B'); }
std::string curs_right(int32_t n) { return move(n, 'C'); }
std::string curs_left(int32_t n) { return move(n, 'D'); }

size_t visible_length(const std::string& str) {
  const std::string_view view = str;
  const char* s = str.data();
  const size_t size = str.size();
  size_t count = 0;
  size_t i = 0;
  while (i < size) {
    const size_t stop = run_end(s, i, size);
    count += count_leads(s + i, stop - i);
    i = stop;
    if (i == size) break;
    if (starts_sequence(view, i)) {
      i = sequence_end(view, i);
    } else {
      ++count;  // a lone ESC is a character of its own
      ++i;
    }
  }
  return count;
}

size_t max_visible_length(const std::string& str, size_t n) {
  if (n == 0) return 0;
  const std::string_view view = str;
  const char* s = str.data();
  const size_t size = str.size();
  size_t seen = 0;
  size_t i = 0;
  // A run of at most n - seen bytes holds at most that many characters, so the (n+1)-th is
  // not in it: such runs, up to the next escape, are counted in blocks. The walk below takes
  // the last few characters one by one.
  while (size - i >= bytes16 && n - seen >= bytes16) {
    const size_t stop = run_end(s, i, i + std::min(size - i, n - seen));
    seen += count_leads(s + i, stop - i);
    i = stop;
    if (i == size || s[i] != esc) continue;
    if (starts_sequence(view, i)) {
      i = sequence_end(view, i);
      continue;
    }
    if (seen == n) return i;  // a lone ESC is a character of its own
    ++seen;
    ++i;
  }
  for (; i < size;) {
    if (starts_sequence(view, i)) {
      i = sequence_end(view, i);
      continue;
    }
    if (!is_continuation(s[i])) {
      if (seen == n) return i;
      ++seen;
    }
    ++i;
  }
  return size;
}

size_t reverse_max_visible_length(const std::string& s, size_t n) {
  if (n == 0) return s.size();
  if (s.empty()) return 0;
  const std::vector<bool> marked = sequence_marks(s);
  size_t seen = 0;
  size_t first_visible = s.size();  // none yet
  for (size_t k = s.size(); k-- > 0;) {
    if (marked[k] || is_continuation(s[k])) continue;
    first_visible = k;
    if (++seen == n) return s.size() - k;
  }
  // Fewer than n: keep leading sequences out of the suffix, as they style nothing in it.
  if (!marked[0] || first_visible == s.size()) return s.size();
  return s.size() - first_visible;
}

std::string color_swatch(uint32_t k) {
  std::string out;
  char tile[8];
  for (uint32_t i = 0; i < 256; ++i) {
    out += "\x1b[48;5;" + std::to_string(i) + "m";
    std::snprintf(tile, sizeof tile, "%4u", i);
    out += tile;
    out += "\x1b[0m";
    if (k != 0 && i % k == k - 1) out += '\n';
  }
  return out;
}

std::string test_sgr_features() {
  std::string out;
  for (int a = 0; a <= 9; ++a) out += "\x1b[" + std::to_string(a) + "mHello\x1b[0m\n";
  return out;
}

std::string inpmap(std::string s) {
  std::string out;
  for (char c : s) {
    out += std::to_string(static_cast<int>(static_cast<signed char>(c)));
    out += ' ';
  }
  return out;
}

}  // namespace vexilo
