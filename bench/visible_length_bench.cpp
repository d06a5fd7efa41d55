// visible_length over large buffers, beside a memchr pass over the same bytes: the floor
// that any byte-by-byte measure is compared with.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "core/ansi.hpp"
#include "corpus.hpp"

namespace {

constexpr size_t ten_mb = 10u << 20;

const std::string& ascii() {
  static const std::string text = bench::prose(ten_mb);
  return text;
}

const std::string& mixed() {
  static const std::string text = bench::mixed(ten_mb);
  return text;
}

void measure(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(vexilo::visible_length(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// A byte that never occurs, so memchr reads the whole buffer.
void memchr_pass(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(text.data(), '\0', text.size()));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_VisibleLength_Ascii10MB(benchmark::State& state) { measure(state, ascii()); }
void BM_Memchr_Ascii10MB(benchmark::State& state) { memchr_pass(state, ascii()); }
void BM_VisibleLength_Mixed10MB(benchmark::State& state) { measure(state, mixed()); }
void BM_Memchr_Mixed10MB(benchmark::State& state) { memchr_pass(state, mixed()); }

BENCHMARK(BM_VisibleLength_Ascii10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memchr_Ascii10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisibleLength_Mixed10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memchr_Mixed10MB)->Unit(benchmark::kMillisecond);

}  // namespace
