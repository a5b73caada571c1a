/*
 * Boxes are drawn in two commands: a mark stores the cursor cell and the frame kind in the
 * editor's box mark, and DrawBox later reads that mark and the cursor. DrawBox writes the frame
 * cell by cell through PutChar, leaves the cursor on the lower-right corner and clears the mark,
 * so each box needs a fresh mark.
 */
#include "draw/Boxes.h"

#include <array>
#include <string>

#include "core/Editor.h"
#include "core/PutChar.h"
#include "screenkit/BoxChars.h"

namespace tg {
namespace {

// The six frame characters of a box; an empty one draws nothing.
struct Frame {
  std::string ul, ur, ll, lr, hs, vs;
};

Frame FrameOf(const FrameChars& f) {
  auto one = [](std::uint8_t code) { return std::string(1, static_cast<char>(code)); };
  return {one(f.topLeft),     one(f.topRight),   one(f.bottomLeft),
          one(f.bottomRight), one(f.horizontal), one(f.vertical)};
}

// A kind of kNone gives six empty strings, which draw nothing; a special frame copies the stored
// strings as they stand.
Frame FrameOf(const Editor& ed, BoxMark::Kind kind) {
  switch (kind) {
    case BoxMark::Kind::kSingle:
      return FrameOf(boxchar::kSingleFrame);
    case BoxMark::Kind::kDouble:
      return FrameOf(boxchar::kDoubleFrame);
    case BoxMark::Kind::kSpecial: {
      const SpecialBox& s = ed.specialBox;
      return {s.ul, s.ur, s.ll, s.lr, s.hs, s.vs};
    }
    case BoxMark::Kind::kNone:
      break;
  }
  return {};
}

void Mark(Editor& ed, BoxMark::Kind kind) {
  ed.boxMark = BoxMark{kind, ed.cursorRow, ed.cursorCol};
  ed.display.Bell();
}

// The cursor is moved first because PutChar writes at the cursor; an empty character only shows
// the cursor at that cell.
void PutAt(Editor& ed, int row, int col, const std::string& ch) {
  ed.cursorRow = row;
  ed.cursorCol = col;
  if (ch.empty()) {
    ShowCursorCell(ed);
  } else {
    PutChar(ed, static_cast<std::uint8_t>(ch[0]));
  }
}

}  // namespace

void MarkSingleCorner(Editor& ed, int) {
  Mark(ed, BoxMark::Kind::kSingle);
}
void MarkDoubleCorner(Editor& ed, int) {
  Mark(ed, BoxMark::Kind::kDouble);
}
void MarkSpecialCorner(Editor& ed, int) {
  Mark(ed, BoxMark::Kind::kSpecial);
}

void DrawBox(Editor& ed, int) {
  const BoxMark mark = ed.boxMark;
  const int r1 = mark.row, c1 = mark.col, r2 = ed.cursorRow, c2 = ed.cursorCol;
  // For example, a mark at 3,5 with the cursor at 3,10 draws nothing because the rows are equal,
  // and the mark is kept for a later try.
  if (mark.kind == BoxMark::Kind::kNone || c2 <= c1 || r2 <= r1) return;
  const Frame f = FrameOf(ed, mark.kind);

  // Top side, then bottom side, each left to right; then the two upright sides.
  PutAt(ed, r1, c1, f.ul);
  for (int c = c1 + 1; c < c2; ++c) PutAt(ed, r1, c, f.hs);
  PutAt(ed, r1, c2, f.ur);
  PutAt(ed, r2, c1, f.ll);
  for (int c = c1 + 1; c < c2; ++c) PutAt(ed, r2, c, f.hs);
  PutAt(ed, r2, c2, f.lr);
  for (int r = r1 + 1; r < r2; ++r) PutAt(ed, r, c1, f.vs);
  for (int r = r1 + 1; r < r2; ++r) PutAt(ed, r, c2, f.vs);

  ed.cursorRow = r2;
  ed.cursorCol = c2;
  ShowCursorCell(ed);
  ed.boxMark.kind = BoxMark::Kind::kNone;
}

}  // namespace tg
