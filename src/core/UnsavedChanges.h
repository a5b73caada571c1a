#pragma once

#include "core/Editor.h"

namespace tg {

// Whether the document differs from what was last loaded from or saved to a
// screen file (an export does not count); a fresh, blank document has none.
// Nothing on the screen shows it: it decides whether a rescue file is written
// when the terminal goes away.
inline bool HasUnsavedChanges(const Editor& ed) {
  return !(ed.doc == ed.savedDoc);
}

// After a screen file was loaded into the document or the document saved.
inline void MarkDocumentSaved(Editor& ed) {
  ed.savedDoc = ed.doc;
}

}  // namespace tg
