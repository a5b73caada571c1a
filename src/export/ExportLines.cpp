/*
 * Turns the document's rows into export lines and those lines into file bytes. BuildExportLines
 * wraps each row in optional numbering, opening and closing text with a row-number marker, quotes
 * and a BBS blank. FormatExportFile joins the first count lines with CR LF.
 */
#include "export/ExportLines.h"

#include <string_view>

namespace tg {
namespace {

constexpr char kMarker = '^';

// a + b as 16-bit arithmetic: wraps around instead of overflowing.
std::int16_t Add16(int a, int b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(a + b));
}

std::string WithRowNumber(const std::string& text, std::int16_t number) {
  const std::size_t marker = text.find(kMarker);
  // Text without a marker is returned unchanged; only the first marker is replaced.
  if (marker == std::string::npos) return text;
  return text.substr(0, marker) + NumberText(number) + text.substr(marker + 1);
}

std::string_view TrimRight(std::string_view row) {
  while (!row.empty() && row.back() == ' ') row.remove_suffix(1);
  return row;
}

}  // namespace

std::string NumberText(std::int16_t n) {
  return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

ExportLines BuildExportLines(const Document& doc, const ExportSettings& settings) {
  const bool bbs = settings.kind == ExportKind::kBbs;
  ExportLines out;
  std::int16_t lineNumber = settings.lineNumber;
  for (int r = 1; r <= Document::kRows; ++r) {
    const std::int16_t rowNumber = Add16(settings.offset, r);
    std::string line;
    if (settings.numbered) line += NumberText(lineNumber) + " ";
    line += WithRowNumber(settings.openingText, rowNumber);
    if (settings.quoted) line += '"';
    line += settings.rightTrim ? TrimRight(doc.Row(r)) : doc.Row(r);
    if (bbs) line += ' ';
    if (settings.quoted) line += '"';
    line += WithRowNumber(settings.closingText, rowNumber);
    // The number advances only after the line is built, so row 1 carries settings.lineNumber
    // itself.
    lineNumber = Add16(lineNumber, settings.increment);
    out.lines[r - 1] = std::move(line);
  }
  out.count = Document::kRows;
  if (bbs) {
    while (out.count > 0 && out.lines[out.count - 1] == " ") --out.count;
  }
  return out;
}

std::string FormatExportFile(const ExportLines& lines) {
  std::string bytes;
  for (int i = 0; i < lines.count; ++i) {
    bytes += lines.lines[i];
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace tg
