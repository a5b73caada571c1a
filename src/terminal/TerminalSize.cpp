#include "terminal/TerminalSize.h"

#include <sys/ioctl.h>

#include <algorithm>

#include "screenkit/Display.h"

namespace tg {

TerminalSize QueryTerminalSize(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return TerminalSize{};
  }
  return TerminalSize{.cols = size.ws_col, .rows = size.ws_row};
}

bool HoldsDisplay(TerminalSize size) {
  return size.cols >= Display::kCols && size.rows >= Display::kRows;
}

std::vector<std::string> WrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  if (width < 1) return lines;
  const auto limit = static_cast<std::size_t>(width);
  std::string line;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    if (!line.empty() && line.size() + 1 + word.size() <= limit) {
      line += ' ';
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    while (word.size() > limit) {
      lines.emplace_back(word.substr(0, limit));
      word.remove_prefix(limit);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string PaintSizeNotice(TerminalSize size) {
  const std::string message = "Tessellographer needs a terminal of at least " +
                              std::to_string(Display::kCols) + " x " +
                              std::to_string(Display::kRows) + " (now " +
                              std::to_string(size.cols) + " x " + std::to_string(size.rows) + ").";
  std::vector<std::string> lines = WrapWords(message, size.cols);
  lines.resize(std::min(lines.size(), static_cast<std::size_t>(std::max(size.rows, 0))));

  std::string out = "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  const int top = (size.rows - static_cast<int>(lines.size())) / 2 + 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int col = (size.cols - static_cast<int>(lines[i].size())) / 2 + 1;
    out += "\x1b[" + std::to_string(top + static_cast<int>(i)) + ";" + std::to_string(col) + "H";
    out += lines[i];
  }
  return out;
}

}  // namespace tg
