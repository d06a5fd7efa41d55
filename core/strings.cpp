#include "core/strings.hpp"

#include "core/errors.hpp"

namespace vexilo {
namespace {

using List = std::vector<string>;

void reserve(List& list, size_t n) {
  if (n > list.max_size()) throw_length_error();
  list.reserve(n);
}

template <class Range>
std::shared_ptr<List> make_list(const Range& texts) {
  auto list = std::make_shared<List>();
  reserve(*list, texts.size());
  for (const std::string& t : texts) list->emplace_back(t);
  return list;
}

}  // namespace

strings::strings() : list(std::make_shared<List>()) {}

strings::strings(const std::vector<std::string>& texts) : list(make_list(texts)) {}

strings::strings(std::initializer_list<std::string> texts) : list(make_list(texts)) {}

strings::strings(int32_t count, const std::string& x) : list(std::make_shared<List>()) {
  // Widened with its sign, so a negative count asks for more than any list can hold.
  reserve(*list, static_cast<size_t>(static_cast<int64_t>(count)));
  for (int32_t i = 0; i < count; ++i) list->emplace_back(x);
}

string& strings::at(size_t index) {
  check_index(index, list->size());
  return (*list)[index];
}

const string& strings::at(size_t index) const {
  check_index(index, list->size());
  return (*list)[index];
}

}  // namespace vexilo
