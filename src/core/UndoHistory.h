#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Document.h"

namespace tg {

// A cursor cell, as the cursor was before or after a change.
struct CursorCell {
  int row = 1;
  int col = 1;
  bool operator==(const CursorCell&) const = default;
};

// What a command may do to the step before it: a character typed on the row
// of a typed run, or a drawing move that goes on with a line-draw stroke,
// joins the step of that run or stroke.
enum class StepGrowth : std::uint8_t {
  kNone,      // a command on its own
  kTypedRun,  // one character of a run typed on one row
  kStroke,    // one move of a line-draw stroke
};

// The changes made to the document, one command a step, to be taken back and
// made again.
//
// It works by comparison: the history keeps the document as it was after
// the last step, and Record() takes whatever differs now as the next step,
// so the commands themselves know nothing of it. A step keeps only the cells
// it changed (one run of cells a row, from the first changed column to the
// last) and only one side of them: the cells as they were before the change
// while it can be undone, the cells as they were after it while it can be
// redone; the document holds the other side. A full-screen change so costs
// 1,920 bytes.
//
// A typed run is ended by any other command; a stroke only by a change that
// is not one of its moves (pen up and leaving the mode start the next one
// afresh). At most kMaxSteps steps are kept; the oldest go first.
class UndoHistory {
 public:
  static constexpr std::size_t kMaxSteps = 1000;

  // Starts from `doc` with nothing to undo or redo.
  void Reset(Document& doc);

  // Takes what changed in `doc` since the last step as a step of a command
  // that found the cursor at `before` and left it at `after`. A command of
  // a growing kind with `goesOn` joins the step of the run or stroke before
  // it if that is still open (a typed run: on the row of `before`); the step
  // keeps the cursor where the run or stroke began. A change drops whatever
  // could be redone.
  // Only the rows that `doc` marks as written are compared; their marks are
  // forgotten afterwards.
  void Record(Document& doc, CursorCell before, CursorCell after, StepGrowth growth, bool goesOn);

  // Puts back the document and cursor as they were before the last step, or
  // after the last step undone; false, changing nothing, when there is none.
  // `doc` must be as the history left it (after Record()).
  bool Undo(Document& doc, CursorCell& cursor);
  bool Redo(Document& doc, CursorCell& cursor);

  std::size_t undoSteps() const { return undo_.size(); }
  std::size_t redoSteps() const { return redo_.size(); }

  // The memory the history holds, in bytes, the document it compares with
  // included.
  std::size_t MemoryBytes() const;

 private:
  // The changed cells of one row.
  struct Span {
    std::uint8_t row;
    std::uint8_t col;
    std::uint8_t length;
  };
  struct Step {
    std::vector<Span> spans;  // by row, one at most a row
    std::string cells;        // the other side of every span, in order
    CursorCell before;
    CursorCell after;
  };
  // A typed run or a stroke under way.
  struct Run {
    StepGrowth growth = StepGrowth::kNone;
    int row = 0;
    CursorCell start;
    bool stepOpen = false;  // the last step is the run's and may grow
  };

  using Rows = std::uint32_t;  // Document::RowBit of each row
  using Steps = std::deque<Step>;

  Rows ChangedRows(const Document& doc) const;
  Step Difference(const Document& doc, Rows rows) const;
  void Grow(Step& step, const Document& doc, Rows rows) const;
  static void Swap(Step& step, Document& doc);
  // Takes the last step of `from` back or again onto `doc`, moves it to `to`
  // and puts the cursor at its `side`.
  bool Replay(Steps& from, Steps& to, CursorCell Step::*side, Document& doc, CursorCell& cursor);
  void TakeRows(Document& doc, Rows rows);

  Document base_;  // the document as the last step left it
  Steps undo_;
  Steps redo_;
  Run run_;
};

}  // namespace tg
