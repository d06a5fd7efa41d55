// Arbitrary bytes, cut into arbitrary pieces, go through the input tokeniser the way
// Terminal::read feeds it (more input only when no token is complete, a lone ESC handed out
// once no more input comes), and every token is decoded as a mouse report.
//
// Checked: nothing crashes; every token is a prefix of the bytes pending when it was taken
// and has the shape of a token; the tokens and what stays pending are exactly the bytes fed,
// none lost or doubled; a report decodes exactly as the C library reads it wherever that
// reading is defined, and is invalid wherever a number leaves the 32-bit range.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/input_tokens.hpp"
#include "core/mouse.hpp"

namespace {

using vexilo::InputTokens;
using vexilo::MouseInteraction;

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

bool is_final(char c) {
  return std::string_view("ABCDFHMPQRSm~").find(c) != std::string_view::npos;
}

void check_shape(const std::string& token) {
  require(token.size() <= InputTokens::max_sequence_length, "token longer than the limit");
  if (token.size() <= 1) return;
  require(token[0] == '\x1b', "a token of several bytes starts with ESC");
  require(token.size() >= 3 && is_final(token.back()), "a sequence ends in a final byte");
  for (size_t i = 2; i + 1 < token.size(); ++i)
    require(!is_final(token[i]), "a sequence ends at its first final byte");
}

bool fits(long long v) { return v >= INT32_MIN && v <= INT32_MAX; }

// glibc clamps a %lld that overflows, so every number out of the 32-bit range stays out of it.
void check_report(const std::string& text) {
  const MouseInteraction mi(text);
  long long b = 0, x = 0, y = 0;
  char c = 0;
  const bool read = std::sscanf(text.c_str(), "\x1b[<%lld;%lld;%lld%c", &b, &x, &y, &c) == 4;
  const bool readable = read && fits(b) && fits(x) && fits(y);
  require(mi.valid == readable, "valid exactly when the C library reads four items in range");
  if (!mi.valid) {
    require(mi.col == 0 && mi.row == 0 && mi.event == vexilo::EventType::Move &&
                mi.button == vexilo::MouseButton::None && mi.modifiers == vexilo::ModifierKey(),
            "an invalid report has every field at its default");
    require(!mi.match(0, UINT64_MAX, 0, UINT64_MAX, mi.event, mi.button, mi.modifiers),
            "an invalid report matches nothing");
    return;
  }
  require(mi.col == static_cast<uint64_t>(x) && mi.row == static_cast<uint64_t>(y), "position");
  require((mi.event == vexilo::EventType::ButtonRelease) == (c == 'm'),
          "release by the final character");
  require(mi.modifiers == vexilo::ModifierKey((b & 4) != 0, (b & 16) != 0, (b & 8) != 0),
          "modifier bits");
  require(mi.match(mi.col, mi.col, mi.row, mi.row, mi.event, mi.button, mi.modifiers),
          "matches itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  check_report(std::string(reinterpret_cast<const char*>(data), size));
  InputTokens tokens;
  std::string fed, taken;
  for (;;) {
    if (!tokens.complete() && input.remaining_bytes() > 0) {
      const size_t piece = input.ConsumeIntegralInRange<size_t>(0, 200);
      const std::string bytes = input.ConsumeBytesAsString(piece);
      tokens.append(bytes);
      fed += bytes;
    }
    const bool complete = tokens.complete();
    const std::string before = tokens.pending();
    const std::string token = tokens.take();
    require(!complete || !token.empty(), "a complete token is handed out");
    require(before.compare(0, token.size(), token) == 0,
            "the token is a prefix of the pending bytes");
    require(tokens.pending() == before.substr(token.size()), "taking removes exactly the token");
    check_shape(token);
    check_report(token);
    taken += token;
    if (token.empty() && input.remaining_bytes() == 0) break;
  }
  require(taken + tokens.pending() == fed, "no byte lost or doubled");
  return 0;
}
