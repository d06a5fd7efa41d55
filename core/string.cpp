#include "core/string.hpp"

namespace vexilo {

string::string() : text(std::make_shared<std::string>()) {}

string::string(const std::string& bytes) : text(std::make_shared<std::string>(bytes)) {}

string::string(const char* bytes) : text(std::make_shared<std::string>(bytes)) {}

string& string::assign(const std::string& bytes) {
  *text = bytes;
  return *this;
}

string& string::assign(const char* bytes) {
  *text = bytes;
  return *this;
}

string& string::assign(const string& other) {
  text = other.text;
  return *this;
}

}  // namespace vexilo
