#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Document.h"
#include "export/ExportSettings.h"

namespace tg {

// The output lines of an export, entry r - 1 for document row r, and how
// many of them the file holds (24 for a program; for a BBS screen the lines
// up to the last one that is not a single blank, possibly none).
struct ExportLines {
  std::array<std::string, Document::kRows> lines;
  int count = 0;
};

// The decimal form of `n` with a leading blank when it is 0 or more, a
// leading minus sign when negative: " 10", " 0", "-5".
std::string NumberText(std::int16_t n);

// Builds the line of each row, in row order:
// [number text of lineNumber, blank] (numbered), openingText with its first
// "^" replaced by the number text of offset + r, ["] (quoted), the row (its
// trailing blanks removed when rightTrim), [blank] (BBS), ["] (quoted),
// closingText with its first "^" replaced likewise.
//
// The numbers are 16-bit: lineNumber, which grows by increment after every
// row, and offset + r wrap around past 32767 and -32768 as 16-bit arithmetic
// does (32767 + 1 gives -32768); nothing stops the export.
ExportLines BuildExportLines(const Document& doc, const ExportSettings& settings);

// The export file: lines 1 to count, each followed by bytes 13 and 10.
std::string FormatExportFile(const ExportLines& lines);

}  // namespace tg
