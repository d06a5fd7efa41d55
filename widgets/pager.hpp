#pragma once

#include <cstdint>
#include <string>

#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/text.hpp"

namespace vexilo {

// A Text that scrolls instead of cutting: the whole text is wrapped into rows of width_
// columns and the height_ rows from row `cursor` on are shown, blank past the end.
class Pager final : public Text {
 public:
  Pager(const string& shown, const Style& style, uint32_t width, uint32_t height);

  // The moves return the pager, so calls chain. Down has no upper bound until the next
  // render (it saturates at the largest int32_t); up stops at 0.
  Pager& cursor_up(uint32_t count);
  Pager& cursor_down(uint32_t count);
  int32_t get_cursor() const;  // as stored: render() pulls it back to the last row

  // Always height_ rows; stores the cursor clamped to the last row (0 for an empty text).
  std::string render() override;

 private:
  int32_t cursor = 0;  // first row shown; never negative
};

}  // namespace vexilo
