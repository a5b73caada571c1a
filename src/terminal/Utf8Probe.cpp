#include "terminal/Utf8Probe.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "terminal/CursorReport.h"
#include "terminal/TerminalSize.h"
#include "terminal/WriteToTerminal.h"

namespace tg {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kProbeRow = 2;  // not row 1: ESC [ 1 ; 2 R is also Shift+F3
constexpr std::string_view kProbe =
    "\x1b[?25l"  // cursor hidden
    "\x1b[2H"    // row 2, column 1
    "\x1b[8m"    // concealed
    "\xc3\xa9"   // e acute: two bytes, each a printable character in Latin-1
    "\x1b[6n"    // where is the cursor now?
    "\x1b[0m"    // default rendition
    "\x1b[2K";   // the row blank again

// Reads what has arrived within `until`; empty once the time is up or the
// terminal is gone.
std::string ReadSome(int fd, Clock::time_point until) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return {};
    pollfd input{fd, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(std::min<decltype(left)>(left, 1000)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) continue;
    if (ready < 0 || (input.revents & POLLIN) == 0) return {};
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return {};
    return std::string(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

Utf8Answer ProbeUtf8(int inFd, int outFd, std::chrono::milliseconds patience) {
  Utf8Answer answer;
  if (!WriteToTerminal(outFd, kProbe)) return answer;
  const int row = std::min(kProbeRow, QueryTerminalSize(outFd).rows);

  const Clock::time_point until = Clock::now() + patience;
  CursorReportParser parser;
  std::vector<CursorReportParser::Report> reports;
  for (std::string bytes = ReadSome(inFd, until); !bytes.empty(); bytes = ReadSome(inFd, until)) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      reports.clear();
      parser.Feed(std::string_view(bytes).substr(i, 1), reports, answer.typed);
      if (reports.empty()) continue;
      if (reports.front().row != row) {  // not ours: a key that looks like one (Ctrl+F3)
        answer.typed += CursorReportParser::Encode(reports.front());
        continue;
      }
      answer.decodesUtf8 = reports.front().col <= 2;
      answer.typed.append(bytes, i + 1);
      parser.Flush(answer.typed);
      return answer;
    }
  }
  parser.Flush(answer.typed);
  return answer;
}

}  // namespace tg
