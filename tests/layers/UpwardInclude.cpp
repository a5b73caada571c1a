// Compiled as a file of the core layer, which stands below the editor: this
// include must not be found (tests/CMakeLists.txt, test layers.upward_include).
#include "editor/Init.h"
