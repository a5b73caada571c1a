// What screen files cost: saving a screen (formatting it, and writing it
// safely with its flush to the disk), loading one, and loading 100 MB files
// that are read only as far as the 24 rows need: one of many short lines and
// one that is a single line without end. Each reports the peak memory of
// the process so far ("peak_rss_kib", from getrusage).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Document.h"
#include "files/ReadScreenFile.h"
#include "files/SafeWrite.h"
#include "files/ScreenFile.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHundredMegabytes = 100u << 20;

// A directory for the files of this run, removed at exit. Kept on the heap
// so that it outlives every static destructor that runs before the removal.
const fs::path& WorkDir() {
  static const fs::path* const dir = [] {
    std::string pattern = (fs::temp_directory_path() / "tg-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return new fs::path(pattern);
  }();
  static const bool removeAtExit = [] {
    return std::atexit([] {
             std::error_code ignored;
             fs::remove_all(*dir, ignored);
           }) == 0;
  }();
  (void)removeAtExit;
  return *dir;
}

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}

Document Sample() {
  Document doc;
  for (int row = 1; row <= Document::kRows; ++row) {
    std::string text;
    for (int col = 1; col <= Document::kCols; ++col) {
      text.push_back(static_cast<char>(32 + (row * 7 + col) % 200));
    }
    doc.SetRow(row, text);
  }
  return doc;
}

// A file of `size` bytes made of `unit` repeated, written once per run.
std::string BigFile(const char* name, const std::string& unit, std::size_t size) {
  const fs::path path = WorkDir() / name;
  if (!fs::exists(path)) {
    std::string block;
    while (block.size() < (1u << 20)) block += unit;
    block.resize(1u << 20);
    std::ofstream out(path, std::ios::binary);
    for (std::size_t written = 0; written < size; written += block.size()) out << block;
  }
  return path.string();
}

void BM_FormatScreenFile(benchmark::State& state) {
  const Document doc = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(FormatScreenFile(doc));
  ReportPeakMemory(state);
}
BENCHMARK(BM_FormatScreenFile);

void BM_SaveScreen(benchmark::State& state) {
  const Document doc = Sample();
  const std::string path = (WorkDir() / "save.scr").string();
  for (auto _ : state) {
    if (!WriteFileSafely(path, FormatScreenFile(doc)).empty()) state.SkipWithError("write failed");
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_SaveScreen)->Unit(benchmark::kMicrosecond);

void BM_LoadScreen(benchmark::State& state) {
  const std::string path = (WorkDir() / "load.scr").string();
  std::ofstream(path, std::ios::binary) << FormatScreenFile(Sample());
  for (auto _ : state) benchmark::DoNotOptimize(ReadScreenFile(path));
  ReportPeakMemory(state);
}
BENCHMARK(BM_LoadScreen)->Unit(benchmark::kMicrosecond);

void BM_Load100MegabytesOfLines(benchmark::State& state) {
  const std::string path = BigFile("lines.txt", "a line of a big text file\r\n", kHundredMegabytes);
  for (auto _ : state) benchmark::DoNotOptimize(ReadScreenFile(path));
  ReportPeakMemory(state);
}
BENCHMARK(BM_Load100MegabytesOfLines)->Unit(benchmark::kMicrosecond);

void BM_Load100MegabytesOneLine(benchmark::State& state) {
  const std::string path = BigFile("oneline.txt", "no line end here, ", kHundredMegabytes);
  for (auto _ : state) benchmark::DoNotOptimize(ReadScreenFile(path));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kHundredMegabytes));
  ReportPeakMemory(state);
}
BENCHMARK(BM_Load100MegabytesOneLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tg
