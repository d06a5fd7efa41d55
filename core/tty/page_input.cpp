#include "core/tty/page_input.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "core/tty/own_descriptors.hpp"

namespace vexilo {

void PageInput::open() { fd = reopen_terminal(STDIN_FILENO, O_RDONLY | O_NONBLOCK); }

void PageInput::close() {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

ssize_t PageInput::read_ready(char* bytes, size_t size) const {
  return ::read(fd >= 0 ? fd : STDIN_FILENO, bytes, size);
}

}  // namespace vexilo
