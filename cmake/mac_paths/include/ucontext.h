// A Linux build of the Mac's branches refuses <ucontext.h>: macOS's refuses to compile without
// _XOPEN_SOURCE, which hides Darwin's own calls. <signal.h> declares ucontext_t on both.
#error "<ucontext.h> is not for code that macOS builds: use the ucontext_t of <signal.h>"
