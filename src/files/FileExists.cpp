#include "files/FileExists.h"

#include "files/InputFile.h"

namespace tg {

// The same test the readers make when they open a file, so that the two
// always agree.
int FileExists(std::string_view name) {
  return InputFile(name).open() ? -1 : 0;
}

}  // namespace tg
