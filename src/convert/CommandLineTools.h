#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

namespace tg {

// The command-line front end besides the editor: --help, and the
// conversions, which never start the editor and need no terminal:
//   --export utf8 [--trim] SCREEN [OUT]
//   --export ans SCREEN [OUT]
//   --export png [--font NAME] [--columns-9] SCREEN OUT
//   --import utf8 [--strict] TEXT OUT
// Options may stand anywhere after the format; "--" ends them. An output
// "-" (or, for utf8 and ans, none) is `out`; an input "-" is standard input.
// Nothing but text goes to `out` while it is a terminal. Files are written
// whole or not at all. Every error is one line on `err`.
//
// A first word that starts with "--" and is none of these, nor "--" (after
// which the editor's file follows) or --version, is wrong usage: one line
// and the synopsis on `err`, status 2.
//
// Returns the exit status when `args` (without the program name) ask for one
// of these, nothing when they are for the editor: 0 done, 1 a file could not
// be read or written, 2 wrong usage, 3 an import met characters that a
// screen file cannot hold, with no code page 437 form or with a code the
// file does not keep (each is reported as FILE:LINE:COLUMN and became a
// blank; with --strict the first stopped the import and nothing was written).
std::optional<int> RunCommandLineTool(std::span<const std::string_view> args, std::FILE* out,
                                      std::FILE* err);

}  // namespace tg
