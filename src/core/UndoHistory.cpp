#include "core/UndoHistory.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace tg {
namespace {

struct Columns {
  int first;
  int last;
};

// The first and last column in which row `row` of the two documents differs.
std::optional<Columns> ChangedColumns(const Document& a, const Document& b, int row) {
  const char* x = a.Row(row).data();
  const char* y = b.Row(row).data();
  int first = 0;
  while (first < Document::kCols && x[first] == y[first]) ++first;
  if (first == Document::kCols) return std::nullopt;
  int last = Document::kCols - 1;
  while (x[last] == y[last]) --last;
  return Columns{first + 1, last + 1};
}

// Calls `each(row)` for every row in `rows`, in order; a typed character
// makes one row to look at, not 24.
template <typename Each>
void ForEachRow(std::uint32_t rows, Each each) {
  for (; rows != 0; rows &= rows - 1) each(std::countr_zero(rows));
}

}  // namespace

void UndoHistory::Reset(Document& doc) {
  base_ = doc;
  doc.ForgetWrittenRows();
  undo_.clear();
  redo_.clear();
  run_ = Run{};
}

void UndoHistory::Record(Document& doc, CursorCell before, CursorCell after, StepGrowth growth,
                         bool goesOn) {
  const Rows rows = ChangedRows(doc);
  const bool changed = rows != 0;
  const bool sameRun = growth != StepGrowth::kNone && goesOn && run_.growth == growth &&
                       (growth != StepGrowth::kTypedRun || run_.row == before.row);
  if (!sameRun) {
    if (growth != StepGrowth::kNone) {
      run_ = Run{growth, before.row, before, false};
    } else if (changed || run_.growth == StepGrowth::kTypedRun) {
      run_ = Run{};  // any other key ends a typed run; any other change ends a stroke
    }
  }
  if (!changed) {
    doc.ForgetWrittenRows();
    return;
  }
  redo_.clear();
  if (run_.stepOpen) {
    Grow(undo_.back(), doc, rows);
  } else {
    undo_.push_back(Difference(doc, rows));
    undo_.back().before = run_.growth != StepGrowth::kNone ? run_.start : before;
    run_.stepOpen = run_.growth != StepGrowth::kNone;
    if (undo_.size() > kMaxSteps) undo_.pop_front();
  }
  undo_.back().after = after;
  TakeRows(doc, rows);
}

bool UndoHistory::Undo(Document& doc, CursorCell& cursor) {
  return Replay(undo_, redo_, &Step::before, doc, cursor);
}

bool UndoHistory::Redo(Document& doc, CursorCell& cursor) {
  return Replay(redo_, undo_, &Step::after, doc, cursor);
}

bool UndoHistory::Replay(Steps& from, Steps& to, CursorCell Step::*side, Document& doc,
                         CursorCell& cursor) {
  if (from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  Swap(step, doc);
  cursor = step.*side;
  to.push_back(std::move(step));
  TakeRows(doc, ChangedRows(doc));
  run_ = Run{};
  return true;
}

std::size_t UndoHistory::MemoryBytes() const {
  std::size_t bytes = sizeof(*this);
  for (int row = 0; row <= Document::kRows + 1; ++row) bytes += base_.Row(row).size();
  const auto stepBytes = [](const Step& step) {
    return sizeof(Step) + step.spans.capacity() * sizeof(Span) + step.cells.capacity();
  };
  for (const Step& step : undo_) bytes += stepBytes(step);
  for (const Step& step : redo_) bytes += stepBytes(step);
  return bytes;
}

UndoHistory::Rows UndoHistory::ChangedRows(const Document& doc) const {
  Rows rows = 0;
  ForEachRow(doc.writtenRows(), [&](int row) {
    if (base_.Row(row) != doc.Row(row)) rows |= Document::RowBit(row);
  });
  return rows;
}

UndoHistory::Step UndoHistory::Difference(const Document& doc, Rows rows) const {
  Step step;
  ForEachRow(rows, [&](int row) {
    const Columns changed = *ChangedColumns(base_, doc, row);
    const int length = changed.last - changed.first + 1;
    step.spans.push_back({static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(changed.first),
                          static_cast<std::uint8_t>(length)});
    step.cells.append(base_.Row(row).substr(changed.first - 1, length));
  });
  step.spans.shrink_to_fit();
  step.cells.shrink_to_fit();
  return step;
}

// The step grows by what changed since it, `base_` to `doc`: each row's span
// widens to cover the new change, and the cells it newly covers are kept as
// `base_` has them, which is how they were before the step too. Done in
// place: a typed run adds a cell at the end of its row's span.
void UndoHistory::Grow(Step& step, const Document& doc, Rows rows) const {
  ForEachRow(rows, [&](int row) {
    std::size_t span = 0;
    std::size_t cellAt = 0;  // where the cells of span `span` begin
    while (span < step.spans.size() && step.spans[span].row < row) {
      cellAt += step.spans[span].length;
      ++span;
    }
    const Columns changed = *ChangedColumns(base_, doc, row);
    const std::string_view was = base_.Row(row);
    if (span == step.spans.size() || step.spans[span].row != row) {
      const int length = changed.last - changed.first + 1;
      step.spans.insert(step.spans.begin() + static_cast<std::ptrdiff_t>(span),
                        {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(changed.first),
                         static_cast<std::uint8_t>(length)});
      step.cells.insert(cellAt, was.substr(changed.first - 1, length));
      return;
    }
    Span& kept = step.spans[span];
    const int last = kept.col + kept.length - 1;
    if (changed.last > last) {
      step.cells.insert(cellAt + kept.length, was.substr(last, changed.last - last));
      kept.length = static_cast<std::uint8_t>(kept.length + changed.last - last);
    }
    if (changed.first < kept.col) {
      step.cells.insert(cellAt, was.substr(changed.first - 1, kept.col - changed.first));
      kept.length = static_cast<std::uint8_t>(kept.length + kept.col - changed.first);
      kept.col = static_cast<std::uint8_t>(changed.first);
    }
  });
}

// Exchanges the cells the step keeps with the document's: undoing a step
// leaves it holding the cells as they were after it, and redoing it again.
void UndoHistory::Swap(Step& step, Document& doc) {
  std::size_t cell = 0;
  for (const Span& span : step.spans) {
    for (int i = 0; i < span.length; ++i, ++cell) {
      const std::uint8_t shown = doc.at(span.row, span.col + i);
      doc.Put(span.row, span.col + i, static_cast<std::uint8_t>(step.cells[cell]));
      step.cells[cell] = static_cast<char>(shown);
    }
  }
}

void UndoHistory::TakeRows(Document& doc, Rows rows) {
  ForEachRow(rows, [&](int row) { base_.SetRow(row, doc.Row(row)); });
  doc.ForgetWrittenRows();
}

}  // namespace tg
