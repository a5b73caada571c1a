#pragma once

#include <string>

#include "files/ScreenFile.h"

namespace tg {

// The screen as UTF-8 text that looks like the screen: each code becomes the
// character of its glyph as the editor shows it (cp437::ToUnicode: the
// symbols of codes 1 to 31, the house of 127, ...), so the text holds no
// control character but its line feeds. 24 lines of 80 characters, each
// ended by a line feed. With `trim`, each line loses its trailing blanks
// (codes 32 and 0, both shown as a blank) and the blank lines at the end are
// left out.
std::string FormatUtf8Text(const ScreenRowsText& rows, bool trim);

}  // namespace tg
