// Finding the file an output write replaces, and refusing the ones it must
// not replace.
#pragma once

#include <cstdint>
#include <string>

#include "preview_native_path.h"
#ifndef _WIN32
#include "preview_unique_fd.h"
#endif

namespace ampliform::preview {

// What a target is, to tell whether two names lead to one file: the file's
// device and inode (volume serial and file index on Windows) when it exists;
// for a file still to be made, its folder's device and inode and its name
// (on Windows its full name).
struct TargetKey {
  bool exists = false;
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  NativePath name;  // only for a file still to be made
};

// The file a write finally replaces. Move-only on POSIX: it holds its
// folder open.
struct OutputTarget {
  SplitPath place;      // its folder and name, after following symbolic links
  bool exists = false;  // whether a file is there now
  TargetKey key;
#ifndef _WIN32
  // The folder, opened once: the checks, the temporary file and the rename
  // all work relative to it, so that what is checked is what is written
  // even if a folder on the way is renamed or replaced meanwhile.
  UniqueFd folder;
  unsigned mode = 0;  // the existing file's permission bits
  long owner = -1;    // and its owner and group ids
  long group = -1;
#endif
};

// The file a write to path replaces (path in native form; displayPath, the
// name the user gave, starts every message). A symbolic link is followed, a
// chain of them too, up to 40 links: the write replaces the file at the end,
// next to it, and the links stay as they are, as a text editor does. Throws
// OutputError, before anything is written, for a name that is not a file
// name, a folder, anything but a regular file (a FIFO, a device), a read-only
// file, a link whose chain ends nowhere (a dangling link is not turned into a
// file: the write would land wherever the link happens to point), and a chain
// too long or a loop.
//
// On POSIX the folder is opened once, before the file is looked at. A folder
// that the name reaches through a symbolic link of its own (the last part of
// the folder is a link) is followed, as the user asked; any other is opened
// with O_NOFOLLOW, so that a folder swapped for a link meanwhile is refused
// rather than entered. Windows works by name.
OutputTarget ResolveOutputTarget(const std::string& displayPath, const NativePath& path);

// Looks at the target once more, just before it is replaced: throws
// OutputError when the file has become read-only, or is no longer the file
// that was checked (replaced, removed, or made where there was none).
void RecheckOutputTarget(const std::string& displayPath, const OutputTarget& target);

// Whether two targets are one file under two names.
bool SameTarget(const OutputTarget& a, const OutputTarget& b);

}  // namespace ampliform::preview
