// Finding the file an output write replaces, and refusing the ones it must
// not replace.
#pragma once

#include <string>

#include "preview_native_path.h"

namespace ampliform::preview {

// The file a write finally replaces.
struct OutputTarget {
  SplitPath place;      // its folder and name, after following symbolic links
  bool exists = false;  // whether a file is there now
#ifndef _WIN32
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
OutputTarget ResolveOutputTarget(const std::string& displayPath, const NativePath& path);

}  // namespace ampliform::preview
