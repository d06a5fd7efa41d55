#pragma once

#include <cstddef>
#include <string>

namespace vexilo {

// Where a large render() builds its result: the string kept from those handed back on any
// thread, emptied but keeping its capacity, or else a new one. A caller that renders large
// blocks over and over and copies each result out (the Python module, into a str of its own)
// hands every spent result back, so the next render writes into memory it already has: a fresh
// block of that size would come from the system, page by page, whenever the allocator gave the
// last one back. A caller that hands nothing back gets a new string every time. The string has
// room for at least `room` bytes; one with more is never cut down to that, as reserve() may do.
// Safe from any thread: a render while another thread holds the kept string gets a new one.
std::string render_buffer(size_t room = 0);

// Keeps `spent` for the next render_buffer() on any thread, unless the one kept already has
// more room: one string for the whole process, as large as the largest result handed back,
// however many threads render.
void reuse_render_buffer(std::string&& spent);

}  // namespace vexilo
