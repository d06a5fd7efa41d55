#pragma once

// A child process on a pseudo-terminal of a set size, for what needs a real terminal: the
// window size, the terminal's mode, and signals. The test writes keys to the terminal and
// reads back every byte the child drew. The child runs in a process group of its own in this
// session: it has no controlling terminal (nothing the test does to the terminal signals
// it), and its group is not orphaned, so a SIGTSTP really stops it. Or it runs as the job of
// a shell (job_shell.hpp) whose controlling terminal this is, where the terminal itself sends
// Ctrl-Z, and the shell's fg, bg and kill act as a user's. The test keeps the
// terminal's child side open as well, to read its mode and so that the child's exit never
// hangs it up under unread output. Every wait has a deadline, and a child still running at
// the end is killed.
//
// What a thread of the child waits for is read in Linux's /proc, where there is one. Elsewhere
// (a Mac, or the Linux run of the Mac's branches, which hides /proc) the waits use what a Mac
// has too: whether the child has read every byte written to the terminal, whether its output
// has been quiet, and each thread's state as ps shows it (process_look.hpp).

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.hpp"
#include "support/child.hpp"
#include "support/escapes.hpp"
#include "support/job_shell.hpp"
#include "support/process_look.hpp"

#if !VEXILO_MAC_CALLS
#include <sys/syscall.h>
#endif

namespace support {

class PtyChild {
 public:
  // Runs `body` in a forked copy of this process; its return value is the exit status.
  static PtyChild fork(uint16_t cols, uint16_t rows, const std::function<int()>& body) {
    PtyChild c = with_terminal(cols, rows);
    c.pid = ::fork();
    if (c.pid == 0) {
      setpgid(0, 0);
      dup2(c.slave, STDIN_FILENO);
      dup2(c.slave, STDOUT_FILENO);
      ::close(c.master);
      ::close(c.slave);
      const int status = body();
      std::fflush(stdout);
      std::_Exit(status);
    }
    c.watched = c.pid;
    c.keep_ends();
    return c;
  }

  // Runs `body` as a job of a shell whose controlling terminal is this one (job_shell.hpp):
  // a Ctrl-Z written to the terminal stops it, and fg(), bg() and kill_job() act as the
  // shell's commands. The exit status is the job's, which the shell ends with. -1 in place
  // of the child when the shell did not start.
  static PtyChild job(uint16_t cols, uint16_t rows, const std::function<int()>& body) {
    PtyChild c = with_terminal(cols, rows);
    int commands[2], events[2];
    if (pipe(commands) != 0 || pipe(events) != 0) std::abort();
    c.pid = ::fork();
    if (c.pid == 0) {
      ::close(c.master);
      ::close(commands[1]);
      ::close(events[0]);
      JobShell::run(c.slave, commands[0], events[1], body);
    }
    ::close(commands[0]);
    ::close(events[1]);
    fcntl(commands[1], F_SETFD, FD_CLOEXEC);
    fcntl(events[0], F_SETFD, FD_CLOEXEC);
    c.watched = c.shell.link(commands[1], events[0]);
    c.keep_ends();
    return c;
  }

  // The shell's commands, each done once the call returns; false when the shell did not
  // answer in time.
  bool fg() { return command('f'); }
  bool bg() { return command('b'); }
  bool kill_job() { return command('k'); }
  bool continue_then_hand_over() { return command('c'); }

  PtyChild(PtyChild&& other) noexcept { *this = std::move(other); }
  PtyChild& operator=(PtyChild&& other) noexcept {
    std::swap(pid, other.pid);
    std::swap(watched, other.watched);
    std::swap(shell, other.shell);
    std::swap(exit_status, other.exit_status);
    std::swap(master, other.master);
    std::swap(slave, other.slave);
    std::swap(output_, other.output_);
    std::swap(mark, other.mark);
    std::swap(reading, other.reading);
    std::swap(last_output, other.last_output);
    std::swap(rate, other.rate);
    std::swap(rate_since, other.rate_since);
    std::swap(rate_taken, other.rate_taken);
    return *this;
  }
  ~PtyChild() {
    if (shell.linked() && watched > 0) kill(-watched, SIGKILL);
    shell.close();
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
  }

  void write(std::string_view bytes) const {
    if (::write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      std::abort();
  }
  // Sends `number` to the page's process; false, with nothing sent, where there is none (it
  // has been reaped, or never started): a kill() of -1 would signal every process there is.
  bool signal(int number) const { return watched > 0 && kill(watched, number) == 0; }

  // Until `text` has come after everything an earlier wait_for() matched; false at the
  // deadline. So waiting twice for a frame's first bytes waits for two frames. What the child
  // wrote reaches this side a moment later, even after the child has stopped or ended, so a
  // test waits for the bytes it expects last before it looks at the output.
  bool wait_for(std::string_view text) {
    return until([&] {
      const size_t at = output_.find(text, mark);
      if (at == std::string::npos) return false;
      mark = at + text.size();
      return true;
    });
  }

  // Until a thread of the child waits for a key, its frame drawn; false at the deadline.
  // Without /proc: until the child has read every byte written to the terminal, its output has
  // been quiet a moment, and every thread of it is asleep.
  bool wait_reading() {
    if (!syscall_looks()) {
      return until([&] {
        if (!input_consumed() || !quiet()) return false;
        return look::all_asleep(thread_states()) && input_consumed();
      });
    }
    return until([&] {
      for (const std::string& task : tasks()) {
        if (waits_for_input(task)) return true;
      }
      return false;
    });
  }

  // From now on the test reads nothing more of what the child draws: once the terminal's
  // buffer is full, the child's writes wait, as on a terminal held by flow control.
  void stop_reading() { reading = false; }

  // From now on the test reads what the child draws no faster than `bytes_per_second`, as a
  // slow connection takes it; 0 reads as fast as it comes again.
  void read_slowly(size_t bytes_per_second) {
    rate = bytes_per_second;
    rate_since = std::chrono::steady_clock::now();
    rate_taken = 0;
  }

  // Until a thread of the child waits for the terminal to take its output: a page waits in a
  // poll of one descriptor, anything else in a write to standard output. False at the
  // deadline. Without /proc: until every thread of it has been asleep for a moment, which a
  // page drawing a frame far larger than the terminal takes does only in such a wait.
  bool wait_writing() {
    if (!syscall_looks()) return wait_asleep();
    return until([&] {
      for (const std::string& task : tasks()) {
        const std::vector<std::string> fields = syscall_of(task);
        if (waits_for_room(fields) || writes_output(fields)) return true;
      }
      return false;
    });
  }

  // Until a thread of the child waits for the terminal to take more of a frame it has begun,
  // as on a connection that takes a little and then stalls: the test reads nothing more, but a
  // little each time the child waits for room, until the terminal has taken some kilobytes
  // more; then the child waits again, in a write the terminal took in part or in a wait for
  // room. False at the deadline. Without /proc the two waits look alike: the test waits until
  // the child sleeps, reads a little at a time, and waits until it sleeps again.
  bool wait_stuck_in_write() {
    stop_reading();
    const size_t enough = output_.size() + 4096;
    if (!syscall_looks()) {
      while (wait_asleep()) {
        if (output_.size() >= enough) return true;
        for (int i = 0; i < 64; ++i) read_a_little();
      }
      return false;
    }
    return until([&] {
      for (const std::string& task : tasks()) {
        const std::vector<std::string> fields = syscall_of(task);
        if (writes_output(fields)) return true;
        if (!waits_for_room(fields)) continue;
        if (output_.size() >= enough) return true;
        read_a_little();
      }
      return false;
    });
  }

  // Until the child has stopped (a job: and its shell holds the terminal again); false at the
  // deadline, or at once when it ended instead (wait() then gives how).
  bool wait_stopped() {
    if (shell.linked()) return until([&] { return shell.said('S'); });
    if (pid <= 0) return false;  // waitpid() of -1 would take any child of the test's
    bool stopped = false;
    until([&] {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG | WUNTRACED) != pid) return false;
      stopped = WIFSTOPPED(status);
      if (!stopped) reaped(status);
      return true;
    });
    return stopped;
  }

  // The exit status, 128 + the signal's number when a signal ended the child, or -1 when it
  // did not end by the deadline (it is killed).
  int wait() {
    int status = 0;
    if (pid > 0 && until([&] { return waitpid(pid, &status, WNOHANG) == pid; })) reaped(status);
    if (reading) drain();
    return exit_status;
  }

  // Sends `first` then `second` to the child, `pairs` times, as fast as it can, reading what
  // the child draws meanwhile so that its writes never stall on a full terminal.
  void signal_pairs(int first, int second, int pairs) {
    for (int i = 0; i < pairs && watched > 0; ++i) {
      kill(watched, first);
      kill(watched, second);
      if (i % 16 == 15) drain();
    }
  }

  // Whether the file description of the child's terminal (its standard input and output,
  // which this side holds too) is non-blocking now.
  bool description_nonblocking() const { return (fcntl(slave, F_GETFL) & O_NONBLOCK) != 0; }

  // Whether the child's main thread blocks signal `number` now (as it does while a handler
  // runs there).
  bool main_thread_blocks(int number) const {
    return look::has_proc() ? in_status_mask("SigBlk:", number)
                            : look::in_mask_by_ps(watched, "sigmask", number);
  }

  // Whether the child has a handler of its own for signal `number` now.
  bool catches(int number) const {
    return look::has_proc() ? in_status_mask("SigCgt:", number)
                            : look::in_mask_by_ps(watched, "sigcatch", number);
  }

  // Until `done()` holds, reading what the child draws meanwhile; false at the deadline.
  template <class Done>
  bool wait_until(const Done& done) {
    return until(done);
  }

  // Whether the child is stopped now.
  bool stopped() const {
    return look::has_proc() ? proc_state("") == 'T' : look::stopped_by_ps(watched);
  }

  // Until the child has settled for 50 ms on end: stopped, or with every thread asleep and none
  // in nanosleep, where a signal handler waits for the signals to be quiet. So no handler is
  // still under way. False at the deadline. Without /proc a handler's nanosleep looks like any
  // sleep, so the child must stay stopped or asleep, unchanged, for longer than a handler waits.
  bool wait_settled() {
    const auto span = std::chrono::milliseconds(syscall_looks() ? 50 : 250);
    auto since = std::chrono::steady_clock::now();
    std::string before;
    return until([&] {
      const auto now = std::chrono::steady_clock::now();
      std::string state;
      if (!settled(state) || state != before) since = now;
      before = state;
      return now - since >= span;
    });
  }

  // Until everything the child has drawn so far ends in `text`; what came before it is then
  // passed, for wait_for(). False at the deadline.
  bool wait_for_last(std::string_view text) {
    const bool found = until([&] { return output_.ends_with(text); });
    if (found) mark = output_.size();
    return found;
  }

  const std::string& output() const { return output_; }
  // The bytes since the last time the child entered the alternate screen.
  std::string since_last_page() const {
    const size_t at = output_.rfind(golden::alternate_screen);
    return at == std::string::npos ? output_ : output_.substr(at);
  }

  termios mode() const {
    termios t{};
    tcgetattr(slave, &t);
    return t;
  }
  // ICANON and ECHO both set: line mode.
  bool in_line_mode() const {
    const termios t = mode();
    return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0;
  }

 private:
  PtyChild() = default;

  static PtyChild with_terminal(uint16_t cols, uint16_t rows) {
    PtyChild c;
    c.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (c.master < 0 || grantpt(c.master) != 0 || unlockpt(c.master) != 0) std::abort();
    c.slave = open(ptsname(c.master), O_RDWR | O_NOCTTY);
    const winsize size{rows, cols, 0, 0};
    if (c.slave < 0 || ioctl(c.slave, TIOCSWINSZ, &size) != 0) std::abort();
    std::fflush(nullptr);
    return c;
  }

  // This side's ends of the terminal stay out of every later child.
  void keep_ends() const {
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
  }

  bool command(char c) {
    shell.send(c);
    return until([&] { return shell.said(c); });
  }

  template <class Done>
  bool until(const Done& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadline_ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      pollfd p{master, POLLIN, 0};
      if (!reading || (rate != 0 && allowed() == 0)) {
        usleep(1000);
      } else if (poll(&p, 1, 1) > 0) {
        drain();
      }
    }
    return true;
  }

  std::vector<std::string> tasks() const {
    std::vector<std::string> names;
    DIR* dir = opendir(("/proc/" + std::to_string(watched) + "/task").c_str());
    if (dir == nullptr) return names;
    while (const dirent* task = readdir(dir)) {
      if (task->d_name[0] != '.') names.emplace_back(task->d_name);
    }
    closedir(dir);
    return names;
  }

  // A thread's /proc syscall file starts with the number of the call it sleeps in, then that
  // call's arguments: a descriptor first, for read and write.
  std::vector<std::string> syscall_of(const std::string& task) const {
    std::ifstream file("/proc/" + std::to_string(watched) + "/task/" + task + "/syscall");
    std::vector<std::string> fields;
    for (std::string field; fields.size() < 3 && file >> field;) fields.push_back(field);
    return fields;
  }

#if VEXILO_MAC_CALLS
  // A Mac build reads no system call numbers: syscall_looks() is false, and these are never
  // asked.
  static bool writes_output(const std::vector<std::string>&) { return false; }
  static bool waits_for_room(const std::vector<std::string>&) { return false; }
  bool waits_for_input(const std::string&) const { return false; }
#else
  // Whether a thread's syscall fields (syscall_of) are a write to standard output, or a poll
  // of one descriptor, as a page waits for its output to take bytes.
  static bool writes_output(const std::vector<std::string>& fields) {
    return fields.size() >= 3 && fields[0] == std::to_string(SYS_write) && fields[1] == "0x1";
  }
  static bool waits_for_room(const std::vector<std::string>& fields) {
    return fields.size() >= 3 && a_poll(fields[0]) && fields[2] == "0x1";
  }

  static bool a_poll(const std::string& call) {
#ifdef SYS_poll
    if (call == std::to_string(SYS_poll)) return true;
#endif
    return call == std::to_string(SYS_ppoll);
  }

  // A page waits for input in a poll of two descriptors (standard input and its wake pipe),
  // anything else in a read of standard input. A poll that a stop and a continue interrupted
  // with no handler run is restarted by the kernel, and shows as restart_syscall, sleeping
  // where a poll sleeps.
  bool waits_for_input(const std::string& task) const {
    const std::vector<std::string> fields = syscall_of(task);
    if (fields.size() < 3) return false;
    if (fields[0] == std::to_string(SYS_restart_syscall)) return wchan_of(task).starts_with("poll");
    return (a_poll(fields[0]) && fields[2] == "0x2") ||
           (fields[0] == std::to_string(SYS_read) && fields[1] == "0x0");
  }
#endif

  // Whether the child is settled now (see wait_settled()); `state` says how, so that a change
  // between two looks counts as not settled.
  bool settled(std::string& state) const {
    if (stopped()) {
      state = "T";
      return true;
    }
    if (!syscall_looks()) {
      state = thread_states();
      return look::all_asleep(state);
    }
#if !VEXILO_MAC_CALLS
    for (const std::string& task : tasks()) {
      if (proc_state("/task/" + task) != 'S') return false;
      const std::vector<std::string> fields = syscall_of(task);
      if (fields.empty() || fields[0] == std::to_string(SYS_nanosleep) ||
          fields[0] == std::to_string(SYS_clock_nanosleep)) {
        return false;
      }
    }
    state = "S";
    return true;
#else
    return false;
#endif
  }

  // Whether the system calls of the child's threads can be looked at: Linux's /proc, in a
  // Linux build's own branches. Elsewhere the waits say what ps and the terminal can.
  static bool syscall_looks() { return !VEXILO_MAC_CALLS && look::has_proc(); }

  std::string thread_states() const { return look::thread_states_by_ps(watched); }

  // Whether the child has read every byte written to the terminal. Linux hands the bytes
  // written to the terminal's other side on a moment later; a select() of this side hands
  // them on first. (A poll() would not do: macOS's answers POLLNVAL for a terminal.)
  bool input_consumed() const {
    fd_set in;
    FD_ZERO(&in);
    FD_SET(slave, &in);
    timeval now{0, 0};
    select(slave + 1, &in, nullptr, nullptr, &now);
    int unread = 0;
    return ioctl(slave, FIONREAD, &unread) == 0 && unread == 0;
  }

  // Whether nothing has come from the child for a moment: what a key makes it draw comes at
  // once.
  bool quiet() const {
    return std::chrono::steady_clock::now() - last_output >= std::chrono::milliseconds(20);
  }

  // Until every thread of the child has been asleep for a moment on end.
  bool wait_asleep() {
    auto since = std::chrono::steady_clock::now();
    return until([&] {
      const auto now = std::chrono::steady_clock::now();
      if (!look::all_asleep(thread_states())) since = now;
      return now - since >= std::chrono::milliseconds(30);
    });
  }

  std::string wchan_of(const std::string& task) const {
    std::ifstream file("/proc/" + std::to_string(watched) + "/task/" + task + "/wchan");
    std::string name;
    std::getline(file, name);
    return name;
  }

  // The state letter in /proc/PID/stat, or in one thread's /proc/PID/task/TID/stat (`task` is
  // then "/task/TID"): the field after the command name in parentheses.
  char proc_state(const std::string& task) const {
    std::ifstream stat("/proc/" + std::to_string(watched) + task + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t end = line.rfind(')');
    return end == std::string::npos || end + 2 >= line.size() ? '?' : line[end + 2];
  }

  // Whether signal `number` is in a mask line (SigBlk:, SigCgt:, ...) of the process's status
  // file, whose lines are the main thread's.
  bool in_status_mask(const std::string& field, int number) const {
    std::ifstream status("/proc/" + std::to_string(watched) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (!line.starts_with(field)) continue;
      const unsigned long long mask = std::stoull(line.substr(field.size()), nullptr, 16);
      return ((mask >> (number - 1)) & 1) != 0;
    }
    return false;
  }

  // A few bytes of what the child drew, when there are any: a frame takes far longer to drain
  // so than a test's deadline allows.
  void read_a_little() {
    char chunk[16];
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return;
    const ssize_t n = ::read(master, chunk, sizeof chunk);
    if (n > 0) took(chunk, n);
  }

  void drain() {
    char chunk[4096];
    pollfd p{master, POLLIN, 0};
    while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0) {
      const size_t most = rate == 0 ? sizeof chunk : std::min(sizeof chunk, allowed());
      if (most == 0) return;
      const ssize_t n = ::read(master, chunk, most);
      if (n <= 0) return;
      took(chunk, n);
      rate_taken += static_cast<size_t>(n);
    }
  }

  // What the rate of read_slowly() lets the test read now.
  size_t allowed() const {
    const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - rate_since);
    const size_t due = static_cast<size_t>(spent.count()) * rate / 1000000;
    return due > rate_taken ? due - rate_taken : 0;
  }

  void took(const char* chunk, ssize_t n) {
    output_.append(chunk, static_cast<size_t>(n));
    last_output = std::chrono::steady_clock::now();
  }

  // The child is gone: its pid may be reused, so it is never signalled again.
  void reaped(int status) {
    pid = -1;
    watched = -1;
    exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  pid_t pid = -1;      // the child: the page's process, or the shell of a job
  pid_t watched = -1;  // the page's process, which the looks into /proc and the signals are for
  JobShell shell;      // a job's: its commands and what it says
  int exit_status = -1;  // from the status the child was reaped with
  int master = -1;
  int slave = -1;
  std::string output_;
  size_t mark = 0;
  bool reading = true;  // what the child draws is read as it comes
  std::chrono::steady_clock::time_point last_output = std::chrono::steady_clock::now();
  size_t rate = 0;  // of read_slowly(), in bytes a second; 0: as fast as it comes
  std::chrono::steady_clock::time_point rate_since;
  size_t rate_taken = 0;  // bytes read since rate_since
};

}  // namespace support
