// A system call number, which macOS does not share, that a build of the Mac's branches must refuse.
#include <sys/syscall.h>

long f() { return SYS_tkill; }
