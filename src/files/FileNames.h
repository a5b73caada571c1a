#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tg {

// File names cross between two forms. Inside the editor a name is code page
// 437, one byte a character, as it is typed, shown and counted (at most 12
// characters); the file system takes names as UTF-8. The two meet through
// one table, each code and its own glyph (cp437::ToUnicode, FromGlyph), one
// to one: every code page 437 character has a UTF-8 form, so a typed name
// always makes a path; a name read from the system has an editor form only
// when it is UTF-8 and each of its characters is the glyph of a code. The
// other code points of the same shapes (β for ß, μ for µ, the ohm sign for
// Ω) name other files and have none, so no name becomes another file's.

// The path for the editor's name `name`: each character as the UTF-8 form of
// its glyph ("\x82.scr" is "é.scr").
std::string SystemName(std::string_view name);

// The editor's form of the system name `path`, or nothing when it has none.
std::optional<std::string> EditorName(std::string_view path);

// The system name `path` as the editor shows it: what has no code page 437
// form (a character outside it, a byte that is not UTF-8) shows as "?".
std::string ShownName(std::string_view path);

}  // namespace tg
