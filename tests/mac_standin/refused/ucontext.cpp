// A header macOS refuses without _XOPEN_SOURCE, which a build of the Mac's branches must refuse.
#include <ucontext.h>

int f() { return 0; }
