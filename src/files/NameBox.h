#pragma once

#include <string>
#include <string_view>

namespace tg {

struct Editor;

// The framed box in which a file name is asked for: rows 21 to 23 from
// column 30, 29 characters wide, written through the text area over whatever
// the display shows; the document is not changed. Its inside is row 22,
// columns 31 to 57.
void DrawNameBox(Editor& ed);

// The longest file name the editor takes.
inline constexpr std::size_t kMaxFileName = 12;

// What the name box says of a name that is not all code page 437 characters
// (typed, or given on the command line); the name is then asked for again.
inline constexpr const char* kNameOutsideCodePage =
    "Name refused: a character outside code page 437";

// Asks "Filename:" in the drawn name box: shows `shownDefault` (if any) from
// column 40, puts the underline cursor at row 22, column 31, writes the
// prompt and returns the text item typed from column 40 on. A name typed
// with characters that have no code page 437 form (refused as they were
// typed), or typed as another character of a code's shape (β for ß, which
// would name another file), is not taken: the box says so and asks again.
std::string AskFileName(Editor& ed, std::string_view shownDefault);

// Shows `message` in a name box widened to hold it (up to column 80), in
// place of the prompt, with the display cursor hidden.
void ShowNameBoxMessage(Editor& ed, std::string_view message);

// Writes `text` over the start of the name box's inside (row 22, column 31)
// with the display cursor hidden; the rest of the row stays.
void WriteInNameBox(Editor& ed, std::string_view text);

}  // namespace tg
