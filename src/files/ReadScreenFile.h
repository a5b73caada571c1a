#pragma once

#include <string>
#include <string_view>

#include "files/InputFile.h"
#include "files/ScreenFile.h"

namespace tg {

struct ScreenFileContents {
  enum class Status { kRead, kNotFound, kReadError };
  Status status = Status::kNotFound;
  ScreenRowsText rows{};  // when read
  std::string error;      // why the file was not found or could not be read
  // The file has line feeds but no carriage return: text whose lines the
  // reading rules take as one long line.
  bool lineFeedsOnly = false;
};

// Reads the screen file `name`, taken exactly as given relative to the
// current directory. Anything that is not an ordinary file that can be opened
// for reading (a missing file, a directory, a device, a pipe) is not found.
// The file is read only as far as the 24 rows need, in bounded memory.
ScreenFileContents ReadScreenFile(std::string_view name);

// The same for a file already open, such as standard input.
ScreenFileContents ReadScreenFile(InputFile& file);

}  // namespace tg
