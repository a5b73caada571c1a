// What the undo history costs: the memory it holds for 1,000 full-screen
// changes (every cell of the screen changed by each), counted by the history
// itself ("history_kib") and as the heap grew meanwhile ("heap_kib", from
// mallinfo2, where the allocator reports it), the time to record one such
// change, and the time to record one character of a typed run on a row.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <memory>

#include "core/Document.h"
#include "core/UndoHistory.h"

namespace tg {
namespace {

// The whole screen filled with `code`.
void Fill(Document& doc, std::uint8_t code) {
  for (int row = 1; row <= Document::kRows; ++row) {
    for (int col = 1; col <= Document::kCols; ++col) doc.Put(row, col, code);
  }
}

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

void BM_ThousandFullScreenChanges(benchmark::State& state) {
  std::size_t historyBytes = 0;
  std::size_t heapBytes = 0;
  for (auto _ : state) {
    Document doc;
    const std::size_t heapBefore = HeapInUse();
    auto history = std::make_unique<UndoHistory>();
    history->Reset(doc);
    for (std::size_t i = 0; i < UndoHistory::kMaxSteps; ++i) {
      Fill(doc, static_cast<std::uint8_t>(33 + i % 200));
      history->Record(doc, {1, 1}, {24, 80}, StepGrowth::kNone, false);
    }
    heapBytes = HeapInUse() - heapBefore;
    historyBytes = history->MemoryBytes();
    benchmark::DoNotOptimize(history->undoSteps());
  }
  state.counters["history_kib"] = static_cast<double>(historyBytes) / 1024;
  state.counters["heap_kib"] = static_cast<double>(heapBytes) / 1024;
}
BENCHMARK(BM_ThousandFullScreenChanges)->Unit(benchmark::kMillisecond);

// One full-screen change recorded with the history already full, so that
// the oldest step goes as the new one comes.
void BM_RecordFullScreenChange(benchmark::State& state) {
  Document doc;
  UndoHistory history;
  history.Reset(doc);
  std::uint8_t code = 33;
  for (auto _ : state) {
    Fill(doc, code);
    code = static_cast<std::uint8_t>(code == 232 ? 33 : code + 1);
    history.Record(doc, {1, 1}, {24, 80}, StepGrowth::kNone, false);
  }
}
BENCHMARK(BM_RecordFullScreenChange)->Unit(benchmark::kMicrosecond);

// One character typed: the run's step on its row grows by a cell.
void BM_RecordTypedCharacter(benchmark::State& state) {
  Document doc;
  UndoHistory history;
  history.Reset(doc);
  int col = 1;
  int row = 1;
  std::uint8_t code = 'a';
  for (auto _ : state) {
    doc.Put(row, col, code);
    history.Record(doc, {row, col}, {row, col + 1}, StepGrowth::kTypedRun, true);
    if (++col > Document::kCols) {
      col = 1;
      row = row % Document::kRows + 1;
      code = static_cast<std::uint8_t>(code == 'z' ? 'a' : code + 1);
    }
  }
}
BENCHMARK(BM_RecordTypedCharacter)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tg
