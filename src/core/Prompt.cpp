#include "core/Prompt.h"

#include <optional>

#include "core/AnswerParsing.h"
#include "core/Editor.h"
#include "core/Keyboard.h"
#include "core/TrappedKeys.h"
#include "core/TrappedKeysHeld.h"
#include "screenkit/ControlCodes.h"

namespace tg {
namespace {

constexpr int kTextCells = Display::kTextRows * Display::kCols;

// The echo of the answer on the display. Cells of the text area are counted
// from 0 at row 1, column 1; the answer's characters stand one after another
// from `start_`, which moves up a row each time the text area scrolls.
class AnswerEcho {
 public:
  explicit AnswerEcho(Display& display)
      : display_(display),
        start_((display.cursor().row - 1) * Display::kCols + display.cursor().col - 1) {}

  // Writes the character that becomes the answer's character `index`.
  void Put(std::size_t index, char c) {
    int cell = start_ + static_cast<int>(index);
    if (cell >= kTextCells) {
      display_.MoveCursor(Display::kTextRows, 1);
      display_.LineBreak();  // scrolls rows 1 to 24 up
      start_ -= Display::kCols;
      cell -= Display::kCols;
    }
    MoveTo(cell);
    display_.WriteText(std::string_view(&c, 1));
  }

  // Blanks the answer's character `index` and puts the display cursor there.
  void Erase(std::size_t index) {
    const int cell = start_ + static_cast<int>(index);
    if (cell < 0) return;  // scrolled off the top
    MoveTo(cell);
    display_.WriteText(" ");
    MoveTo(cell);
  }

  // Writes `text` over the answer's characters from `index` on, as far as
  // the text area goes (it does not scroll for it), and puts the display
  // cursor on character `index`.
  void Show(std::size_t index, std::string_view text) {
    const int first = start_ + static_cast<int>(index);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int cell = first + static_cast<int>(i);
      if (cell < 0 || cell >= kTextCells) continue;
      MoveTo(cell);
      display_.WriteText(text.substr(i, 1));
    }
    if (first >= 0) MoveTo(first);
  }

  // After an answer of `length` characters: the start of the next line.
  void EndLine(std::size_t length) {
    const int last = start_ + static_cast<int>(length == 0 ? 0 : length - 1);
    MoveTo(last < 0 ? 0 : last);
    display_.LineBreak();
  }

 private:
  void MoveTo(int cell) {
    display_.MoveCursor(cell / Display::kCols + 1, cell % Display::kCols + 1);
  }

  Display& display_;
  int start_;
};

bool IsAnswerCharacter(std::uint8_t c) {
  return c == ascii::kTab || (c >= 32 && c != ascii::kDelete);
}

// The default is shown after the prompt only the first time; a prompt asked
// again after "Redo from start" stands on a line of its own.
template <typename Take>
auto Ask(Editor& ed, std::string_view prompt, CursorShape shape, Take take,
         std::string_view shownDefault = {}) {
  for (;;) {
    ed.display.WriteText(prompt);
    ed.display.ShowCursor(shape);
    if (auto taken = take(ReadTypedLine(ed, shownDefault))) return *taken;
    ed.display.WriteText(kRedoFromStart);
    ed.display.LineBreak();
    shownDefault = {};
  }
}

}  // namespace

TypedLine ReadTypedLine(Editor& ed, std::string_view shownDefault) {
  std::string answer;
  int refused = 0;
  int lookalikes = 0;
  {
    const TrappedKeysHeld typing(ed);
    AnswerEcho echo(ed.display);
    // The row shows what Enter takes: the default while nothing is typed,
    // else the answer alone.
    bool defaultShown = !shownDefault.empty();
    const auto type = [&](std::uint8_t c) {
      if (!IsAnswerCharacter(c)) return;
      if (answer.size() >= kMaxAnswer) {
        ed.display.Bell();
        return;
      }
      if (defaultShown) {
        echo.Show(1, std::string(shownDefault.size() - 1, ' '));
        defaultShown = false;
      }
      echo.Put(answer.size(), static_cast<char>(c));
      answer.push_back(static_cast<char>(c));
    };
    const auto erase = [&](std::size_t keep) {
      while (answer.size() > keep) {
        answer.pop_back();
        echo.Erase(answer.size());
      }
      if (answer.empty() && !shownDefault.empty()) {
        echo.Show(0, shownDefault);
        defaultShown = true;
      }
    };
    for (;;) {
      const Input input = WaitForInput(ed);
      const KeyEvent& key = input.key;
      if (IsPaste(key)) {
        // Its first line, as if typed; a paste never presses Enter.
        for (const Paste::Piece& piece : input.paste.pieces) {
          if (piece.kind == Paste::Kind::kLineBreak) break;
          type(piece.kind == Paste::Kind::kTab ? ascii::kTab : piece.code);
          if (!piece.ownGlyph) ++lookalikes;
        }
        continue;
      }
      if (key.extended() && key.code == scan::kNoCodePageForm) {
        ed.display.Bell();
        ++refused;
      }
      if (key.extended()) continue;
      const std::uint8_t c = key.ch;
      if (c == ascii::kReturn) break;
      if (c == ascii::kBackspace) {
        if (!answer.empty()) erase(answer.size() - 1);
      } else if (c == ascii::kEsc) {
        if (!answer.empty()) erase(0);
      } else {
        type(c);
        if (key.scan == scan::kLookalike) ++lookalikes;
      }
    }
    echo.EndLine(answer.size());
  }
  StepPoint(ed);  // trapped keys pressed while typing run now
  return TypedLine{answer, refused, lookalikes};
}

TypedLine AskTextItem(Editor& ed, std::string_view prompt, CursorShape shape,
                      std::string_view shownDefault) {
  return Ask(
      ed, prompt, shape,
      [](const TypedLine& line) -> std::optional<TypedLine> {
        auto item = ParseTextItem(line.text);
        if (!item) return std::nullopt;
        return TypedLine{*item, line.refused, line.lookalikes};
      },
      shownDefault);
}

std::int16_t AskWholeNumber(Editor& ed, std::string_view prompt, CursorShape shape) {
  return Ask(ed, prompt, shape, [](const TypedLine& line) { return ParseWholeNumber(line.text); });
}

std::string AskWholeLine(Editor& ed, std::string_view prompt, CursorShape shape) {
  return Ask(ed, prompt, shape,
             [](const TypedLine& line) { return std::optional<std::string>(line.text); });
}

}  // namespace tg
