#pragma once

#include <sys/types.h>

namespace vexilo {

// Standard input as a page reads it, once its wait has said that bytes are there. A terminal's
// Ctrl-Z (and Ctrl-C, Ctrl-\) discards what has not been read yet, so the bytes the wait saw
// may have gone by the read; a read that waited would then wait for the next key, and the frame
// a continue asks for would wait behind it. The file description of standard input is shared
// with the shell and every other program in the terminal, so its flags are never touched. So
// when standard input is a terminal, it is opened once more as the outermost page opens, for
// a non-blocking description of our own, which answers at once when the bytes have gone.
// A terminal the process may not open by its name (another user's, as under sudo -u) is opened
// as its controlling terminal, where it is that one; a Ctrl-Z typed there reaches only the
// programs of that terminal's session. Otherwise (a pipe, a file, or a terminal that cannot be
// opened again) it is standard input itself.
class PageInput {
 public:
  void open();   // as the outermost page opens
  void close();  // as it ends

  // The descriptor a page opening now waits on and reads: the description of our own while
  // standard input is still the terminal it was opened for, else standard input itself (the
  // program may have put another file there since an outer page opened).
  int for_this_page() const;

  // A file as fstat() names it.
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    dev_t special = 0;
    bool operator==(const Identity&) const = default;
  };

 private:
  int fd = -1;           // the description of our own, or -1
  Identity opened_for;   // what standard input was when it was opened
};

}  // namespace vexilo
