#pragma once

#include <cstdint>
#include <string>

#include "core/padding.hpp"
#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/text.hpp"

namespace vexilo {

// A Text drawn inside blank margins: width_ and height_ are the outer size, margins
// included; the text wraps, aligns and ends in an ellipsis within the inner rectangle.
class PaddedText final : public Text {
 public:
  PaddedText(const string& shown, Style style, Padding pad);  // size 0 until set

  uint32_t hPadding() const;  // left + right, modulo 2^32
  uint32_t vPadding() const;  // top + bottom, modulo 2^32

  // The blank block, then the text in the inner rectangle, then moves down by the bottom
  // margin and right by the right margin: after a drawn inner block the cursor ends just
  // right of the block's bottom-right cell. A left margin past the block, or a top one on or
  // below its last row, leaves no inner corner; every move then stops at the block's edge.
  std::string render() override;

 private:
  Padding padding;
};

}  // namespace vexilo
