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

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <ampliform/classlib/forms.h>
#include <ampliform/formats/form_document.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

inline constexpr int kMaxNesting = 64;

// The largest form file ReadFormFile reads unless told otherwise: far above
// any form a designer makes, far below what would strain memory.
inline constexpr std::uint64_t kMaxFormFileBytes = 64ull << 20;

// Reads as the overload with TFormReadOptions below, leniently, without the
// notes. Throws EReadError(fileName, line, column, message); a partly read
// form is destroyed before the error leaves. Reading takes time linear in
// the text; the form keeps the file's document (its text once more, in
// pieces) for as long as it lives, for WriteForm.
std::unique_ptr<TForm> ReadForm(std::string_view text, const std::string& fileName);
// Reads the regular file at path (UTF-8) of at most maxBytes bytes and the
// form in it. The file name in errors is path exactly as given; a file that
// is not read gives EReadError(path, message) without a position, what() ==
// "PATH: message": "cannot open: <the system's reason>", "is a directory",
// "not a regular file" (a device, FIFO or socket, never waited on),
// "larger than the limit of M bytes (N bytes)". The text is held in a
// string of the file's size while the form is read.
std::unique_ptr<TForm> ReadFormFile(const std::string& path,
                                    std::uint64_t maxBytes = kMaxFormFileBytes);
// The same with the path as a u8"..." literal.
inline std::unique_ptr<TForm> ReadFormFile(std::u8string_view path,
                                           std::uint64_t maxBytes = kMaxFormFileBytes) {
  return ReadFormFile(std::string(path.begin(), path.end()), maxBytes);
}

// How a form file is read.
struct TFormReadOptions {
  std::uint64_t maxBytes = kMaxFormFileBytes;  // ReadFormFile's limit
  // Every class and property the library does not have is an error
  // (EReadError at its line and column), except the root's own class.
  bool strict = false;
  // Form files of the bases of an inherited form and of the frames of its
  // inline objects (ReadFormFile): each is taken for the class its root is
  // of, before the form files of the folder. ReadForm takes them as
  // ancestorTexts below.
  std::vector<std::string> ancestors;
  // For ReadForm (text, no folder to search): the texts of the form files
  // its inherited root and inline frames are merged with, followed by the
  // files of ancestors, read. The first is the base of an inherited root,
  // and the one after any inherited text is that text's base; an inline
  // object's frame is the text whose root is of its class. Errors and notes
  // name each by its fileName (a file by its path).
  struct Text {
    std::string fileName;
    std::string text;
  };
  std::vector<Text> ancestorTexts;
};

// One thing in a form file the reader did not understand: kept in the
// form's document (and so written back), but without effect on the form.
// A binary file has no lines: its notes say line 1 and the byte's offset
// plus one as the column.
struct TFormNote {
  std::string file;
  int line = 0;
  int column = 0;
  std::string text;

  // "FILE:LINE:COLUMN: text"
  [[nodiscard]] std::string ToString() const;
};

// Reads any form file a designer writes: text (.dfm, .lfm) or binary (its
// first bytes "TPF0"). The root is read as a form whatever its class (a
// class the library knows as a form is made as that class); an object of a
// class the library does not have is read as a stand-in (stand_ins.h).
// ReadFormFile reads a file whose root is inherited with its bases' form
// files (found as unit_ancestry finds them, first among options.ancestors):
// the farthest base's objects, then each nearer file's changes over them (a
// property overrides the base's of the same name, an inherited child is the
// base's child of that name, an object child is new: after the base's
// children or at its [n] position); a base with no form file is an
// EReadError naming the class and --ancestor. An inline object is merged in
// the same way with its frame's file (the form file whose root is of its
// class, among options.ancestors, else in the folder of the file it is in)
// and read as a frame (TStandInFrame) owning its controls; one whose class
// has no form file is read as it stands, with a note. A file whose root is a
// frame (its class the library's TFrame, or the unit beside the file deriving
// it from TFrame) is read into a plain host form whose client is the frame's
// size (TFormFile::hostsFrame). ReadForm merges only with what
// options.ancestorTexts and options.ancestors give; without them, inline and
// inherited objects are read as plain objects, with a note. A note or error
// names the file its piece is in, at its line there. Properties the
// library does not understand are kept and noted; event bindings (OnClick =
// btnOKClick) are kept without a note. notes (may be null) gets the notes in
// file order. The form keeps the document it was read from
// (TCustomForm::FormFile), which WriteForm writes back changing only what
// changed.
std::unique_ptr<TForm> ReadForm(std::string_view text, const std::string& fileName,
                                const TFormReadOptions& options, std::vector<TFormNote>* notes);
std::unique_ptr<TForm> ReadFormFile(const std::string& path, const TFormReadOptions& options,
                                    std::vector<TFormNote>* notes);

// What a read form keeps of its file: the document, and for each object in
// it the component it was read as and the values the form's writer gave
// that component just after the read. A save compares the writer's values
// then with these and sets in the document only those that differ.
struct TFormFile {
  struct Object {
    // Identifies the component while it lives: compared with the owner's
    // components, never followed unless found among them.
    const TComponent* component = nullptr;
    std::string name;
    std::vector<std::pair<std::string, TFormValue>> written;
    std::vector<Object> children;  // one a child object of the document's
  };
  formats::FormDocument document;
  Object root;
  // For a form read with its ancestors, document is the merge of the
  // inherited file with its bases' files, and this is the inherited file's
  // own: a save writes this one, with what changed in the merge.
  // Also set for a form whose inline frames were merged with their frames'
  // files: this is then the file's own document, whose inline objects hold
  // only what differs from their frames.
  std::optional<formats::FormDocument> inheritedFile;
  // The document's root is a frame: it was read as the only child of a
  // plain host form of its size (root's component), and a save writes the
  // frame, not the host.
  bool hostsFrame = false;
  // For a form read with its ancestors or its frames: for each object of
  // document, the place among its parent's children in inheritedFile of the
  // object it was read from (none for one only a base or a frame gives);
  // children parallel to the document object's (a shorter list: none beyond
  // it). A save finds through it where a change goes, for unnamed objects
  // too.
  struct Place {
    std::optional<std::size_t> own;
    std::vector<Place> children;
  };
  Place inheritedPlaces;
};

// Lines are indented two columns a level, to at most this many levels.
inline constexpr int kMaxIndentLevels = 16;

// The text of root and its components; reading it gives the same form. A
// form read from a file (TCustomForm::FormFile) is written as that file with
// what changed since set in it: a value that differs from the one read (or,
// for one the file left out, from the one just after the read), a component
// added (written fresh in the file's style, after its parent's others) or
// deleted; an unchanged form gives the file's bytes. Any other tree is
// written whole, as below.
// A form read with its ancestors is written as its inherited file, with what
// changed set in it; EWriteError for a change that file cannot say (a
// base's component deleted or renamed, a value the base gives removed).
// Throws EWriteError, before any text is made, for a tree nested deeper than
// ReadForm accepts (FormNestingDepth(root) > kMaxNesting); such a tree can
// be built in code and works, it only has no form file. Throws EWriteError
// too, and returns no text, when the text would be longer than maxBytes (the
// limit ReadFormFile reads with), stopping as soon as it passes the limit.
std::string WriteForm(const TComponent& root, std::uint64_t maxBytes = kMaxFormFileBytes);

// The number of object levels the text of root has: 1 for root alone, one
// more for each object written inside another, counted as ReadForm counts
// them when it reads the text WriteForm makes. A component is written inside
// the one it is nested in in the text: a control inside its parent, any other
// component inside the form or frame that owns it. ReadForm and WriteForm
// accept trees of at most kMaxNesting levels. Takes time linear in the
// number of components and no stack of the tree's depth.
int FormNestingDepth(const TComponent& root);

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
