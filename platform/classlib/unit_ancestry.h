// Finding the ancestors of an inherited form file. A file that begins
//
//   inherited frmFind: TfrmFind
//
// holds only what differs from its base form's file, and names no base: the
// unit beside it does (FindForm.pas: "TfrmFind = class(TfrmBase)", or
// FindForm.h: "class PACKAGE TfrmFind : public TfrmBase"). The base's form
// file is one given explicitly, else the form file in the same folder whose
// root object is of that class; that one may be inherited in turn.
//
// The unit is scanned, not compiled: comments, strings and (in C++)
// preprocessor lines are skipped, and the first declaration of the class
// with a body or a base is taken, wherever it stands.
// Internal to the class library (and its tests) until the form reader uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ampliform::vcl {

enum class UnitLanguage { Pascal, Cpp };

// The class className derives from, as the unit declares it, without its
// unit or namespace ("Vcl.Forms.TForm" and "Vcl::Forms::TForm" give
// "TForm"); names compare as the language compares them (Pascal: any case).
// Pascal "TX = class" without a base gives "TObject". nullopt when the unit
// declares no such class (a forward declaration "TX = class;" or
// "class TX;" declares none).
std::optional<std::string> BaseClassInUnit(std::string_view unitText, std::string_view className,
                                           UnitLanguage language);

// className's bases, nearest first, as far as this unit declares them: the
// last one is the first base the unit does not declare (TForm, TFrame, or a
// class of another unit). Empty when the unit does not declare className.
// A loop among the unit's own classes ends the chain before it repeats.
std::vector<std::string> BaseChainInUnit(std::string_view unitText, std::string_view className,
                                         UnitLanguage language);

// What a class at the top of a chain makes of the root of a form file.
enum class RootKind { Form, Frame, DataModule, Other };
// TForm and TCustomForm are forms, TFrame and TCustomFrame frames,
// TDataModule a data module (in any case); every other class is Other.
RootKind RootKindOfLibraryClass(std::string_view className);

// The first object line of a form file: text ("object Name: TClass",
// "inherited Name: TClass", "inline Name: TClass", with "[index]" after it
// or no name) or binary (the TPF0 signature, an optional flags byte with
// its position index, the class name and the object name).
struct FormHeader {
  enum class Kind { Object, Inherited, Inline };
  Kind kind = Kind::Object;
  std::string name;
  std::string className;
  friend bool operator==(const FormHeader&, const FormHeader&) = default;
};

// From the first bytes of a form file (kFormHeaderBytes are enough for any
// header a designer writes); nullopt when they begin no form file.
inline constexpr std::size_t kFormHeaderBytes = 1024;
std::optional<FormHeader> ParseFormHeader(std::string_view firstBytes);

// The unit beside a form file: the file of the same stem with the
// extension .pas, .h or .hpp (tried in that order, in any case), or
// nullopt when there is none.
struct UnitFile {
  std::string path;
  UnitLanguage language = UnitLanguage::Pascal;
};
std::optional<UnitFile> UnitBeside(const std::string& formPath);

// One base class and the form file that holds it.
struct AncestorForm {
  std::string className;
  std::string formPath;
  friend bool operator==(const AncestorForm&, const AncestorForm&) = default;
};

struct AncestorChain {
  std::vector<AncestorForm> forms;  // nearest base first
  // The first base with no form file: the class library's own (TForm,
  // TFrame), or empty when the unit of the last form file is not beside it.
  std::string libraryBase;
};

// At most this many form files above an inherited one.
inline constexpr int kMaxAncestorDepth = 32;

// The chain of form files above formPath, whose root is an inherited object
// of class rootClassName: for each class, the unit beside its form file names
// the base; the base's form file is the one of explicitAncestorFiles whose
// root is of that class, else the one in the same folder as the form file
// that inherits (*.dfm, *.lfm). The chain goes up until a base has no form
// file; only form files whose root is inherited need one. Reads only the
// first bytes of each form file and the units of the chain (each of at most
// maxUnitBytes). Throws EReadError(path, message): a file of
// explicitAncestorFiles that is no form file; an inherited root whose unit is
// not beside it or does not declare the class, or whose base has no form file
// ("... give its form file with --ancestor"); two form files of the base's
// class in the folder; a loop; a chain longer than kMaxAncestorDepth.
AncestorChain FindAncestorFiles(const std::string& formPath, const std::string& rootClassName,
                                const std::vector<std::string>& explicitAncestorFiles,
                                std::uint64_t maxUnitBytes = 16ull << 20);

// The form file whose root is of class className (a frame's, for an inline
// object of that class): the one of explicitFiles, else the only one among
// the .dfm and .lfm files in the folder of besidePath. nullopt when there is
// none. Throws EReadError as FindAncestorFiles does for a file of
// explicitFiles that is no form file and for two such files in the folder.
std::optional<std::string> FindFormFileOfClass(const std::string& className,
                                               const std::string& besidePath,
                                               const std::vector<std::string>& explicitFiles);

}  // namespace ampliform::vcl
