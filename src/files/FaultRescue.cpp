/*
 * Saves the document from inside a fatal-signal handler using only storage set aside in advance.
 * The constructor finds the rescue places and then publishes the editor in g_editor. Run reads
 * both back and formats the rows into the static g_bytes buffer. It tries the current directory,
 * the state directory and then its own directory under the temporary one, stopping at the first
 * that takes the file. Messages are built in fixed Message buffers and written straight to
 * standard error with write.
 */
#include "files/FaultRescue.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string_view>

#include "core/Editor.h"
#include "core/UnsavedChanges.h"
#include "files/RescuePlaces.h"
#include "files/ScreenFile.h"

namespace tg {
namespace {

// What the handler reads: set up before, never changed while it may run.
std::atomic<const Editor*> g_editor{nullptr};
RescuePlaces g_places;
// Static, so that the handler writes the file from memory reserved before any fault.
char g_bytes[kSavedScreenFileBytes];

// A line for standard error, built without allocating.
class Message {
 public:
  Message& Add(std::string_view text) {
    // Text beyond the space left is dropped, keeping one byte free for the newline that Say
    // appends.
    const std::size_t n = std::min(text.size(), sizeof text_ - 1 - length_);
    for (std::size_t i = 0; i < n; ++i) text_[length_ + i] = text[i];
    length_ += n;
    return *this;
  }
  std::string_view view() const { return {text_, length_}; }
  void Say() {
    text_[length_++] = '\n';
    for (std::size_t at = 0; at < length_;) {
      const ssize_t n = ::write(STDERR_FILENO, text_ + at, length_ - at);
      // An interrupted write is retried. Any other failure, or a write of zero bytes, gives up
      // quietly, since there is nowhere else to report it.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      at += static_cast<std::size_t>(n);
    }
  }

 private:
  char text_[3 * PATH_MAX];
  std::size_t length_ = 0;
};

// The screen file of the document, as FormatScreenFile writes it.
std::string_view FormatInPlace(const Document& doc) {
  std::size_t at = 0;
  for (int row = 1; row <= Document::kRows; ++row) {
    for (const char c : doc.Row(row)) g_bytes[at++] = c;
    g_bytes[at++] = '\r';
    g_bytes[at++] = '\n';
  }
  return {g_bytes, at};
}

// 0 or the error; a short write that reports none counts as a full disk.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Writes `bytes` under the first free rescue name in `dir`: 0 with the
// path in `path`, or the error. A file not wholly written is removed.
int WriteIn(std::string_view dir, std::string_view bytes, FixedPath& path) {
  for (int number = 0; number < kRescueNames; ++number) {
    path = RescuePath(dir, number);
    if (!path.fits()) return ENAMETOOLONG;
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    // O_EXCL makes a taken name fail with EEXIST, which moves on to the next number so no earlier
    // rescue is overwritten. When all kRescueNames numbers are taken, the result is EEXIST.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return errno;
    int error = WriteAll(fd, bytes);
    // A close error counts only when the writing succeeded and the close was not interrupted.
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) ::unlink(path.c_str());
    return error;
  }
  return EEXIST;
}

}  // namespace

void FaultRescue::Run() noexcept {
  const Editor* ed = g_editor.load();
  if (ed == nullptr || !HasUnsavedChanges(*ed)) return;
  const std::string_view bytes = FormatInPlace(ed->doc);
  FixedPath path;
  Message failures;
  // Each success path returns through this, so exactly one line is written whichever place took
  // the file.
  const auto saved = [&path] {
    Message().Add("tessellographer: the unsaved screen was saved as ").Add(path.view()).Say();
  };
  const auto failed = [&failures](std::string_view dir, int error) {
    failures.Add("; ").Add(dir).Add(": ").Add(ErrorText(error));
  };

  int error = WriteIn(g_places.current, bytes, path);
  if (error == 0) return saved();
  failed(g_places.current, error);
  if (!g_places.state.empty()) {
    error = MakeDirectories(g_places.state.c_str());
    if (error == 0) error = WriteIn(g_places.state, bytes, path);
    if (error == 0) return saved();
    failed(g_places.state, error);
  }
  FixedPath own;
  error = MakeOwnDirectory(g_places.temporary, own);
  if (error == 0) error = WriteIn(own.view(), bytes, path);
  if (error == 0) return saved();
  failed(g_places.temporary, error);
  Message()
      .Add("tessellographer: the unsaved screen could not be saved:")
      .Add(failures.view().substr(1))
      .Say();
}

FaultRescue::FaultRescue(const Editor& ed) {
  // Only one rescue may be published, since the handler reads a single global.
  if (g_editor.load() != nullptr) throw std::logic_error("a fault rescue exists already");
  g_places = FindRescuePlaces();
  // g_places is filled before g_editor is stored, so a handler that sees the editor also sees the
  // places.
  g_editor = &ed;
}

FaultRescue::~FaultRescue() {
  // From here on, Run finds no editor and does nothing.
  g_editor = nullptr;
}

}  // namespace tg
