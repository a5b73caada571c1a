#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screenkit/Display.h"

namespace tg {

struct Editor;

// Longest answer a prompt takes; further characters are refused with a beep.
inline constexpr std::size_t kMaxAnswer = 255;

// The text written when an answer cannot be taken; the question is asked again.
inline constexpr const char* kRedoFromStart = "Redo from start";

// A line as typed, and how many characters typed into it were refused
// because they have no code page 437 form, and how many were typed as
// another code point of a code's shape (β for ß, scan::kLookalike) or pasted
// as a character that is not its code's own glyph, and taken as that code.
struct TypedLine {
  std::string text;
  int refused = 0;
  int lookalikes = 0;
};

// Reads one line typed at the display cursor, echoed through the text area
// (so that it wraps and scrolls like any text), until Enter. The editing keys
// are the printable characters (and Tab), Backspace, which takes back the last
// character, and Esc, which takes back the whole line. A character that has no
// code page 437 form is refused with a beep. Enter moves the display cursor to
// the start of the next line. A paste types its first line into the answer
// and never ends it. Trapped keys pressed meanwhile are remembered and run
// once the line is ended, before this returns.
//
// `shownDefault` is a default answer that the display shows where the
// answer is typed (an empty answer takes it): the first character typed
// blanks the rest of it, and taking back the whole answer shows it again,
// so that the row always shows what Enter takes.
TypedLine ReadTypedLine(Editor& ed, std::string_view shownDefault = {});
inline std::string ReadAnswer(Editor& ed) {
  return ReadTypedLine(ed).text;
}

// Each writes `prompt` at the display cursor, shows the cursor as `shape`, and
// reads the answer typed straight after it. An answer that cannot be taken
// brings "Redo from start" on the next line and the prompt again at the start
// of the line after it, until one can.

// One text item (see ParseTextItem), with the characters refused while the
// line it was taken from was typed; `shownDefault` as for ReadTypedLine,
// shown already right after the prompt.
TypedLine AskTextItem(Editor& ed, std::string_view prompt,
                      CursorShape shape = CursorShape::kUnderline,
                      std::string_view shownDefault = {});
inline std::string AskText(Editor& ed, std::string_view prompt,
                           CursorShape shape = CursorShape::kUnderline) {
  return AskTextItem(ed, prompt, shape).text;
}

// A whole number from -32768 to 32767; an empty answer is 0.
std::int16_t AskWholeNumber(Editor& ed, std::string_view prompt,
                            CursorShape shape = CursorShape::kUnderline);

// The whole line exactly as typed: blanks, commas and quotes included.
std::string AskWholeLine(Editor& ed, std::string_view prompt,
                         CursorShape shape = CursorShape::kUnderline);

// Whether a text answer means yes: only "y" or "Y".
inline bool IsYes(std::string_view answer) {
  return answer == "y" || answer == "Y";
}

}  // namespace tg
