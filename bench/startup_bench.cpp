// Start-up against vim, side by side in one run: each program is started on a
// pseudo-terminal of 80 x 25 whose far side is a terminal emulator (libvterm)
// that answers the programs' questions as a terminal would (the editor's
// cursor position report, vim's device attributes). Measured from the
// moment before exec:
//   first byte   the first output on the terminal
//   first frame  the first complete picture of the program's screen: for
//                the editor the first frame of its display, every cell painted
//                in its colours (the title window then opens on it, step by
//                step, as it is meant to); for vim the screen it then kept
//                until it had been quiet for a while (its empty buffer and
//                the introduction)
// The rounds alternate which program goes first, and the figures are
// medians. A second benchmark lists the shared objects the running editor
// maps (its executable aside), and counts them.
//
// The editor is the one built here, or $TG_EDITOR; vim is Debian's `vim`
// package, started with an empty HOME (so as it comes, with the system's
// vimrc). Without vim only the editor is measured.
//
// Goal: at most 8 shared objects, and a first byte in at most 0.75 x vim's
// time.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "vterm/VTermTerminal.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr int kRounds = 21;
// A program quiet for this long has drawn what it starts with.
constexpr auto kQuiet = std::chrono::milliseconds(400);
constexpr auto kGiveUp = std::chrono::seconds(10);

struct Chunk {
  Clock::time_point at;
  std::string bytes;
};

struct Start {
  bool ok = false;
  std::string error;
  double firstByteMs = 0;
  double frameMs = 0;
  std::vector<std::string> objects;  // when asked for
};

std::string Editor() {
  const char* chosen = std::getenv("TG_EDITOR");
  return chosen != nullptr && chosen[0] != '\0' ? chosen : TG_PROGRAM;
}

std::string Vim() {
  for (const char* path : {"/usr/bin/vim.basic", "/usr/bin/vim"}) {
    if (access(path, X_OK) == 0) return path;
  }
  return {};
}

// An empty home folder for both programs, made once and removed at the end.
const char* EmptyHome() {
  struct Folder {
    std::string path = "/tmp/tg_startup_home.XXXXXX";
    Folder() {
      if (mkdtemp(path.data()) == nullptr) path = "/nonexistent";
    }
    ~Folder() { rmdir(path.c_str()); }
  };
  static const Folder folder;
  return folder.path.c_str();
}

// The shared objects mapped by process `pid`: every mapped file whose name
// says it is one, and the kernel's vDSO.
std::vector<std::string> MappedObjects(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> objects;
  for (std::string line; std::getline(maps, line);) {
    const std::size_t slash = line.find_first_of("/[");
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    const std::string name = path.substr(path.rfind('/') + 1);
    if (path == "[vdso]" || name.find(".so") != std::string::npos) objects.insert(path);
  }
  return {objects.begin(), objects.end()};
}

// The screen's cells, without the cursor.
std::string Cells(const VTermTerminal& term) {
  std::string all = term.Snapshot();
  return all.substr(0, all.rfind("cursor "));
}

// Whether `term` shows a frame of the editor's display: no cell left in the
// terminal's own colours.
bool EditorFramed(const VTermTerminal& term) {
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (term.At(row, col).bg == -1) return false;
    }
  }
  return true;
}

enum class Frame { kEditorDisplay, kKeptScreen };

Start Run(const std::string& program, Frame frame, bool listObjects) {
  Start start;
  int stamp[2];
  if (pipe2(stamp, O_CLOEXEC) != 0) {
    start.error = "no pipe";
    return start;
  }
  const char* home = EmptyHome();
  int master = -1;
  winsize size{25, 80, 0, 0};
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    start.error = "forkpty failed";
    return start;
  }
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("NO_COLOR");
    setenv("HOME", home, 1);
    if (chdir(home) != 0) _exit(126);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // steady_clock's clock on Linux
    if (write(stamp[1], &now, sizeof now) != sizeof now) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(stamp[1]);
  timespec execAt{};
  const bool stamped = read(stamp[0], &execAt, sizeof execAt) == sizeof execAt;
  close(stamp[0]);
  const Clock::time_point t0{std::chrono::seconds(execAt.tv_sec) +
                             std::chrono::nanoseconds(execAt.tv_nsec)};

  // The terminal's side: take the output, answer at once.
  VTermTerminal term;
  std::vector<Chunk> chunks;
  const Clock::time_point end = Clock::now() + kGiveUp;
  for (;;) {
    const Clock::time_point now = Clock::now();
    if (now >= end) break;
    const auto wait = chunks.empty() ? end - now : chunks.back().at + kQuiet - now;
    if (wait <= Clock::duration::zero()) break;
    pollfd out{master, POLLIN, 0};
    if (poll(&out, 1,
             static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count())) <= 0) {
      continue;
    }
    char buffer[65536];
    const ssize_t n = read(master, buffer, sizeof buffer);
    const Clock::time_point at = Clock::now();
    if (n <= 0) break;
    chunks.push_back({at, std::string(buffer, static_cast<std::size_t>(n))});
    term.Feed(chunks.back().bytes);
    const std::string answers = term.TakeAnswers();
    if (!answers.empty() && write(master, answers.data(), answers.size()) < 0) break;
  }
  if (listObjects) start.objects = MappedObjects(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);

  if (!stamped || chunks.empty()) {
    start.error = program + " wrote nothing";
    return start;
  }
  const std::string kept = Cells(term);
  VTermTerminal replay;
  std::optional<Clock::time_point> frameAt;
  for (const Chunk& chunk : chunks) {
    replay.Feed(chunk.bytes);
    if (frame == Frame::kEditorDisplay ? EditorFramed(replay) : Cells(replay) == kept) {
      frameAt = chunk.at;
      break;
    }
  }
  if (!frameAt) {
    start.error = program + " showed no complete frame";
    return start;
  }
  start.ok = true;
  start.firstByteMs = Ms(chunks.front().at - t0).count();
  start.frameMs = Ms(*frameAt - t0).count();
  return start;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void BM_StartupAgainstVim(benchmark::State& state) {
  const std::string editor = Editor();
  const std::string vim = Vim();
  std::vector<double> editorByte, editorFrame, vimByte, vimFrame;
  int round = 0;
  for (auto _ : state) {
    // Alternate the order, so that neither always finds the caches warmer.
    for (int turn = 0; turn < 2; ++turn) {
      const bool editorTurn = (turn == 0) == (round % 2 == 0);
      if (!editorTurn && vim.empty()) continue;
      const Start start = Run(editorTurn ? editor : vim,
                              editorTurn ? Frame::kEditorDisplay : Frame::kKeptScreen, false);
      if (!start.ok) {
        state.SkipWithError(start.error.c_str());
        return;
      }
      (editorTurn ? editorByte : vimByte).push_back(start.firstByteMs);
      (editorTurn ? editorFrame : vimFrame).push_back(start.frameMs);
      if (editorTurn) state.SetIterationTime(start.firstByteMs / 1000);
    }
    ++round;
  }
  state.counters["editor_first_byte_ms"] = Median(editorByte);
  state.counters["editor_frame_ms"] = Median(editorFrame);
  if (vim.empty()) {
    state.SetLabel("vim is not installed (Debian package vim): the editor alone");
    return;
  }
  state.counters["vim_first_byte_ms"] = Median(vimByte);
  state.counters["vim_frame_ms"] = Median(vimFrame);
  state.counters["first_byte_vs_vim"] = Median(editorByte) / Median(vimByte);
  state.counters["frame_vs_vim"] = Median(editorFrame) / Median(vimFrame);
  state.SetLabel(Median(editorByte) <= 0.75 * Median(vimByte) ? "first byte: goal met"
                                                              : "first byte: goal missed");
}
BENCHMARK(BM_StartupAgainstVim)
    ->Iterations(kRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_EditorSharedObjects(benchmark::State& state) {
  Start start;
  for (auto _ : state) start = Run(Editor(), Frame::kEditorDisplay, true);
  if (!start.ok) {
    state.SkipWithError(start.error.c_str());
    return;
  }
  std::string names;
  for (const std::string& path : start.objects) {
    names += (names.empty() ? "" : " ") + path.substr(path.rfind('/') + 1);
  }
  state.counters["shared_objects"] = static_cast<double>(start.objects.size());
  state.SetLabel((start.objects.size() <= 8 ? "goal met: " : "goal missed: ") + names);
}
BENCHMARK(BM_EditorSharedObjects)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
