#pragma once

#include <sys/types.h>

#include <cstddef>

namespace vexilo {

// Standard input as a page reads it, once poll() has said that bytes are there. A terminal's
// Ctrl-Z (and Ctrl-C, Ctrl-\) discards what has not been read yet, so the bytes poll() saw may
// have gone by the read; a read that waited would then wait for the next key, and the frame a
// continue asks for would wait behind it. The file description of standard input is shared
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

  // One read of at most `size` bytes: the count, 0 at the end of the input, or -1 with errno
  // (EAGAIN when the bytes poll() saw have gone from the description of our own).
  ssize_t read_ready(char* bytes, size_t size) const;

 private:
  int fd = -1;  // the description of our own, or -1
};

}  // namespace vexilo
