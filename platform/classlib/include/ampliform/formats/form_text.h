// The text form files visual designers write (.dfm, .lfm), read into a
// FormDocument and written back.
//
//   object Form1: TForm1            also inherited / inline, and an index:
//     Left = 192                      inherited Button1: TButton [2]
//     Font.Height = -11             integers (64-bit, $FF hex), floats
//     Caption = 'Caf'#233' ' +      strings: '' quotes, #n code points,
//       'menu'                        adjacency and + across lines
//     Anchors = [akLeft, akTop]     sets, identifiers (dmMain.qryCustomers)
//     Items.Strings = (             lists, nested, possibly empty
//       'a'
//       'b')
//     Columns = <                   collections: item [n] ... end
//       item
//         Width = 64
//       end>
//     Picture.Data = {              binary: hex digits across lines
//       0954506E67496D616765}
//   end
//
// "//" starts a comment to the end of the line. Columns count code points
// from 1; LF, CRLF and a lone CR each end a line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <ampliform/formats/form_document.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::formats {

struct FormTextLimits {
  // Objects, lists and collections nested in each other, counted together.
  int maxNesting = 64;
  // The longest text read.
  std::uint64_t maxBytes = 64ull << 20;
};

// Reads text, UTF-8 with or without a BOM. Throws vcl::EReadError
// "FILE:LINE:COLUMN: message" for text that is not a form file (or
// "FILE: message" for one over maxBytes). Time linear in the text.
FormDocument ParseFormText(std::string_view text, const std::string& fileName,
                           const FormTextLimits& limits = {});

// The text of document: each piece that keeps its source as that source,
// the others written fresh in the document's style (two spaces a level, its
// line end). A document read by ParseFormText and left unchanged gives back
// the text it was read from, byte for byte.
std::string WriteFormText(const FormDocument& document);

}  // namespace ampliform::formats

AMPLIFORM_PUBLIC_END
