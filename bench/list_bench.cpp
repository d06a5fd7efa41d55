// Rendering a list or a table draws only the rows in view: a million items must cost what a
// thousand do.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/strings.hpp"
#include "core/style.hpp"
#include "widgets/list.hpp"
#include "widgets/table.hpp"

namespace {

std::vector<std::string> items(int64_t count) {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) out.push_back("item number " + std::to_string(i));
  return out;
}

// Arguments: the number of items. The cursor sits in the middle, the window 20 rows high.
void BM_ListRender_20Rows(benchmark::State& state) {
  vexilo::List list(vexilo::strings(items(state.range(0))), vexilo::Styles::bold,
                    vexilo::Styles::none);
  list.width(40).height(20);
  list.cursor_down(static_cast<uint32_t>(state.range(0) / 2));
  for (auto _ : state) benchmark::DoNotOptimize(list.render());
}

void BM_TableRender_20Rows(benchmark::State& state) {
  const std::vector<std::string> names = items(state.range(0));
  std::vector<vexilo::strings> rows;
  rows.reserve(names.size());
  for (const std::string& name : names) rows.push_back(vexilo::strings{name, "42", "yes"});
  vexilo::Table::TableStyle style;
  style.table_height = 24;  // the outline and header take 4 rows, 20 are left for the body
  vexilo::Table table(vexilo::strings{"name", "size", "kept"}, rows, style);
  table.column_width(0, 20).column_width(1, 6).column_width(2, 4);
  table.cursor_down(static_cast<uint32_t>(state.range(0) / 2));
  for (auto _ : state) benchmark::DoNotOptimize(table.render());
}

BENCHMARK(BM_ListRender_20Rows)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableRender_20Rows)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
