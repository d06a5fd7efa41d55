// Includes nothing of the library: its static destructor reaches the pages only through a
// function of another file, whose own statics may have been torn down already.
int show_every_page(const char* caller);

namespace {
struct ShowsAtExit {
  ShowsAtExit() = default;
  ~ShowsAtExit() { show_every_page("destructor"); }
};
const ShowsAtExit shows_at_exit;
}  // namespace
