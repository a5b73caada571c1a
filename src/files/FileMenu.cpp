#include "files/FileMenu.h"

namespace tg {

void FileMenu(Editor&, int) {}

}  // namespace tg
