#include "files/ReadScreenFile.h"

namespace tg {

ScreenFileContents ReadScreenFile(std::string_view name) {
  InputFile file(name);
  return ReadScreenFile(file);
}

ScreenFileContents ReadScreenFile(InputFile& file) {
  ScreenFileContents result;
  if (!file.open()) {
    result.error = file.error();
    return result;
  }
  ScreenFileReader reader;
  result.error = file.Read(kMaxScreenFileBytes, [&reader](std::string_view bytes) {
    reader.Feed(bytes);
    return !reader.done();
  });
  if (!result.error.empty()) {
    result.status = ScreenFileContents::Status::kReadError;
    return result;
  }
  result.status = ScreenFileContents::Status::kRead;
  result.rows = reader.Finish();
  return result;
}

}  // namespace tg
