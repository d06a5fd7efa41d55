// A fresh process around the process-wide terminal, driven by the tests:
//
//   terminal_probe color      prints "x" rendered with the 24-bit foreground (1, 2, 3), which
//                             shows the capability detected at load
//   terminal_probe unflushed  writes into the terminal's buffer and exits without a flush
//   terminal_probe read       one Terminal::read per command byte on descriptor 3:
//                               r  read
//                               i  read, interrupted by a timer signal if it waits
//                               c  close standard input, then read
//                             and after each a line "<token as hex> ended=<0|1> queued=<n>",
//                             n being the bytes still waiting in standard input
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/color.hpp"
#include "core/style.hpp"
#include "core/tty/terminal.hpp"
#include "support/child.hpp"

namespace {

void on_alarm(int) {}

// Without SA_RESTART, so the signal interrupts the read instead of resuming it.
void arm_timer() {
  struct sigaction action {};
  action.sa_handler = on_alarm;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  itimerval timer{};
  timer.it_value.tv_usec = 100000;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

int queued() {
  int n = 0;
  return ioctl(STDIN_FILENO, FIONREAD, &n) == 0 ? n : -1;
}

int read_loop() {
  char command = 0;
  while (::read(3, &command, 1) == 1) {
    if (command == 'i') arm_timer();
    if (command == 'c') close(STDIN_FILENO);
    const std::string token = vexilo::terminal.read();
    std::printf("%s ended=%d queued=%d\n", support::hex(token).c_str(),
                vexilo::terminal.input_ended() ? 1 : 0, queued());
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "color") {
    const vexilo::Style red_ish(vexilo::Color(1, 2, 3), std::nullopt);
    std::printf("%s\n", vexilo::renderer.render("x", red_ish).c_str());
    return 0;
  }
  if (mode == "unflushed") {
    vexilo::terminal.write("lost");
    return 0;
  }
  if (mode == "read") return read_loop();
  return 2;
}
