#pragma once

namespace vexilo {

// The descriptors the library opens for itself while a page shows: each is close-on-exec from
// the call that makes it, so a program that forks and runs another on some thread meanwhile
// never hands it on, and none takes 0, 1 or 2. A program started with a standard descriptor
// closed (by a daemon, cron, a job runner) has those numbers free, and one of ours there would
// be taken for the program's own input or output, by the library as by the program.

// `path` opened with `flags` and O_CLOEXEC; -1 when it cannot be.
int open_own(const char* path, int flags);

// The terminal that descriptor `standard` is, opened once more with `flags` and O_NOCTTY for
// a description of our own: by its name, or as the controlling terminal where it is that one;
// -1 where `standard` is no terminal, or one that cannot be opened again (another user's, and
// not the process's controlling terminal).
int reopen_terminal(int standard, int flags);

// A pipe whose two ends are close-on-exec and non-blocking; false, with both ends -1, when
// there is none.
bool open_own_pipe(int ends[2]);

}  // namespace vexilo
