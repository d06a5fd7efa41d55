#include "core/render_buffer.hpp"

#include <utility>

namespace vexilo {
namespace {

thread_local std::string spare;

}  // namespace

std::string render_buffer(size_t room) {
  std::string out = std::move(spare);
  spare = std::string();  // a moved-from string is valid but unspecified
  out.clear();
  if (out.capacity() < room) out.reserve(room);
  return out;
}

void reuse_render_buffer(std::string&& spent) {
  if (spent.capacity() > spare.capacity()) spare = std::move(spent);
}

}  // namespace vexilo
