/*
 * Asks the export questions on a cleared screen and collects the answers into ExportSettings. Each
 * prompt stands at a fixed row and column with a thin-line cursor. A B to the first question
 * returns at once with only the kind set. Otherwise the numbering questions appear only after a
 * yes, and the trim, notes, opening and closing text, offset and quoting follow in that order.
 */
#include "export/ExportQuestions.h"

#include <string_view>

#include "core/Editor.h"
#include "core/Prompt.h"
#include "core/Redraw.h"

namespace tg {
namespace {

constexpr CursorShape kShape = CursorShape::kThinLine;

void At(Editor& ed, int row, int col) {
  ed.display.MoveCursor(row, col);
}

std::string Text(Editor& ed, int row, int col, std::string_view prompt) {
  At(ed, row, col);
  return AskText(ed, prompt, kShape);
}

std::int16_t Number(Editor& ed, int row, int col, std::string_view prompt) {
  At(ed, row, col);
  return AskWholeNumber(ed, prompt, kShape);
}

std::string Line(Editor& ed, int row, int col, std::string_view prompt) {
  At(ed, row, col);
  return AskWholeLine(ed, prompt, kShape);
}

void Note(Editor& ed, int row, int col, std::string_view text) {
  At(ed, row, col);
  ed.display.WriteText(text);
}

// Only a single B of either case counts; any other answer, an empty one included, means program
// export.
bool IsB(std::string_view answer) {
  return answer == "B" || answer == "b";
}

}  // namespace

ExportSettings AskExportSettings(Editor& ed) {
  ExportSettings s;
  ClearScreen(ed);
  if (IsB(Text(ed, 3, 5, "Screen type (P = Program export, B = BBS Screen):"))) {
    s.kind = ExportKind::kBbs;
    return s;
  }
  s.numbered = IsYes(Text(ed, 5, 5, "Number Lines (y/n):"));
  if (s.numbered) {
    // Start number and increment share row 5 with the yes/no question, placed to its right.
    s.lineNumber = Number(ed, 5, 30, "Start Number:");
    s.increment = Number(ed, 5, 50, "Increment:");
  }
  s.rightTrim = IsYes(Text(ed, 6, 5, "Right Trim (Y/N):"));
  ed.display.HideCursor();
  Note(ed, 8, 5, "DO NOT ENTER QUOTES for the following 2 questions");
  Note(ed, 10, 5, "The ' ^ ' character will be replaced with the physical line number");
  Note(ed, 11, 5, "in the following statements. ");
  s.openingText = Line(ed, 13, 5, "Begin Lines with:");
  s.closingText = Line(ed, 14, 5, "End Lines with:");
  s.offset = Number(ed, 16, 5, "Offset from top for line counter metacharacter (0 = none)");
  s.quoted = IsYes(Text(ed, 18, 5, "Does Screen Line Need to be Quoted (y/n):"));
  return s;
}

}  // namespace tg
