#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/string.hpp"

namespace vexilo {

// A shared handle to one list of text handles. Nothing in the library adds or removes
// elements after construction; pages edit the element texts in place.
class strings {
 public:
  strings();
  strings(const strings& other) = default;
  strings(const std::vector<std::string>& texts);  // NOLINT(google-explicit-constructor)
  strings(std::initializer_list<std::string> texts);
  strings(int32_t count, const std::string& x);  // count separate texts; negative: length_error
  strings& operator=(const strings& other) = default;
  ~strings() = default;

  strings share() const { return *this; }
  string& at(size_t index);  // out_of_range("vector") at size() or beyond
  const string& at(size_t index) const;
  size_t size() const { return list->size(); }

 private:
  std::shared_ptr<std::vector<string>> list;
};

}  // namespace vexilo
