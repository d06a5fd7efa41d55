#include "widgets/padded_text.hpp"

#include <algorithm>

#include "core/ansi.hpp"
#include "core/render_buffer.hpp"
#include "core/renderer.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"

namespace vexilo {
namespace {

// `outer` less both margins, 0 when they take it all; exact whatever the margins.
uint32_t inner(uint32_t outer, uint32_t first, uint32_t second) {
  const uint64_t margins = uint64_t{first} + second;
  return margins < outer ? static_cast<uint32_t>(outer - margins) : 0;
}

// h rows of w spaces, joined as a block by `next`.
void write_blank(Renderer::Writer& out, uint32_t w, uint32_t h, const std::string& next) {
  for (uint32_t i = 0; i < h; ++i) {
    if (i != 0) out.layout(next);
    out.spaces(w);
  }
}

// What the style puts before a text, or nothing when it adds no styling.
std::string prefix_of(const Style& style) {
  std::string prefix;
  [[maybe_unused]] const Renderer::Writer opening(prefix, renderer, style);
  return prefix;
}

}  // namespace

PaddedText::PaddedText(const string& shown, Style style, Padding pad)
    : Text(shown, style, 0, 0), padding(pad) {}

uint32_t PaddedText::hPadding() const { return padding.left + padding.right; }

uint32_t PaddedText::vPadding() const { return padding.top + padding.bottom; }

std::string PaddedText::render() {
  const uint32_t w = clamp_extent(width_);
  const uint32_t h = clamp_extent(height_);
  if (w == 0 || h == 0) return {};
  // Where the inner rectangle's top-left cell is, kept inside the block.
  const uint32_t left = std::min(padding.left, w);
  const uint32_t top = std::min(padding.top, h - 1);
  const uint32_t inner_w = inner(w, padding.left, padding.right);
  const uint32_t inner_h = inner(h, padding.top, padding.bottom);
  const std::string next = row_separator(w);
  std::string out =
      render_buffer(block_bytes(h, uint64_t{w} + next.size(), plain_block_bytes(inner_w, inner_h)));
  // One styled writer takes the blank block, the moves and the inner block with its own prefix,
  // so the bytes are those of styling them joined, without a copy of either. The inner block's
  // closing reset is left out: styling the whole would remove it again.
  Renderer::Writer styled(out, renderer, style_);
  write_blank(styled, w, h, next);
  styled.layout(curs_left(saturated<int32_t>(w - left)) + curs_up(saturated<int32_t>(h - 1 - top)));
  if (inner_w != 0 && inner_h != 0) {
    styled.text(prefix_of(style_));
    write_block(styled, *text, inner_w, inner_h, alignment);
  }
  // With its corner inside the block the inner rectangle ends where the bottom and right
  // margins say, drawn or not. Without one, these moves stop at the block's edge too.
  const bool has_corner = padding.left <= w && padding.top < h;
  const uint32_t down = has_corner ? padding.bottom : std::min(padding.bottom, h - 1 - top);
  const uint32_t right = has_corner ? padding.right : std::min(padding.right, w - left);
  styled.layout(curs_down(saturated<int32_t>(down)) + curs_right(saturated<int32_t>(right)));
  styled.finish();
  return out;
}

}  // namespace vexilo
