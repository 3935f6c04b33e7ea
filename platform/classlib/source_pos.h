// A place in a form file or a resource script, for messages and notes: the
// line and the column as the shared text cursor counts them (columns count
// code points from 1; LF, CRLF and a lone CR each end a line), and which of
// the files read together it is in.
#pragma once

namespace ampliform::vcl {

struct SourcePos {
  int line = 1;
  int column = 1;
  // Which of the files read together the position is in (a form merged
  // with its bases' and its frames' files); 0 for the file read.
  int file = 0;
};

}  // namespace ampliform::vcl
