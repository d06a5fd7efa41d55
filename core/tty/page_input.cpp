#include "core/tty/page_input.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/tty/own_descriptors.hpp"

namespace vexilo {
namespace {

// Which file standard input is now; all zero when it is none.
PageInput::Identity identity_of_stdin() {
  struct stat file {};
  if (fstat(STDIN_FILENO, &file) != 0) return {};
  return {file.st_dev, file.st_ino, file.st_rdev};
}

}  // namespace

void PageInput::open() {
  fd = reopen_terminal(STDIN_FILENO, O_RDONLY | O_NONBLOCK);
  opened_for = fd >= 0 ? identity_of_stdin() : Identity{};
}

void PageInput::close() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  opened_for = {};
}

int PageInput::for_this_page() const {
  return fd >= 0 && identity_of_stdin() == opened_for ? fd : STDIN_FILENO;
}

}  // namespace vexilo
