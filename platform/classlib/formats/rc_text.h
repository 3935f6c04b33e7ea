// The text of a resource script or of a header it includes, as UTF-8.
#pragma once

#include <string>

namespace ampliform::vcl {

// UTF-16 with its byte order mark (little- or big-endian) is converted;
// anything else is taken as UTF-8 as it stands (the lexer skips a UTF-8
// mark). Throws EReadError(path, message) for UTF-16 of an odd number of bytes,
// and EReadError(path, line, column, message) for a lone surrogate, at the
// character it stands in (lines end at LF, CRLF or a lone CR; columns count
// characters from 1), with its byte offset in the file.
std::string ScriptText(std::string bytes, const std::string& path);

// Whether the bytes begin with a byte order mark (UTF-8 or UTF-16): a text
// in Unicode, which #pragma code_page does not change.
bool HasByteOrderMark(const std::string& bytes);

}  // namespace ampliform::vcl
