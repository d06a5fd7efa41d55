#include "core/render_buffer.hpp"

#include <mutex>
#include <utility>

namespace vexilo {
namespace {

// The one string the whole process keeps for its next large render. Python renders hold the
// GIL, so one string serves them all; a string per thread would keep a block of the largest
// size on every thread that ever rendered one, for as long as that thread lives.
struct Spare {
  std::mutex lock;
  std::string kept;
};

// Built on first use and never destroyed: a render may run from any file's static destructor,
// after this file's own statics would have been torn down.
Spare& spare() {
  static Spare* const one = new Spare();
  return *one;
}

std::string take_spare() {
  Spare& s = spare();
  const std::lock_guard hold(s.lock);
  return std::exchange(s.kept, std::string());  // a moved-from string is valid but unspecified
}

}  // namespace

std::string render_buffer(size_t room) {
  std::string out = take_spare();
  out.clear();
  if (out.capacity() < room) out.reserve(room);
  return out;
}

void reuse_render_buffer(std::string&& spent) {
  std::string given = std::move(spent);
  Spare& s = spare();
  {
    const std::lock_guard hold(s.lock);
    if (given.capacity() > s.kept.capacity()) s.kept.swap(given);
  }
  // `given` is now the smaller of the two; it is freed here, with the lock let go.
}

}  // namespace vexilo
