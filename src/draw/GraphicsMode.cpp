#include "draw/GraphicsMode.h"

namespace tg {

void ToggleEditMode(Editor&, int) {}

void TypeSetChar(Editor&, int) {}

void SelectCharSet(Editor&, int) {}

void LabelCharSet(Editor&) {}

}  // namespace tg
