// Fuzzes the resource-script reader: the names of the dialogs of an
// arbitrary text, then each of them read and laid out as a template. A
// malformed text must give EReadError and nothing else; an #include gets a
// small fixed header or nothing. Each template that reads then goes the
// preview tool's way: made by the simulated desktop's dialog manager,
// attached, given twice its size, detached and destroyed; the attachment
// may refuse the window (EInvalidOperation), nothing else may fail.
//
// The input is also read from files: what follows its last 0x1F byte (the
// unit separator) is a record of options, one a line: "D NAME=VALUE" a
// define, "U NAME" an undefine, "S" skip missing includes, "I" the folder
// res as an include folder besides inc, "N" the default number of headers
// instead of 8. The rest is split at its 0x1E bytes (the record separator,
// rare in text of either encoding) into a script and up to five headers
// (a.h, b.h, c.h, res/app.rc2 as the script names it "res\app.rc2", and
// inc/d.h; UTF-8 or UTF-16 as the bytes are), written into a private
// scratch folder and read with small limits, so that guards, include paths,
// UTF-16, code pages, conditionals, macros and the limits are reached. An
// error and a note may name no file outside that folder, and the folder's
// parent holds a header that must never be read (its #error would name it). The preprocessor is
// also run on its own over the same files: the tokens it gives are bounded by the bytes read (the
// limit of expansion steps), so a run's time is bounded by the input's size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <stdlib.h>  // mkdtemp (POSIX)

#include <ampliform/attach.h>
#include <ampliform/classlib/classes.h>
#include "formats/rc_includes.h"
#include "formats/rc_preprocessor.h"
#include "formats/rc_text.h"
#include "fuzz_desktop.h"

namespace ampliform::fuzz {
namespace {

[[noreturn]] void RcFinding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

std::optional<std::string> ReadInclude(const std::string& name) {
  if (name == "resource.h") {
    return std::string(
        "#define IDD_ONE 100\n#define IDC_A 1001\n#define IDC_B (IDC_A + 1)\n#include "
        "\"more.h\"\n");
  }
  if (name == "more.h") return std::string("#ifndef IDC_C\n#define IDC_C \\\n 5\n#endif\n");
  // A header that includes itself reaches the depth limit.
  if (name == "deep.h") return std::string("#include \"deep.h\"\n");
  return std::nullopt;
}

// The folder the file reads use, made once per process (mkdtemp, so that no
// other process shares it) and removed with what it holds at exit: the
// files are in its folder work, and outside.h beside that folder.
class RcScratch {
 public:
  RcScratch() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ampliform-fuzz-rc-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) RcFinding("cannot make a scratch folder at " + pattern);
    root_ = pattern;
    path_ = root_ / "work";
    std::filesystem::create_directories(path_ / "res");
    std::filesystem::create_directories(path_ / "inc");
    // Read, its #error names it: a file outside the folder.
    std::ofstream(root_ / "outside.h") << "#error outside\n";
  }
  ~RcScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  RcScratch(const RcScratch&) = delete;
  RcScratch& operator=(const RcScratch&) = delete;

  // Writes the file of that name, or removes it where text is nullopt.
  [[nodiscard]] std::string Put(const std::string& name,
                                const std::optional<std::string_view>& text) const {
    const std::filesystem::path file = path_ / name;
    if (!text) {
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    } else {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(text->data(), static_cast<std::streamsize>(text->size()));
      if (!out) RcFinding("cannot write " + file.string());
    }
    return file.string();
  }
  [[nodiscard]] std::string Folder(const std::string& name) const {
    return (path_ / name).string();
  }
  // Whether path names something inside the folder, or the command line
  // (where the value of a define is).
  [[nodiscard]] bool Holds(const std::string& path) const {
    if (path == "<command line>") return true;
    const std::string folder = path_.string() + "/";
    return path.compare(0, folder.size(), folder) == 0 &&
           std::filesystem::path(path).lexically_normal().string().compare(0, folder.size(),
                                                                           folder) == 0;
  }

 private:
  std::filesystem::path root_;
  std::filesystem::path path_;
};

const RcScratch& Scratch() {
  static const RcScratch scratch;
  return scratch;
}

template <typename F>
bool OnlyReadErrors(const char* what, F&& f, const RcScratch* files = nullptr) {
  static const bool trace = std::getenv("AMPLIFORM_FUZZ_TRACE") != nullptr;
  try {
    f();
    return true;
  } catch (const vcl::EReadError& e) {
    if (trace) std::fprintf(stderr, "%s: %s\n", what, e.what());
    if (std::string(e.what()).empty())
      RcFinding(std::string(what) + ": EReadError without a message");
    if (files != nullptr && !e.File().empty() && !files->Holds(e.File()))
      RcFinding(std::string(what) +
                ": an error names a file outside the scratch folder: " + e.what());
    return false;
  } catch (const std::exception& e) {
    RcFinding(std::string(what) + ": " + typeid(e).name() + " escaped the reader: " + e.what());
  } catch (...) {
    RcFinding(std::string(what) + ": a non-standard exception escaped the reader");
  }
}

INT_PTR CALLBACK LeaveToTheDialogManager(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// Makes the dialog hidden, attaches it and gives it twice its size.
void RunDialog(std::vector<WORD> block, std::size_t items) {
  block[2] &= static_cast<WORD>(~(WS_VISIBLE >> 16));  // the style's high word
  FuzzDesktop fresh;
  const HWND dialog =
      os::CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(block.data()),
                                     nullptr, &LeaveToTheDialogManager, 0);
  if (dialog == nullptr) return;  // a class the desktop does not know, a child dialog
  if (vcl::DirectChildWindows(dialog).size() > items)
    Finding("a dialog with more children than its template has items");
  try {
    TAttachment attachment = Attach(dialog);
    RECT r{};
    os::GetWindowRect(dialog, &r);
    os::ShowWindow(dialog, SW_SHOWNORMAL);
    os::MoveWindow(dialog, r.left, r.top, 2 * (r.right - r.left), 2 * (r.bottom - r.top), TRUE);
    attachment.Detach();
  } catch (const vcl::EInvalidOperation&) {
  }
  os::DestroyWindow(dialog);
  if (os::IsWindow(dialog)) Finding("the dialog outlived DestroyWindow");
}

void CheckAndRun(const vcl::TDialogTemplate& t) {
  const std::vector<WORD> block = vcl::EncodeDialogTemplate(t);
  // The header alone is 13 WORDs; every item adds at least 13 more.
  if (block.size() < 13 + 13 * t.items.size()) RcFinding("a template shorter than its items");
  if (block[0] != 1 || block[1] != 0xFFFF) RcFinding("a template without its signature");
  if (block[8] != t.items.size()) RcFinding("a template with the wrong control count");
  RunDialog(block, t.items.size());
}

// The limits of the file reads: small, so that inputs reach them.
vcl::TScriptFileOptions SmallLimits() {
  vcl::TScriptFileOptions options;
  options.limits.maxBytes = 64 * 1024;
  options.limits.maxIncludes = 8;
  return options;
}

// The options of the file reads, from the input's record of them.
vcl::TScriptFileOptions FileOptions(std::string_view record, const RcScratch& scratch) {
  vcl::TScriptFileOptions options = SmallLimits();
  options.includeFolders.push_back(scratch.Folder("inc"));
  std::size_t start = 0;
  for (int n = 0; n < 8 && start < record.size(); ++n) {
    const std::size_t end = std::min(record.find('\n', start), record.size());
    const std::string_view line = record.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    const std::string rest(line.substr(std::min<std::size_t>(2, line.size())));
    switch (line[0]) {
      case 'D':
        options.defines.push_back(rest);
        break;
      case 'U':
        options.undefines.push_back(rest);
        break;
      case 'S':
        options.skipMissingIncludes = true;
        break;
      case 'I':
        options.includeFolders.push_back(scratch.Folder("res"));
        break;
      case 'N':
        options.limits.maxIncludes = vcl::kMaxIncludesRead;
        break;
      default:
        break;
    }
  }
  options.onNote = [&scratch](const std::string& note) {
    const std::string file = note.substr(0, note.find(':'));
    if (!scratch.Holds(file)) RcFinding("a note names a file outside the scratch folder: " + note);
  };
  return options;
}

// The preprocessor alone over the files: what it gives is bounded by the
// bytes it reads (at most the limit of 64 KiB), whatever the macros do.
void CheckTokensBounded(const std::string& script, std::string_view bytes,
                        const vcl::TScriptFileOptions& options, const RcScratch& scratch) {
  OnlyReadErrors(
      "Preprocess",
      [&] {
        const std::string raw(bytes);
        const std::string text = vcl::ScriptText(raw, script);
        vcl::FileIncludes includes(options.includeFolders);
        vcl::RcPreprocessorOptions preprocessing;
        preprocessing.limits = options.limits;
        preprocessing.defines = options.defines;
        preprocessing.undefines = options.undefines;
        preprocessing.skipMissingIncludes = options.skipMissingIncludes;
        preprocessing.onNote = options.onNote;
        vcl::RcPreprocessor preprocessor(&includes, preprocessing);
        const std::size_t tokens =
            preprocessor.Run(text, script, raw.size(), vcl::HasByteOrderMark(raw)).size();
        const std::uint64_t bound = (1 + vcl::kExpansionStepsPerByte) * options.limits.maxBytes +
                                    vcl::kMaxExpansionSteps + 1;
        if (tokens > bound) {
          RcFinding("the preprocessor gave " + std::to_string(tokens) +
                    " tokens, more than its bound of " + std::to_string(bound));
        }
      },
      &scratch);
}

// The input as a script and headers in the scratch folder, each dialog of
// the script read from there (at most four, the file reads being slower).
void FromFiles(std::string_view input) {
  static constexpr const char* kNames[] = {"main.rc", "a.h",         "b.h",
                                           "c.h",     "res/app.rc2", "inc/d.h"};
  constexpr std::size_t kParts = std::size(kNames);
  const std::size_t optionsAt = input.rfind('\x1f');
  const std::string_view record =
      optionsAt == std::string_view::npos ? std::string_view() : input.substr(optionsAt + 1);
  const std::string_view body = input.substr(0, std::min(optionsAt, input.size()));
  std::optional<std::string_view> parts[kParts];
  std::size_t start = 0;
  for (std::size_t i = 0; i < kParts && start <= body.size(); ++i) {
    const std::size_t end =
        i + 1 < kParts ? std::min(body.find('\x1e', start), body.size()) : body.size();
    parts[i] = body.substr(start, end - start);
    start = end + 1;
  }
  const RcScratch& scratch = Scratch();
  std::string script;
  for (std::size_t i = 0; i < kParts; ++i) {
    const std::string path = scratch.Put(kNames[i], parts[i]);
    if (i == 0) script = path;
  }
  const vcl::TScriptFileOptions options = FileOptions(record, scratch);
  CheckTokensBounded(script, *parts[0], options, scratch);
  std::vector<std::string> names;
  if (!OnlyReadErrors("DialogNames", [&] { names = vcl::DialogNames(*parts[0], "main.rc"); }))
    names.clear();
  // A name that is no dialog reaches the reader's other errors as well.
  if (names.size() > 4) names.resize(4);
  names.emplace_back("D");
  for (const std::string& name : names) {
    OnlyReadErrors(
        "ReadDialogFile", [&] { CheckAndRun(vcl::ReadDialogFile(script, name, options)); },
        &scratch);
  }
}

void OneInput(std::string_view text) {
  FromFiles(text);
  std::vector<std::string> names;
  if (!OnlyReadErrors("DialogNames", [&] { names = vcl::DialogNames(text, "fuzz.rc"); })) return;
  for (const std::string& name : names) {
    OnlyReadErrors("ReadDialog", [&] {
      CheckAndRun(vcl::ReadDialog(text, "fuzz.rc", name, ReadInclude, SmallLimits().limits));
    });
  }
}

}  // namespace
}  // namespace ampliform::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ampliform::fuzz::OneInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
