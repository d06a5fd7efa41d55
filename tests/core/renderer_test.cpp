#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "core/renderer.hpp"
#include "support/escapes.hpp"

using golden::sgr;
using vexilo::Color;
using vexilo::ColorMode;
using vexilo::Renderer;
using vexilo::SGR;
using vexilo::Style;
namespace Colors = vexilo::Colors;

namespace {

const Renderer ascii(ColorMode::ASCII);
const Renderer palette(ColorMode::ANSI256);
const Renderer truecolor(ColorMode::TRUECOLOR);

Style fg(Color c) { return Style(c, std::nullopt); }
Style attrs(std::vector<SGR> a) { return Style(std::nullopt, std::nullopt, std::move(a)); }
Color with_mode(Color c, ColorMode m) {
  c.mode = m;
  return c;
}

struct Case {
  const char* name;
  const Renderer& renderer;
  Style style;
  std::string params;  // empty: the text comes back as it is
};

TEST(Renderer, ParametersForEachCapability) {
  const Case cases[] = {
      {"bold", palette, attrs({SGR::Bold}), "1"},
      {"everything", palette, Style(Colors::Red, Colors::Blue, {SGR::Bold, SGR::Underlined}),
       "1;4;38;5;9;48;5;4"},
      {"lavender to the cube", palette, fg(Colors::Lavender), "38;5;103"},
      {"orange to the cube", palette, fg(Colors::Orange), "38;5;173"},
      {"orange in 24 bits", truecolor, fg(Colors::Orange), "38;2;222;121;92"},
      {"palette under truecolor", truecolor, fg(Colors::Red), "38;5;9"},
      {"reset attribute", palette, attrs({SGR::None}), "0"},
      {"duplicates stay", palette, attrs({SGR::Bold, SGR::Bold}), "1;1"},
      {"white", palette, fg(Colors::White), "38;5;231"},
      {"black", palette, fg(Colors::Black), "38;5;232"},
      {"ascii emits nothing", ascii, Style(Colors::Red, Colors::Blue, {SGR::Bold}), ""},
      {"ascii colour", truecolor, fg(with_mode(Color(1), ColorMode::ASCII)), ""},
      {"odd capability keeps attributes", Renderer(static_cast<ColorMode>(9)),
       Style(Colors::Red, std::nullopt, {SGR::Bold}), "1"},
      {"odd colour mode", truecolor, fg(with_mode(Color(1), static_cast<ColorMode>(5))), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string expected = c.params.empty() ? "hi" : sgr(c.params, "hi");
    EXPECT_EQ(c.renderer.render("hi", c.style), expected);
  }
}

TEST(Renderer, CubeMapping) {
  struct Cube { Color c; int index; };
  const Cube cases[] = {{{0, 0, 0}, 16},       {{47, 47, 47}, 16},     {{48, 48, 48}, 59},
                        {{255, 255, 255}, 231}, {{235, 235, 235}, 231}, {{115, 154, 155}, 103}};
  for (const Cube& c : cases) {
    EXPECT_EQ(palette.render("x", fg(c.c)), sgr("38;5;" + std::to_string(c.index), "x"));
  }
}

TEST(Renderer, InnerResetsGoOnlyWhenWrapping) {
  const std::string inner = "a\x1b[0mb";
  EXPECT_EQ(palette.render(inner, attrs({SGR::Bold})), sgr("1", "ab"));
  EXPECT_EQ(palette.render(inner, vexilo::Styles::none), inner);
  EXPECT_EQ(ascii.render(inner, attrs({SGR::Bold})), inner);
  EXPECT_EQ(palette.render(inner, fg(with_mode(Color(3), ColorMode::ASCII))), inner);
  EXPECT_EQ(palette.render("", attrs({SGR::Bold})), sgr("1", ""));
  // A removal that joins its neighbours into a new reset removes that one too.
  EXPECT_EQ(palette.render("\x1b[\x1b[0m0m", attrs({SGR::Bold})), sgr("1", ""));
  // Other resets are not the four-byte one.
  EXPECT_EQ(palette.render("\x1b[0|\x1b[m", attrs({SGR::Bold})), sgr("1", "\x1b[0|\x1b[m"));
}

// The repeated restart-from-the-front removal, transcribed directly.
std::string remove_resets_slowly(std::string body) {
  for (size_t at; (at = body.find("\x1b[0m")) != std::string::npos;) body.erase(at, 4);
  return body;
}

TEST(Renderer, ResetRemovalMatchesRepeatedSearchFromTheFront) {
  std::mt19937 rng(12345);
  const char alphabet[] = {'\x1b', '[', '0', 'm', 'x'};
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const size_t n = rng() % 24;
    for (size_t i = 0; i < n; ++i) text += alphabet[rng() % sizeof alphabet];
    EXPECT_EQ(palette.render(text, attrs({SGR::Bold})), sgr("1", remove_resets_slowly(text)))
        << text;
  }
}

// A text given in pieces, cut anywhere (inside a reset too), gives the bytes of the whole.
TEST(Renderer, WriterGivesTheBytesOfTheWholeText) {
  std::mt19937 rng(54321);
  const char alphabet[] = {'\x1b', '[', '0', 'm', 'x', ' '};
  const Style styles[] = {attrs({SGR::Bold}), vexilo::Styles::none, fg(Colors::Orange)};
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (size_t i = rng() % 40; i > 0; --i) text += alphabet[rng() % sizeof alphabet];
    const Style& style = styles[round % 3];
    std::string out = "kept";
    Renderer::Writer writer(out, truecolor, style);
    for (size_t at = 0; at < text.size();) {
      const size_t n = std::min<size_t>(rng() % 6, text.size() - at);
      if (rng() % 4 == 0) writer.spaces(0);
      writer.text(std::string_view(text).substr(at, n));
      at += n;
    }
    writer.finish();
    EXPECT_EQ(out, "kept" + truecolor.render(text, style)) << text;
  }
}

}  // namespace
