// The pages that show a whole text through a Pager wrap all of it for every frame, so a key
// costs time linear in the text: from a key to the frame complete in an 80x24 pty (pty.hpp).

#include <benchmark/benchmark.h>

#include <string>

#include "core/string.hpp"
#include "corpus.hpp"
#include "pages/info_page.hpp"
#include "pages/text_editor.hpp"
#include "pty.hpp"

namespace {

// Arguments: text size in bytes. The hint line is written last in a frame.
void BM_InfoPageKeyToFrame(benchmark::State& state) {
  const auto bytes = static_cast<size_t>(state.range(0));
  const auto show = [bytes] {
    vexilo::InfoPage page(vexilo::string("Document"), vexilo::string(bench::prose(bytes)));
    page.show();
  };
  bench::key_to_frame(state, show, "fast navigate");
}

void BM_TextEditorKeyToFrame(benchmark::State& state) {
  const auto bytes = static_cast<size_t>(state.range(0));
  const auto show = [bytes] {
    vexilo::TextEditor page(vexilo::string("Notes"), vexilo::string(bench::prose(bytes)));
    page.show();
  };
  bench::key_to_frame(state, show, "reposition");
}

BENCHMARK(BM_InfoPageKeyToFrame)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextEditorKeyToFrame)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
