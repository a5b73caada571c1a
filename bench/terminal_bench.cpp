// What the terminal costs: bytes sent for the common frames, decoding speed,
// and the time from start to the first complete frame.
//
// Byte counts are reported as counters ("bytes"), so runs can be compared
// across commits with --benchmark_format=json.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Editor.h"
#include "editor/Init.h"
#include "support/FakeConsole.h"
#include "terminal/KeyDecoder.h"
#include "terminal/Renderer.h"

namespace tg {
namespace {

// Runs the editor from start-up until it has used up `keys`.
void RunWith(Editor& editor, test::FakeConsole& console, const std::vector<KeyEvent>& keys) {
  console.Push(keys);
  try {
    RunEditor(editor);
  } catch (const test::FakeConsole::OutOfKeys&) {
  }
}

// An editor run from start-up to its first frame, and the renderer that drew it.
struct StartedEditor {
  StartedEditor() : editor(console, DisplayMode::kColor) {
    RunWith(editor, console, {});
    firstFrame = renderer.Render(console.display());
  }
  test::FakeConsole console;
  Editor editor;
  Renderer renderer{ColorMode::kColor};
  std::string firstFrame;
};

// Bytes of the frame that follows `keys`, typed on an editor that has already
// shown its first frame.
void FrameBytes(benchmark::State& state, std::vector<KeyEvent> keys) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    StartedEditor started;
    // Starting again from Init leaves the same screen, so the next frame
    // holds only what the keys changed.
    RunWith(started.editor, started.console, keys);
    const std::string frame = started.renderer.Render(started.console.display());
    bytes = frame.size();
    benchmark::DoNotOptimize(frame);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_TypedCharacterBytes(benchmark::State& state) {
  FrameBytes(state, {KeyEvent{'a', 0, 30, 0}});
}
BENCHMARK(BM_TypedCharacterBytes);

void BM_CursorMoveBytes(benchmark::State& state) {
  FrameBytes(state, {KeyEvent{0, 80, 80, 0}});  // Down
}
BENCHMARK(BM_CursorMoveBytes);

void BM_FullRedrawBytes(benchmark::State& state) {
  Display display;
  for (int row = 1; row <= Display::kTextRows; ++row) {
    for (int col = 1; col <= Display::kCols; ++col) {
      display.at(row, col).ch = static_cast<std::uint8_t>(176 + (row + col) % 48);
    }
  }
  Renderer renderer(ColorMode::kColor);
  std::size_t bytes = 0;
  for (auto _ : state) {
    renderer.Invalidate();
    const std::string frame = renderer.Render(display);
    bytes = frame.size();
    benchmark::DoNotOptimize(frame);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullRedrawBytes);

// A megabyte of mixed input: letters, UTF-8 glyphs, arrows with and without
// modifiers, function keys, kitty and rxvt forms.
std::string MixedInput() {
  const std::vector<std::string> pieces = {"hello",
                                           "\xc3\xa9",
                                           "\xe2\x96\x91",
                                           "\x1b[A",
                                           "\x1b[1;5H",
                                           "\x1bOP",
                                           "\x1b[15~",
                                           "\x1b[99;5u",
                                           "\x1b[7^",
                                           "\x1b"
                                           "c",
                                           "\r",
                                           "\x7f"};
  std::string input;
  for (std::size_t i = 0; input.size() < (1u << 20); ++i) input += pieces[i % pieces.size()];
  return input;
}

void BM_DecodeMegabyte(benchmark::State& state) {
  const std::string input = MixedInput();
  std::vector<KeyEvent> events;
  for (auto _ : state) {
    KeyDecoder decoder;
    events.clear();
    decoder.Feed(input, events);
    benchmark::DoNotOptimize(events.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["keys"] = static_cast<double>(events.size());
}
BENCHMARK(BM_DecodeMegabyte);

void BM_StartToFirstFrame(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    StartedEditor started;
    bytes = started.firstFrame.size();
    benchmark::DoNotOptimize(started.firstFrame);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StartToFirstFrame);

}  // namespace
}  // namespace tg
