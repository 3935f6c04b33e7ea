// Text form files: reading a form from its text and writing it back.
//
//   object Form1: TForm
//     Left = 10
//     Caption = 'Main ''window'''
//     Font.Size = 9
//     BorderStyle = bsSingle
//     object Panel1: TPanel
//       object Button1: TButton
//         Caption = 'OK'
//       end
//     end
//   end
//
// Values: integers (32-bit, optional '-'), identifiers (enumeration values,
// True/False), strings in single quotes ('' for a quote, #n for the code
// point n, pieces joined by adjacency or '+'), sets [fsBold, fsItalic].
// Property names may be dotted (Font.Size). "//" starts a comment. Columns
// count code points from 1. Objects nest at most kMaxNesting deep.
//
// Components nested in a frame are owned by the nearest enclosing frame,
// any other component by the form; controls are parented to the object they
// are nested in. The form gets a published field per named component it owns
// (a frame per component it owns). Properties are assigned through their
// setters in file order; names a class does not publish go to the
// component's DefineProperties. csLoading is on during the read; Loaded() is
// called on the form, then on every component in creation order.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/classlib/forms.h"

namespace ampliform::vcl {

inline constexpr int kMaxNesting = 64;

// Throws EReadError(fileName, line, column, message); a partly read form is
// destroyed before the error leaves.
std::unique_ptr<TForm> ReadForm(std::string_view text, const std::string& fileName);
// The file name in errors is path exactly as given; a file that cannot be
// read gives EReadError(path, 0, 0, "Cannot open file").
std::unique_ptr<TForm> ReadFormFile(const std::string& path);
// The text of root and its components; reading it gives the same form.
std::string WriteForm(const TComponent& root);

}  // namespace ampliform::vcl
