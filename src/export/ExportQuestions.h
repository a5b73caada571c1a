#pragma once

#include "export/ExportSettings.h"

namespace tg {

struct Editor;

// Asks the export questions on the cleared display, each at its fixed place,
// and returns the answers. A BBS screen is asked only its kind.
ExportSettings AskExportSettings(Editor& ed);

}  // namespace tg
