#pragma once

#include <sys/types.h>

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
// replaced or left as it was, or, in the one case that cannot be done (a
// file written in place, below), a whole copy of its old content has a name.
//
// Which file: the name is resolved once. A name that is a symbolic link to an
// existing file has that file replaced and the link kept; a link that leads
// nowhere is replaced by the new file itself. From then on the file is the
// one open: its directory is opened, the file is opened in it without
// following a link, and every decision below is made on what is open (its
// type, owner, links, extended attributes and ACL). Just before the rename
// or the write in place, the name must still lead to that same file (device
// and inode); a file put under the name meanwhile is never written.
//
// The old content is kept: the first time in a run (`kept`) that an existing
// file is replaced by different bytes, its old content is kept beside it as
// NAME~ (replacing an older NAME~). The copy is made whole and flushed under
// a temporary name, renamed to NAME~, and only then given the old file's
// owner, group, extended attributes, ACL and permission bits where the
// writer may set them (never wider than the old file; what cannot be given
// leaves it readable by its owner alone). A file that cannot be kept so is
// not replaced. In a directory that cannot be written no NAME~ can be made;
// the file is still replaced (see below).
//
// How it is replaced:
// - A new file, and an existing file that this user owns, with one link and
//   no ACL or extended attributes, in a directory this user may write: the
//   bytes go to a new file in the same directory (an unnamed one where the
//   file system allows), are flushed to the disk and read back, the new file
//   gets the old one's group and permission bits (a new file the usual ones),
//   and is then renamed over the old one (a new file never replaces a file
//   that took the name meanwhile). Killed at any moment, this leaves the old
//   or the new file whole under the name.
// - Any other existing file (another user's, one with several hard links, an
//   ACL or extended attributes, or in a directory this user may not write but
//   the file may be) is written in place, so that it keeps its owner, group,
//   permission bits, ACL, attributes and links. Before its first byte is
//   written, a whole, flushed copy of its old content has a name: NAME~ when
//   this write keeps one, otherwise NAME~.PID.N in $TMPDIR (or /tmp), which
//   is removed once the file holds the new bytes whole (or the old ones
//   again). Then the new bytes are written over it in one call, the file is
//   cut to their length, flushed and read back; if any of that fails the old
//   content is written back from the copy. Killed at any moment, this leaves
//   under the name the old content, the new content, or a mix whose whole
//   old content is in that copy.
//
// Temporary files that get a name (where the file system has no unnamed
// ones) are called .tessellographer.PID.N.tmp. A process killed while it
// has one leaves it behind; every write removes those of processes that have
// died in each directory it makes a file in, whoever owns them, where this
// user may.
//
// Returns an empty string on success, otherwise the reason. Nothing has then
// changed under the name, except where a restore failed (below). Opening the
// name or its directory, and making a new file there, fails with the
// system's own reason alone ("Permission denied", "Read-only file system",
// "No such file or directory", "Is a directory", ...); so do these checks:
// - "Invalid argument": an empty name, or one holding code 0;
// - "Not an ordinary file": the name is a device, a pipe, a socket;
// - "Is a directory": the name is a directory or ends with a slash.
// Every later step that fails is named, followed by the system's reason:
// - "permissions: ...": the new file could not get its permission bits;
// - "write: ...", "cut: ...", "flush: ...", "read back: ...": writing the
//   bytes, cutting the file to their length, flushing it to the disk,
//   reading it back; "Written bytes differ" when what is read back is not
//   what was written;
// - "rename: ...": the new file could not take the name;
// - "NAME~: ..." (the kept name): the old content could not be kept;
// - "temporary copy: ...": the copy in $TMPDIR could not be made;
// - "Another file took its name": the name no longer leads to the file open
//   (or a new file's name was taken meanwhile); nothing was written to it.
// A write in place that fails is followed by its restore; when the restore
// fails too, the reason says so and where the old content is:
// "write: No space left on device; restore: Input/output error; the old
// content is in /tmp/pic~.123.1".
std::string WriteFileSafely(std::string_view name, std::string_view bytes, KeptFiles& kept);

// The file that writing `name` would replace, by the name KeptFiles keeps
// for it: its absolute path, a symbolic link to an existing file followed.
std::string FileKey(std::string_view name);

// The same for a run of one write: an existing file replaced by different
// bytes is kept as NAME~.
std::string WriteFileSafely(std::string_view name, std::string_view bytes);

// Writes `bytes` as a new file `name` and never replaces anything: the name
// appears only with every byte written and flushed, and "File exists" is
// returned when it is taken. The file gets the permission bits `mode` as far
// as the umask allows. Other failures as above.
std::string CreateFileSafely(std::string_view name, std::string_view bytes, mode_t mode = 0666);

// For tests: `hook` is called with the name of each step of a write ("open",
// "write", "cut", "flush", "read back", "rename", "restore", NAME~,
// "temporary copy", "remove copy") just before it begins, so that a test can
// kill the writer or swap the file there: between what was seen under the
// name and what is opened, and between every decision and the write. None in
// the program.
using SafeWriteHook = void (*)(std::string_view step);
void SetSafeWriteHook(SafeWriteHook hook);

}  // namespace tg
