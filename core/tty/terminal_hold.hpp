#pragma once

namespace vexilo {

// One holder at a time of the terminal and of the open pages' state: a signal handler on any
// thread, or the page's thread as it opens, closes or writes a page. A holder makes no call
// that can wait for long (a write within its budget at most), so the others wait for it. Only
// the one that took the hold lets it go. A hold left by a thread that is not in this process
// (a copy made by fork() while another thread held it) is taken over at once; one held in
// this process past about a second is passed over, and the one that passed it over then holds
// nothing and lets nothing go. Runs in a handler.
class TerminalHold {
 public:
  TerminalHold();
  ~TerminalHold();
  TerminalHold(const TerminalHold&) = delete;
  TerminalHold& operator=(const TerminalHold&) = delete;

  bool held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace vexilo
