#include "core/output_buffer.hpp"

#include <utility>

namespace vexilo {
namespace {

thread_local std::string spare;

}  // namespace

std::string output_buffer(size_t room) {
  std::string out = std::move(spare);
  spare = std::string();  // a moved-from string is valid but unspecified
  out.clear();
  if (out.capacity() < room) out.reserve(room);
  return out;
}

void reuse_output(std::string&& spent) {
  if (spent.capacity() > spare.capacity()) spare = std::move(spent);
}

}  // namespace vexilo
