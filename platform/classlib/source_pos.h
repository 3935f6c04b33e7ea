// A place in a form file or a resource script, for messages and notes: the
// line and the column as the shared text cursor counts them (columns count
// code points from 1; LF, CRLF and a lone CR each end a line).
#pragma once

#include "formats/text_cursor.h"

namespace ampliform::vcl {

using SourcePos = formats::TextPosition;

}  // namespace ampliform::vcl
