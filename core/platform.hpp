#pragma once

// Which system's calls this build makes: macOS's wherever __APPLE__ or VEXILO_MACOS_PATHS is
// defined, Linux's otherwise. A Linux build configured with -DVEXILO_MACOS_PATHS=ON therefore
// runs exactly the branches a Mac build runs, and CI tests them. Code chooses by this one name,
// never by __APPLE__, __linux__ or __GLIBC__ of its own; the calls that differ live in
// core/tty/platform.hpp.
#if defined(__APPLE__) || defined(VEXILO_MACOS_PATHS)
#define VEXILO_MAC_CALLS 1
#else
#define VEXILO_MAC_CALLS 0
#endif
