#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexilo {

// Cuts a stream of input bytes into tokens: one byte, or one escape sequence running from
// ESC to the first final byte (A B C D F H M P Q R S m ~) at index 2 or later. Holds the
// bytes not yet handed out; knows nothing about where they come from, so tests and fuzzers
// feed it directly and Terminal::read feeds it from standard input.
class InputTokens {
 public:
  // No escape sequence a terminal sends comes near this length. An ESC-led run that reaches
  // it without a final byte gives up its ESC as a one-byte token, so input that never ends
  // its sequence cannot hold the reader, or memory, for ever.
  static constexpr size_t max_sequence_length = 4096;

  void append(std::string_view bytes);

  // Whether take() would hand out a token the caller needs no more input for. A lone ESC is
  // not complete: it may be the start of a sequence whose rest is on its way.
  bool complete() const;

  // The token at the front, removed from the pending bytes; "" when there is none yet. A
  // lone ESC is handed out, since whoever asks has already given the rest a chance to come.
  std::string take();

  const std::string& pending() const { return pending_; }

 private:
  size_t sequence_length() const;  // of the escape sequence in front; 0 when it has no end yet

  std::string pending_;
  // Where the search for a final byte resumes: the front sequence has none before it. Keeps
  // a long unfinished sequence from being rescanned at every call.
  mutable size_t scanned = 2;
};

}  // namespace vexilo
