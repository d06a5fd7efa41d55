#include "core/input_tokens.hpp"

#include <algorithm>

namespace vexilo {
namespace {

constexpr char ESC = '\x1b';

// The bytes that end an escape sequence; nothing else does, not even other letters.
bool is_final(char c) {
  return std::string_view("ABCDFHMPQRSm~").find(c) != std::string_view::npos;
}

}  // namespace

void InputTokens::append(std::string_view bytes) { pending_.append(bytes); }

size_t InputTokens::sequence_length() const {
  // Index 1 is the introducer ('[' or 'O' from real terminals) and is never a final byte.
  const size_t end = std::min(pending_.size(), max_sequence_length);
  for (size_t i = std::max<size_t>(scanned, 2); i < end; ++i) {
    if (is_final(pending_[i])) return i + 1;
  }
  scanned = std::max<size_t>(end, 2);
  if (pending_.size() >= max_sequence_length) return 1;  // give up the ESC alone
  return 0;
}

bool InputTokens::complete() const {
  if (pending_.empty()) return false;
  if (pending_[0] != ESC) return true;
  return pending_.size() >= 3 && sequence_length() != 0;
}

std::string InputTokens::take() {
  if (pending_.empty()) return "";
  size_t length = 1;  // a plain byte, or a lone ESC
  if (pending_[0] == ESC && pending_.size() >= 2) {
    length = pending_.size() == 2 ? 0 : sequence_length();
    if (length == 0) return "";
  }
  std::string token = pending_.substr(0, length);
  pending_.erase(0, length);
  scanned = 2;
  return token;
}

}  // namespace vexilo
