#pragma once

#include <string_view>

namespace vexilo {

// Standard output as the library writes it. What the program's own stdio still holds goes
// out first, so the two never overtake each other; then every byte of `bytes`: as a page
// writes, while one shows on this thread (signal_guard.hpp), else straight to descriptor 1.
// A terminal whose file description is non-blocking (another program of the
// session may leave it so) is waited on while it is full, as a blocking one would make the
// write wait. A real error (a broken pipe, a hang-up, a full disk) ends the write, unreported.
void write_stdout(std::string_view bytes);

}  // namespace vexilo
