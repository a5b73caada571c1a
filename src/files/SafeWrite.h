#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tg {

// The files whose replaced content a run has kept as NAME~ already, by the
// absolute path of the file replaced. A run keeps one such copy of a file:
// the first content it replaced.
using KeptFiles = std::set<std::string>;

// Writes `bytes` as the file `name` (a path as the file system takes it,
// relative to the current directory), so that the file is either wholly
// replaced or left as it was.
//
// What is replaced: a name that is a symbolic link to an existing file has
// that file replaced and the link kept; a link that leads nowhere is replaced
// by the new file itself.
//
// The old content is kept: the first time in a run (`kept`) that an existing
// file is replaced by different bytes, its old content is kept beside it as
// NAME~ (replacing an older NAME~), with the old file's owner, group,
// permission bits, ACL and extended attributes where the writer may set them
// (never wider than the old file). A file that cannot be kept so is not
// replaced. In a directory that cannot be written no NAME~ can be made; the
// file is still replaced (see below).
//
// How it is replaced:
// - A new file, and an existing file that this user owns, with one link and
//   no ACL or extended attributes, in a directory this user may write: the
//   bytes go to a new file in the same directory (an unnamed one where the
//   file system allows), are flushed to the disk and read back, the new file
//   gets the old one's group and permission bits (a new file the usual ones),
//   and is then renamed over the old one. Killed at any moment, this leaves
//   the old or the new file whole under the name; an unnamed file vanishes
//   with the process, and a named temporary file left by a process that died
//   is removed by the next write into that directory.
// - Any other existing file (another user's, one with several hard links, an
//   ACL or extended attributes, or in a directory this user may not write but
//   the file may be) is written in place, so that it keeps its owner, group,
//   permission bits, ACL, attributes and links: after its old content is
//   kept (NAME~, or a temporary copy dropped after success) the new bytes are
//   written over it in one call, the file is cut to their length, flushed and
//   read back. If any of that fails the old content is written back.
//
// Returns an empty string on success, otherwise the reason, which is the
// system's own ("Permission denied", "Is a directory", "No space left on
// device", ...) for these failures, and nothing has then changed under the
// name:
// - "Invalid argument": an empty name, or one holding code 0;
// - "Not an ordinary file": the name is a device, a pipe, a socket;
// - "Is a directory": the name is a directory or ends with a slash;
// - "Permission denied" (or "Read-only file system"): the file may not be
//   written, or the directory may not be written for a new file;
// - "No such file or directory": the directory does not exist;
// - any failure to create, write, flush, read back or rename the new file;
// - "NAME~: " followed by the reason: the old content could not be kept;
// - "Written bytes differ": the bytes read back are not the ones written.
std::string WriteFileSafely(std::string_view name, std::string_view bytes, KeptFiles& kept);

// The same for a run of one write: an existing file replaced by different
// bytes is kept as NAME~.
std::string WriteFileSafely(std::string_view name, std::string_view bytes);

// Writes `bytes` as a new file `name` and never replaces anything: the name
// appears only with every byte written and flushed, and "File exists" is
// returned when it is taken. Other failures as above.
std::string CreateFileSafely(std::string_view name, std::string_view bytes);

}  // namespace tg
