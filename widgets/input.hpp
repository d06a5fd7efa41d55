#pragma once

#include <cstdint>
#include <string>

#include "core/string.hpp"
#include "core/style.hpp"

namespace vexilo {

// A text-entry field of width_ by height_ cells. It reads no keys: its owner edits the
// shared value and renders again. One row scrolls sideways to keep the end of the value in
// view; more rows wrap the value and keep its last rows in view. While the value is empty the
// placeholder shows in its own style.
class Input {
 public:
  Input(const string& value, const string& placeholder, const Style& shown_style,
        const Style& hint_style);  // size 0: renders nothing until sized

  // Setters return the field, so calls chain. The text setters share the given text.
  Input& value(const string& v);
  Input& placeholder(const string& p);
  Input& valueStyle(const Style& s);
  Input& placeholderStyle(const Style& s);
  Input& width(uint32_t w);
  Input& height(uint32_t h);
  Input& size(uint32_t w, uint32_t h);

  const string& get_value() const;  // a copy of the handle shares the value's text

  // Clears the field, then draws the value with the cursor left where typing goes on, or the
  // placeholder with the cursor back on the field's top-left cell.
  std::string render() const;

 private:
  string value_;        // shared with the owner, who edits it
  string placeholder_;  // shared too
  Style value_style;
  Style placeholder_style;
  uint32_t width_ = 0;
  uint32_t height_ = 0;
};

}  // namespace vexilo
