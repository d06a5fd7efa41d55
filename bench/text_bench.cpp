// Laying texts out: a paragraph in a screen-sized Text, a whole document as one Text block,
// and whole documents in a Pager, which wraps all of its text on every render, so its cost
// must grow linearly. The floor (floor.hpp) writes the same rows in plain C in the same run,
// so each figure reads as a ratio to it. bench/text_bench.py does the same work from Python
// and reads these figures, and what the whole block renders (its rows, bytes and CRC-32, as
// counters), from the JSON output of the same run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>

#include "core/size.hpp"
#include "core/string.hpp"
#include "core/style.hpp"
#include "corpus.hpp"
#include "crc32.hpp"
#include "floor.hpp"
#include "widgets/pager.hpp"
#include "widgets/text.hpp"

namespace {

constexpr size_t columns = 80;

const std::string& document(int64_t bytes) {
  static std::map<int64_t, std::string> made;
  auto [at, fresh] = made.try_emplace(bytes);
  if (fresh) at->second = bench::prose(static_cast<size_t>(bytes));
  return at->second;
}

// The rows of a Text block that holds the whole document, or as much as a block can hold.
uint32_t block_rows(const std::string& text) {
  return vexilo::clamp_extent(bench::floor_rows(text, columns));
}

// The Text and the floor must write the same bytes, or the ratio means nothing. Past the rows
// a block holds the Text ends in an ellipsis, so the last row is left out of the comparison.
bool same_as_floor(const std::string& text, const std::string& rendered) {
  const std::string floor(bench::floor_wrap(text, columns, block_rows(text)).view());
  if (block_rows(text) == bench::floor_rows(text, columns)) return rendered == floor;
  const std::string between = "\x1b[" + std::to_string(columns) + "D\x1b[1B";
  const size_t last_row = floor.rfind(between);
  return rendered.rfind(between) == last_row && rendered.compare(0, last_row, floor, 0, last_row) == 0;
}

// Arguments: text size in bytes. Every row of the text, written as a bold block.
void BM_Floor_Whole80(benchmark::State& state) {
  const std::string& text = document(state.range(0));
  const size_t rows = bench::floor_rows(text, columns);
  for (auto _ : state) benchmark::DoNotOptimize(bench::floor_wrap(text, columns, rows).bytes);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The rows that a Text block of the text holds (block_rows).
void BM_Floor_Block80(benchmark::State& state) {
  const std::string& text = document(state.range(0));
  const size_t rows = block_rows(text);
  for (auto _ : state) benchmark::DoNotOptimize(bench::floor_wrap(text, columns, rows).bytes);
}

void BM_TextRender_Paragraph80x24(benchmark::State& state) {
  vexilo::Text text(vexilo::string(bench::prose(1500)), vexilo::Styles::bold, 80, 24);
  for (auto _ : state) benchmark::DoNotOptimize(text.render());
}

// The whole document as one bold block 80 columns wide, against BM_Floor_Block80.
void BM_TextRender_WholeBlock80(benchmark::State& state) {
  const std::string& document_text = document(state.range(0));
  vexilo::Text text(vexilo::string(document_text), vexilo::Styles::bold, columns,
                    block_rows(document_text));
  if (!same_as_floor(document_text, text.render())) {
    state.SkipWithError("Text and floor differ; run with COLORTERM=truecolor");
    return;
  }
  const std::string rendered = text.render();
  state.counters["rows"] = block_rows(document_text);
  state.counters["bytes"] = static_cast<double>(rendered.size());
  state.counters["crc32"] = bench::crc32(rendered);
  for (auto _ : state) benchmark::DoNotOptimize(text.render());
}

// The same block made afresh from the document for every render, as `Text(s, style, 80,
// rows).render()` makes it from Python: the text copied in, laid out and written.
void BM_TextFresh_WholeBlock80(benchmark::State& state) {
  const std::string& document_text = document(state.range(0));
  const uint32_t rows = block_rows(document_text);
  for (auto _ : state) {
    vexilo::Text text(vexilo::string(document_text), vexilo::Styles::bold, columns, rows);
    benchmark::DoNotOptimize(text.render());
  }
}

// Arguments: text size in bytes. The window sits in the middle of the text; against
// BM_Floor_Whole80, which writes every row where the pager writes 24.
void BM_PagerRender_80Columns(benchmark::State& state) {
  const std::string& document_text = document(state.range(0));
  vexilo::Pager pager(vexilo::string(document_text), vexilo::Styles::bold, columns, 24);
  pager.cursor_down(static_cast<uint32_t>(document_text.size() / 160));
  for (auto _ : state) benchmark::DoNotOptimize(pager.render());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document_text.size()));
}

// The same over mixed text (corpus.hpp): multi-byte characters and escapes on every row,
// which the plain scans leave to the walk.
void BM_PagerRender_80Columns_Mixed(benchmark::State& state) {
  const std::string document_text = bench::mixed(static_cast<size_t>(state.range(0)));
  vexilo::Pager pager(vexilo::string(document_text), vexilo::Styles::bold, columns, 24);
  pager.cursor_down(static_cast<uint32_t>(document_text.size() / 160));
  for (auto _ : state) benchmark::DoNotOptimize(pager.render());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document_text.size()));
}

BENCHMARK(BM_Floor_Whole80)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_Block80)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextRender_Paragraph80x24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextRender_WholeBlock80)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFresh_WholeBlock80)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerRender_80Columns)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerRender_80Columns_Mixed)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
