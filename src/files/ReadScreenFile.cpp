/*
 * Reads a screen file through InputFile and feeds the chunks to a ScreenFileReader until it
 * reports done, then builds the rows with Finish.
 */
#include "files/ReadScreenFile.h"

namespace tg {

ScreenFileContents ReadScreenFile(std::string_view name) {
  InputFile file(name);
  return ReadScreenFile(file);
}

ScreenFileContents ReadScreenFile(InputFile& file) {
  ScreenFileContents result;
  // A file that did not open keeps the status kNotFound, with the open error's text.
  if (!file.open()) {
    result.error = file.error();
    return result;
  }
  ScreenFileReader reader;
  bool lineFeed = false, carriageReturn = false;
  result.error = file.Read(kMaxScreenFileBytes, [&](std::string_view bytes) {
    // Only bytes before a byte 26 count in the line-ending check, while the reader is fed the
    // whole chunk.
    const std::string_view read = bytes.substr(0, bytes.find('\x1a'));  // a byte 26 ends the file
    lineFeed = lineFeed || read.find('\n') != std::string_view::npos;
    carriageReturn = carriageReturn || read.find('\r') != std::string_view::npos;
    reader.Feed(bytes);
    return !reader.done();
  });
  result.lineFeedsOnly = lineFeed && !carriageReturn;
  if (!result.error.empty()) {
    result.status = ScreenFileContents::Status::kReadError;
    return result;
  }
  result.status = ScreenFileContents::Status::kRead;
  result.rows = reader.Finish();
  return result;
}

}  // namespace tg
