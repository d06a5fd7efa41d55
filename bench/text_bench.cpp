// Laying texts out: a paragraph in a screen-sized Text, and whole documents in a Pager,
// which wraps all of its text on every render, so its cost must grow linearly.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/string.hpp"
#include "core/style.hpp"
#include "corpus.hpp"
#include "widgets/pager.hpp"
#include "widgets/text.hpp"

namespace {

void BM_TextRender_Paragraph80x24(benchmark::State& state) {
  vexilo::Text text(vexilo::string(bench::prose(1500)), vexilo::Styles::bold, 80, 24);
  for (auto _ : state) benchmark::DoNotOptimize(text.render());
}

// Arguments: text size in bytes. The window sits in the middle of the text.
void BM_PagerRender_80Columns(benchmark::State& state) {
  const std::string document = bench::prose(static_cast<size_t>(state.range(0)));
  vexilo::Pager pager(vexilo::string(document), vexilo::Styles::bold, 80, 24);
  pager.cursor_down(static_cast<uint32_t>(document.size() / 160));
  for (auto _ : state) benchmark::DoNotOptimize(pager.render());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document.size()));
}

BENCHMARK(BM_TextRender_Paragraph80x24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PagerRender_80Columns)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
