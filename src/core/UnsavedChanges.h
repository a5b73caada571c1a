#pragma once

#include "core/Editor.h"

namespace tg {

// Whether the document differs from what was last loaded from or saved to a
// screen file, or that file has since been written over by an export (the
// screen is then on the disk nowhere); a fresh, blank document has none.
// Nothing on the screen shows it: it decides whether a rescue file is written
// when the program has to end.
inline bool HasUnsavedChanges(const Editor& ed) {
  return ed.screenFileOverwritten || !(ed.doc == ed.savedDoc);
}

// After a screen file was loaded into the document or the document saved.
inline void MarkDocumentSaved(Editor& ed) {
  ed.savedDoc = ed.doc;
  ed.screenFileOverwritten = false;
}

}  // namespace tg
