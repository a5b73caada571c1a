#pragma once

#include <string>
#include <string_view>

namespace tg {

// Writes `bytes` as the file `name` (taken exactly as given, relative to the
// current directory) so that the file is either wholly replaced or left as
// it was: the bytes go to a new file in the same directory, are flushed to
// the disk, and the new file is then renamed over the old one. The new file
// gets the old one's permission bits (or the usual ones for a new file); a
// name that is a symbolic link to an existing file has that file replaced,
// and a link that leads nowhere is replaced by the new file itself.
//
// Returns an empty string on success, otherwise the system's reason, such
// as "Permission denied" (or "Not an ordinary file" for a device or a pipe);
// nothing has then changed on the disk.
std::string WriteFileSafely(std::string_view name, std::string_view bytes);

}  // namespace tg
