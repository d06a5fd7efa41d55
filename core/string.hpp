#pragma once

#include <memory>
#include <string>

namespace vexilo {

// A shared handle to one text: copies reach the same bytes, so an edit through one handle
// shows through all of them. Every handle reaches a text for its whole life.
class string {
 public:
  string();
  string(const string& other) = default;
  string(const std::string& bytes);  // NOLINT(google-explicit-constructor): texts stand in freely
  string(const char* bytes);         // NOLINT(google-explicit-constructor)
  string& operator=(const string& other) = default;  // shares, like assign(string)
  ~string() = default;

  string& assign(const std::string& bytes);  // new bytes for every holder of this text
  string& assign(const char* bytes);
  string& assign(const string& other);       // rebinds this handle to the other's text

  std::string& operator*() const { return *text; }
  std::string* operator->() const { return text.get(); }

 private:
  // No move operations on purpose: a moved-from handle would reach no text.
  std::shared_ptr<std::string> text;
};

}  // namespace vexilo
