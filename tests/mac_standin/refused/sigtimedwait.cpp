// A call macOS lacks, which a build of the Mac's branches must refuse.
#include <signal.h>

int f(const sigset_t* set) { return sigtimedwait(set, nullptr, nullptr); }
