#pragma once

namespace tg {

struct Editor;

// Alt+W: the screen onto the terminal's clipboard as the UTF-8 text that
// `--export utf8 --trim` writes of it, without its last line feed, so that
// it pastes as the screen looks and leaves the cursor at the end of its last
// line. Nothing on the screen changes; a terminal that does not let
// programs set its clipboard ignores it.
void CopyScreenToClipboard(Editor& ed, int = 0);

}  // namespace tg
