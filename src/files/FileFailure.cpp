/*
 * Reports a failed file operation by showing the message, ringing the bell and pausing.
 */
#include "files/FileFailure.h"

#include "core/Editor.h"
#include "files/NameBox.h"
#include "files/Pause.h"

namespace tg {

void ReportFileFailure(Editor& ed, std::string_view message) {
  ShowNameBoxMessage(ed, message);
  ed.display.Bell();
  PauseAboutThreeSeconds(ed);
}

}  // namespace tg
