// The text of a resource script or of a header it includes, as UTF-8.
#pragma once

#include <string>

namespace ampliform::vcl {

// UTF-16LE with its byte order mark is converted; anything else is taken as
// UTF-8 as it stands (the lexer skips a UTF-8 mark). Throws
// EReadError(path, message) for UTF-16 big-endian or an odd number of bytes,
// and EReadError(path, line, column, message) for a lone surrogate, at the
// character it stands in (lines end at LF, CRLF or a lone CR; columns count
// characters from 1), with its byte offset in the file.
std::string ScriptText(std::string bytes, const std::string& path);

}  // namespace ampliform::vcl
