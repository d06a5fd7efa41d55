// Includes nothing of the library: its static initialiser reaches the pages only through a
// function of another file, whose own statics may not have been initialised yet.
int show_every_page(const char* caller);

namespace {
const int shown_at_start = show_every_page("initialiser");
}  // namespace
