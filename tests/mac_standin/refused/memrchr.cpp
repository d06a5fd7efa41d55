// A call macOS lacks, which a build of the Mac's branches must refuse.
#include <string.h>

const void* f(const char* p) { return memrchr(p, 0, 1); }
