/*
 * Measures the terminal and builds the notice painted in place of a display that does not fit.
 * SizeNoticeLines tries ever shorter forms of the message until one wraps into the width and
 * height. SizeNoticeHint adds the way out when a blank row and its own row also fit.
 * PaintSizeNotice centres the result into one output string.
 */
#include "terminal/TerminalSize.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "screenkit/Display.h"

namespace tg {

TerminalSize QueryTerminalSize(int fd) {
  winsize size{};
  // A zero width or height counts as unknown, like a failed ioctl, and gives the default size.
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return TerminalSize{};
  }
  return TerminalSize{.cols = size.ws_col, .rows = size.ws_row};
}

bool HoldsDisplay(TerminalSize size) {
  return size.cols >= Display::kCols && size.rows >= Display::kRows;
}

namespace {

// `phrases` filled greedily into lines of at most `width` characters, one
// blank between phrases; nothing if a phrase is wider than that.
std::optional<std::vector<std::string>> Wrap(const std::vector<std::string>& phrases, int width) {
  std::vector<std::string> lines;
  // A negative width clamps to 0, so any non-empty phrase fails.
  const auto limit = static_cast<std::size_t>(std::max(width, 0));
  for (const std::string& phrase : phrases) {
    if (phrase.size() > limit) return std::nullopt;
    // Greedy: with a width of 5, the phrases "ab" and "cd" join as "ab cd" (2 + 1 + 2 = 5), while
    // a width of 4 puts them on two lines.
    if (!lines.empty() && lines.back().size() + 1 + phrase.size() <= limit) {
      lines.back() += ' ' + phrase;
    } else {
      lines.push_back(phrase);
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> SizeNoticeLines(TerminalSize size) {
  const std::string needed =
      std::to_string(Display::kCols) + " x " + std::to_string(Display::kRows);
  const std::string now =
      "(now " + std::to_string(size.cols) + " x " + std::to_string(size.rows) + ").";
  // Ever shorter forms; a phrase never breaks across lines.
  const std::vector<std::vector<std::string>> forms = {
      {"Tessellographer", "needs", "a", "terminal", "of", "at", "least", needed, now},
      {"Tessellographer", "needs", "at", "least", needed, now},
      {"Needs", "at", "least", needed, now},
      {"Needs", needed, now},
      {"Needs", needed + "."},
      {needed},
      {std::to_string(Display::kCols) + "x" + std::to_string(Display::kRows)},
  };
  // Forms are tried longest first, and the first that fits both width and rows wins; if even the
  // bare size does not fit, the result is empty.
  for (const auto& form : forms) {
    auto lines = Wrap(form, size.cols);
    if (lines && static_cast<int>(lines->size()) <= size.rows) return *lines;
  }
  return {};
}

std::string SizeNoticeHint(TerminalSize size, std::size_t messageLines) {
  // Needs a blank row and a hint row below the message, so a 3-line message needs at least 5 rows.
  if (static_cast<std::size_t>(std::max(size.rows, 0)) < messageLines + 2) return {};
  for (const char* hint : {"Esc then 0 ends the program; unsaved work goes to a rescue file.",
                           "Esc then 0 ends the program.", "Esc 0 ends it."}) {
    if (std::string_view(hint).size() <= static_cast<std::size_t>(std::max(size.cols, 0))) {
      return hint;
    }
  }
  return {};
}

std::string PaintSizeNotice(TerminalSize size) {
  std::vector<std::string> lines = SizeNoticeLines(size);
  if (const std::string hint = SizeNoticeHint(size, lines.size()); !hint.empty()) {
    lines.push_back("");
    lines.push_back(hint);
  }
  std::string out = "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  const int top = (size.rows - static_cast<int>(lines.size())) / 2 + 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The screen is already cleared, so the blank separator needs no output.
    if (lines[i].empty()) continue;
    const int col = (size.cols - static_cast<int>(lines[i].size())) / 2 + 1;
    out += "\x1b[" + std::to_string(top + static_cast<int>(i)) + ";" + std::to_string(col) + "H";
    out += lines[i];
  }
  return out;
}

}  // namespace tg
