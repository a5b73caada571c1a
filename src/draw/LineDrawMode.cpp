#include "draw/LineDrawMode.h"

#include <array>

#include "core/CursorKeys.h"
#include "core/CursorSteps.h"
#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/PutChar.h"
#include "core/Redraw.h"
#include "core/RowEditing.h"
#include "core/Ruler.h"
#include "core/TrappedKeys.h"
#include "core/Undo.h"
#include "draw/Boxes.h"
#include "draw/Intersection.h"
#include "help/HelpScreens.h"
#include "screenkit/BoxChars.h"

namespace tg {
namespace {

// The line pieces, by the two sides of the cell the path joins: the
// characters of a frame in the current style.
enum Piece { kH, kV, kUL, kUR, kLL, kLR };
constexpr std::array<std::uint8_t FrameChars::*, 6> kPieceChars = {
    &FrameChars::horizontal, &FrameChars::vertical,   &FrameChars::topLeft,
    &FrameChars::topRight,   &FrameChars::bottomLeft, &FrameChars::bottomRight};

// clang-format off
// The piece for the cell under the cursor, by the direction the path entered
// it (rows: none, up, left, right, down) and the direction it leaves (columns:
// up, left, right, down).
constexpr std::array<std::array<Piece, 4>, 5> kPieceFor = {{
    //   up   left  right  down
    {{  kV,  kH,   kH,    kV  }},  // none
    {{  kV,  kUR,  kUL,   kV  }},  // up
    {{  kLL, kH,   kH,    kUL }},  // left
    {{  kLR, kH,   kH,    kUR }},  // right
    {{  kV,  kLR,  kLL,   kV  }},  // down
}};
// clang-format on

void (*const kSteps[])(Editor&) = {nullptr, StepUp, StepLeft, StepRight, StepDown};
void (*const kMoves[])(Editor&, int) = {nullptr, MoveUp, MoveLeft, MoveRight, MoveDown};

void DrawingMove(Editor& ed, Direction d) {
  LineDrawState& pen = ed.lineDraw;
  const Piece piece = kPieceFor[static_cast<int>(pen.lastDirection)][static_cast<int>(d) - 1];
  const FrameChars& style = pen.doubleLines ? boxchar::kDoubleFrame : boxchar::kSingleFrame;
  PutChar(ed, static_cast<std::uint8_t>(style.*kPieceChars[piece]));
  pen.lastDirection = d;
  kSteps[static_cast<int>(d)](ed);
  ShowCursorCell(ed);
}

// An arrow key: draws while the pen is down, only moves while it is up.
void ArrowKey(Editor& ed, int direction) {
  const auto d = static_cast<Direction>(direction);
  if (ed.lineDraw.penDown) {
    DrawingMove(ed, d);
  } else {
    kMoves[direction](ed, 0);
  }
}

void ToggleStyle(Editor& ed, int) {
  ed.lineDraw.doubleLines = !ed.lineDraw.doubleLines;
  ed.labels.SetLabel(ed.display, 2, ed.lineDraw.doubleLines ? "Sngl" : "Dbl");
}

void TogglePen(Editor& ed, int) {
  ed.lineDraw.penDown = !ed.lineDraw.penDown;
  ed.labels.SetLabel(ed.display, 3, ed.lineDraw.penDown ? "P-Up" : "P-Dn");
  ed.lineDraw.lastDirection = Direction::kNone;
}

void RedrawKey(Editor& ed, int) {
  Redraw(ed);
}

void LeaveLineDraw(Editor& ed, int) {
  Redraw(ed);
  ed.restoreMain = true;
  ed.leaveMode = true;
}

void HelpKey(Editor& ed, int);

struct DrawKey {
  int key;
  std::uint8_t shiftByte;  // keys 15 to 25 only
  std::uint8_t scanCode;
  Handler handler;
};

using shift::kAlt, shift::kCtrl, shift::kNone;
const std::array<DrawKey, 21> kDrawKeys = {{
    {1, kNone, 0, {HelpKey}},
    {2, kNone, 0, {ToggleStyle}},
    {3, kNone, 0, {TogglePen}},
    {4, kNone, 0, {RedrawKey}},
    {5, kNone, 0, {IntersectionCommand}},
    {10, kNone, 0, {LeaveLineDraw}},
    {11, kNone, 0, {ArrowKey, static_cast<int>(Direction::kUp)}},
    {12, kNone, 0, {ArrowKey, static_cast<int>(Direction::kLeft)}},
    {13, kNone, 0, {ArrowKey, static_cast<int>(Direction::kRight)}},
    {14, kNone, 0, {ArrowKey, static_cast<int>(Direction::kDown)}},
    {15, kNone, scan::kIns, {InsertCharacter}},
    {16, kNone, scan::kDel, {DeleteCharacter}},
    {17, kNone, scan::kHome, {MarkSingleCorner}},
    {18, kNone, scan::kPgDn, {DrawBox}},
    {19, kCtrl, scan::kHome, {MarkDoubleCorner}},
    {20, kAlt, scan::kHome, {MarkSpecialCorner}},
    {21, kCtrl, scan::kW, {EraseUp}},
    {22, kCtrl, scan::kZ, {EraseDown}},
    {23, kCtrl, scan::kA, {EraseLeft}},
    {24, kCtrl, scan::kS, {EraseRight}},
    {25, kAlt, scan::kR, {ShowRuler}},
}};

// The help page turns keys 1 to 22 off; those of line draw come on again.
void HelpKey(Editor& ed, int) {
  LineDrawHelp(ed);
  for (const DrawKey& k : kDrawKeys) {
    if (k.key <= KeyTrap::kModeKeys) ed.trap.Enable(k.key);
  }
}

void BindDrawKeys(Editor& ed) {
  for (const DrawKey& k : kDrawKeys) ed.trap.Bind(k.key, k.handler);
}

void InstallLineDraw(Editor& ed) {
  ed.lineDraw = LineDrawState{};
  ed.labels.Hide(ed.display);
  ed.labels.ClearLabels(ed.display);
  const std::array<std::pair<int, const char*>, 6> labels = {
      {{1, "Help"}, {2, "Dbl"}, {3, "P-Dn"}, {4, "Redraw"}, {5, "Xing"}, {10, "Main"}}};
  for (const auto& [k, text] : labels) ed.labels.SetLabel(ed.display, k, text);
  ed.trap.DisableModeKeys();
  for (const DrawKey& k : kDrawKeys) {
    if (k.key >= KeyTrap::kFirstDefined) ed.trap.Define(k.key, k.shiftByte, k.scanCode);
  }
  for (const DrawKey& k : kDrawKeys) ed.trap.Enable(k.key);
  BindDrawKeys(ed);
  ed.labels.Show(ed.display);
}

}  // namespace

void LineDrawMode(Editor& ed, int) {
  InstallLineDraw(ed);
  for (;;) {
    BindDrawKeys(ed);
    HandleTrappedKeys(ed, TrapOrder::kBeforeQueuedKeys);
    if (ed.leaveMode) return;
    // Typed keys are read and thrown away, but for undo and redo.
    if (const auto key = ReadKeyNoWait(ed)) {
      ActOnHistoryKey(ed, *key);
    } else {
      IdleUntilInput(ed);
    }
  }
}

}  // namespace tg
