// A call macOS lacks, which a build of the Mac's branches must refuse.
#include <unistd.h>

int f(int ends[2]) { return pipe2(ends, 0); }
