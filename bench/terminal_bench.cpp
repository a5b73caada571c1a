// What the terminal costs: bytes sent for the common frames (checked on a
// terminal emulator, which must show exactly the display), decoding speed,
// the time from start to the first complete frame, and the time and peak
// memory of a 20 MB paste into the real console on a pseudo-terminal.
//
// Byte counts are reported as counters ("bytes"), so runs can be compared
// across commits with --benchmark_format=json.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/Editor.h"
#include "editor/Init.h"
#include "support/FakeConsole.h"
#include "terminal/KeyDecoder.h"
#include "terminal/Renderer.h"
#include "terminal/TerminalConsole.h"
#include "vterm/DisplayDifferences.h"
#include "vterm/VTermTerminal.h"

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

// Bytes of the frame that follows the last of `keys`, typed on an editor
// that has shown a frame after each key before it, with some text on screen.
// Every frame goes to a terminal emulator, which must then show the display.
// True when the terminal shows the display; otherwise the benchmark is
// skipped with what differs, since its byte counts would prove nothing.
bool TerminalShowsDisplay(benchmark::State& state, const VTermTerminal& term,
                          const Display& display, DisplayMode mode) {
  const std::string wrong = DisplayDifferences(term, display, mode);
  if (!wrong.empty()) state.SkipWithError(("the terminal shows something else:" + wrong).c_str());
  return wrong.empty();
}

void FrameBytes(benchmark::State& state, const std::vector<KeyEvent>& keys,
                DisplayMode mode = DisplayMode::kColor) {
  const std::vector<KeyEvent> text = {KeyEvent{'t', 0, 20, 0}, KeyEvent{'e', 0, 18, 0},
                                      KeyEvent{'x', 0, 45, 0}, KeyEvent{'t', 0, 20, 0}};
  std::size_t bytes = 0;
  for (auto _ : state) {
    test::FakeConsole console;
    Editor editor(console, DisplayMode::kColor);
    Renderer renderer(mode);
    VTermTerminal term;
    RunWith(editor, console, text);
    std::vector<KeyEvent> typed = text;
    term.Feed(renderer.Render(console.display()));
    for (const KeyEvent& key : keys) {
      // Starting again from Init with the keys so far leaves the same
      // screen, so each frame holds only what the new key changed.
      typed.push_back(key);
      RunWith(editor, console, typed);
      const std::string frame = renderer.Render(console.display());
      term.Feed(frame);
      bytes = frame.size();
    }
    if (!TerminalShowsDisplay(state, term, console.display(), mode)) return;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// What the colours cost: the same frames with the terminal's 16 colours, the
// VGA's colours in 24-bit SGR (COLORTERM=truecolor) and plain and reverse
// video (the M mode): a typed character in the document (below), a full
// repaint of the document with its label line, and one of the main help
// page, yellow on blue over the document, the screen with the most colour
// changes.
void BM_TypedCharacterBytesIn(benchmark::State& state, DisplayMode mode) {
  FrameBytes(state, {KeyEvent{'a', 0, 30, 0}}, mode);
}
BENCHMARK_CAPTURE(BM_TypedCharacterBytesIn, color, DisplayMode::kColor);
BENCHMARK_CAPTURE(BM_TypedCharacterBytesIn, truecolor, DisplayMode::kTrueColor);
BENCHMARK_CAPTURE(BM_TypedCharacterBytesIn, mono, DisplayMode::kMono);

// A full repaint (F7, a resize) of the document with its label line, and
// the character typed after it, which needs the document's pen again: the
// label line, painted last, has changed it. Counters "repaint" and "typed".
void BM_RepaintBytesIn(benchmark::State& state, DisplayMode mode) {
  const std::vector<KeyEvent> text = {KeyEvent{'t', 0, 20, 0}, KeyEvent{'e', 0, 18, 0}};
  std::size_t repaint = 0;
  std::size_t typed = 0;
  for (auto _ : state) {
    test::FakeConsole console;
    Editor editor(console, DisplayMode::kColor);
    Renderer renderer(mode);
    VTermTerminal term;
    RunWith(editor, console, text);
    term.Feed(renderer.Render(console.display()));
    renderer.Invalidate();
    const std::string full = renderer.Render(console.display());
    term.Feed(full);
    std::vector<KeyEvent> more = text;
    more.push_back(KeyEvent{'a', 0, 30, 0});
    RunWith(editor, console, more);
    const std::string next = renderer.Render(console.display());
    term.Feed(next);
    repaint = full.size();
    typed = next.size();
    if (!TerminalShowsDisplay(state, term, console.display(), mode)) return;
  }
  state.counters["repaint"] = static_cast<double>(repaint);
  state.counters["typed"] = static_cast<double>(typed);
}
BENCHMARK_CAPTURE(BM_RepaintBytesIn, color, DisplayMode::kColor);
BENCHMARK_CAPTURE(BM_RepaintBytesIn, truecolor, DisplayMode::kTrueColor);
BENCHMARK_CAPTURE(BM_RepaintBytesIn, mono, DisplayMode::kMono);

void BM_HelpRepaintBytesIn(benchmark::State& state, DisplayMode mode) {
  test::FakeConsole console;
  Editor editor(console, DisplayMode::kColor);
  RunWith(editor, console, {KeyEvent{0, 59, 59, 0}});  // F1: the first help page
  Renderer renderer(mode);
  std::size_t bytes = 0;
  for (auto _ : state) {
    renderer.Invalidate();
    const std::string frame = renderer.Render(console.display());
    bytes = frame.size();
    benchmark::DoNotOptimize(frame);
  }
  VTermTerminal term;
  term.Feed(renderer.Render(console.display()));
  renderer.Invalidate();
  term.Feed(renderer.Render(console.display()));
  TerminalShowsDisplay(state, term, console.display(), mode);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_HelpRepaintBytesIn, color, DisplayMode::kColor);
BENCHMARK_CAPTURE(BM_HelpRepaintBytesIn, truecolor, DisplayMode::kTrueColor);
BENCHMARK_CAPTURE(BM_HelpRepaintBytesIn, mono, DisplayMode::kMono);

const KeyEvent kUp{0, 72, 72, 0}, kDown{0, 80, 80, 0}, kLeft{0, 75, 75, 0}, kRight{0, 77, 77, 0};

void BM_TypedCharacterBytes(benchmark::State& state) {
  FrameBytes(state, {KeyEvent{'a', 0, 30, 0}});
}
BENCHMARK(BM_TypedCharacterBytes);

void BM_CursorMoveBytes(benchmark::State& state) {
  FrameBytes(state, {kDown});
}
BENCHMARK(BM_CursorMoveBytes);

void BM_CursorUpBytes(benchmark::State& state) {
  FrameBytes(state, {kDown, kUp});
}
BENCHMARK(BM_CursorUpBytes);

void BM_CursorLeftBytes(benchmark::State& state) {
  FrameBytes(state, {kLeft});
}
BENCHMARK(BM_CursorLeftBytes);

void BM_CursorRightBytes(benchmark::State& state) {
  FrameBytes(state, {kLeft, kLeft, kRight});
}
BENCHMARK(BM_CursorRightBytes);

void BM_FullRedrawBytes(benchmark::State& state) {
  Display display;
  for (int row = 1; row <= Display::kTextRows; ++row) {
    for (int col = 1; col <= Display::kCols; ++col) {
      display.at(row, col).ch = static_cast<std::uint8_t>(176 + (row + col) % 48);
    }
  }
  Renderer renderer(DisplayMode::kColor);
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
    test::FakeConsole console;
    Editor editor(console, DisplayMode::kColor);
    Renderer renderer(DisplayMode::kColor);
    RunWith(editor, console, {});
    const std::string frame = renderer.Render(console.display());
    bytes = frame.size();
    benchmark::DoNotOptimize(frame);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StartToFirstFrame);

// A 20 MB paste into the editor on the real console, on a pseudo-terminal:
// the time until it has all been typed and the editor has ended, and the
// editor's peak memory (resident set). The input is bounded, so the memory
// does not grow with the paste.
void BM_Paste20MB(benchmark::State& state) {
  constexpr std::size_t kPaste = 20u << 20;
  long peakKb = 0;
  for (auto _ : state) {
    int master = -1;
    winsize size{25, 80, 0, 0};
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
      TerminalConsole console(DisplayMode::kColor);
      Editor editor(console, DisplayMode::kColor);
      _exit(RunEditor(editor));
    }
    // The terminal's side: answer the start-up question, take the output.
    std::atomic<bool> done{false};
    std::thread reader([&] {
      std::string seen;
      char buffer[65536];
      bool answered = false;
      while (!done) {
        pollfd out{master, POLLIN, 0};
        if (poll(&out, 1, 50) <= 0) continue;
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        if (!answered) {
          seen.append(buffer, static_cast<std::size_t>(n));
          if (seen.find("\x1b[6n") != std::string::npos) {
            constexpr std::string_view kAnswer = "\x1b[2;2R";  // one column on: UTF-8
            answered = write(master, kAnswer.data(), kAnswer.size()) > 0;
          }
        }
      }
    });
    // Made after the fork, so that the editor's process holds none of it.
    std::string keys(kPaste, ' ');
    for (std::size_t i = 0; i < kPaste; ++i) keys[i] = static_cast<char>('a' + i % 26);
    keys += "\x1b[21~y\r";  // F10, and yes
    for (std::string_view rest = keys; !rest.empty();) {
      const ssize_t n = write(master, rest.data(), std::min<std::size_t>(rest.size(), 65536));
      if (n <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    done = true;
    reader.join();
    close(master);
    peakKb = usage.ru_maxrss;
  }
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024;
  state.counters["MB_per_s"] =
      benchmark::Counter(static_cast<double>(kPaste) / (1 << 20), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Paste20MB)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tg
