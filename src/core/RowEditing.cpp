#include "core/RowEditing.h"

namespace tg {

void InsertCharacter(Editor&, int) {}

void DeleteCharacter(Editor&, int) {}

void InsertLine(Editor&, int) {}

void DeleteLine(Editor&, int) {}

}  // namespace tg
