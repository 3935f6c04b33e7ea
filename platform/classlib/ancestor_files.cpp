// Following an inherited form file up to the class library: the unit beside
// each form file names its base, and the base's form file is found among the
// files given or in the folder.
#include "unit_ancestry.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/strings.h>
#include "file_text.h"
#include "system_file.h"

namespace ampliform::vcl {
namespace {

namespace fs = std::filesystem;

// Climbs from an inherited form file towards the class library. The unit beside a form file names
// the base of its class, the base's form file is found by the class in its header, and the climb
// goes on from there until a base has no form file or no further base is named. FindAncestorFiles
// drives this loop, with UnitBeside supplying units and AncestorSearch supplying form files. An
// AncestorSearch lives for one call and remembers the headers it has read. Paths are held as UTF-8
// strings and become filesystem paths for folder work.
fs::path PathOf(const std::string& utf8) {
  return {std::u8string(utf8.begin(), utf8.end())};
}

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// The regular files of a folder, sorted by name; none when it cannot be
// listed.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // A bare file name has an empty parent path, which stands for the current folder. An error ends
  // the walk but keeps the files found up to then.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end;
       !error && it != end; it.increment(error)) {
    // A separate error code, so that one entry of unreadable type is skipped without ending the
    // walk.
    std::error_code kind;
    if (it->is_regular_file(kind)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Reads at most kFormHeaderBytes, since the first lines are enough to tell the root's class and
// kind. Read may deliver less than was asked for, hence the loop; 0 marks the end of the file.
std::optional<FormHeader> ReadFormHeader(const std::string& path) {
  const std::unique_ptr<SystemFile> file = OpenRegularFile(path);
  std::array<char, kFormHeaderBytes> buffer{};
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const std::size_t read = file->Read(buffer.data() + filled, buffer.size() - filled);
    if (read == 0) break;
    filled += read;
  }
  return ParseFormHeader(std::string_view(buffer.data(), filled));
}

bool IsFormFileName(const fs::path& path) {
  const std::string extension = Utf8Of(path.extension());
  return SameText(extension, ".dfm") || SameText(extension, ".lfm");
}

struct HeadedFile {
  std::string path;
  FormHeader header;
};

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " -> ") + name;
  return text;
}

class AncestorSearch {
 public:
  // The given files are read at once, so a wrong one is reported even if no class would have
  // needed it.
  explicit AncestorSearch(const std::vector<std::string>& explicitFiles) {
    for (const std::string& path : explicitFiles) {
      std::optional<FormHeader> header = ReadFormHeader(path);
      if (!header) {
        throw EReadError(path,
                         "--ancestor: not a form file (it begins with no object, inherited or "
                         "inline line and no TPF0 signature)");
      }
      explicit_.push_back({path, std::move(*header)});
    }
  }

  // The form file of className: a given one, else the only one in the folder
  // of the form that inherits. nullopt when there is none.
  std::optional<HeadedFile> FormOf(const std::string& className, const std::string& inheritor) {
    // Given files come before the folder, and the first match wins without a check for a second
    // one.
    for (const HeadedFile& file : explicit_) {
      if (SameText(file.header.className, className)) return file;
    }
    // The pointers lead into the cached list of the folder, which is not changed again once
    // filled.
    std::vector<const HeadedFile*> found;
    for (const HeadedFile& file : FolderOf(inheritor)) {
      if (SameText(file.header.className, className)) found.push_back(&file);
    }
    if (found.empty()) return std::nullopt;
    if (found.size() > 1) {
      throw EReadError(inheritor, "two form files have a root of class " + className + ": " +
                                      found[0]->path + " and " + found[1]->path +
                                      "; give the one to use with --ancestor");
    }
    return *found.front();
  }

 private:
  // Reads a folder on the first request and answers later ones from the map, an empty list
  // included. The returned reference stays valid because std::map does not move its elements when
  // others are added.
  const std::vector<HeadedFile>& FolderOf(const std::string& formPath) {
    const std::string folder = Utf8Of(PathOf(formPath).parent_path());
    auto [it, added] = folders_.try_emplace(folder);
    if (!added) return it->second;
    for (const fs::path& path : FilesIn(PathOf(folder))) {
      if (!IsFormFileName(path)) continue;
      const std::string name = Utf8Of(path);
      try {
        if (std::optional<FormHeader> header = ReadFormHeader(name)) {
          it->second.push_back({name, std::move(*header)});
        }
      } catch (const EReadError&) {
        // A file that cannot be read holds no base anyone can use.
      }
    }
    return it->second;
  }

  std::vector<HeadedFile> explicit_;
  std::map<std::string, std::vector<HeadedFile>> folders_;
};

}  // namespace

// The extension decides first: .pas before .h before .hpp. Within one extension, a stem spelled
// exactly like the form's wins over one that differs in case, so for Main.dfm the file Main.h is
// taken before main.h, but main.pas before both.
std::optional<UnitFile> UnitBeside(const std::string& formPath) {
  const fs::path form = PathOf(formPath);
  const std::string stem = Utf8Of(form.stem());
  const std::vector<fs::path> files = FilesIn(form.parent_path());
  const struct {
    std::string_view extension;
    UnitLanguage language;
  } kinds[] = {
      {".pas", UnitLanguage::Pascal}, {".h", UnitLanguage::Cpp}, {".hpp", UnitLanguage::Cpp}};
  for (const auto& kind : kinds) {
    const fs::path* sameCase = nullptr;
    const fs::path* otherCase = nullptr;
    for (const fs::path& file : files) {
      const std::string fileStem = Utf8Of(file.stem());
      if (!SameText(Utf8Of(file.extension()), kind.extension) || !SameText(fileStem, stem)) {
        continue;
      }
      (fileStem == stem ? sameCase : otherCase) = &file;
    }
    const fs::path* unit = sameCase != nullptr ? sameCase : otherCase;
    if (unit != nullptr) {
      // Beside the form as the form's path spells its folder.
      return UnitFile{Utf8Of(form.parent_path() / unit->filename()), kind.language};
    }
  }
  return std::nullopt;
}

// A single lookup by class name that reads no unit. Two matching form files in the folder throw,
// as in the climb.
std::optional<std::string> FindFormFileOfClass(const std::string& className,
                                               const std::string& besidePath,
                                               const std::vector<std::string>& explicitFiles) {
  AncestorSearch search(explicitFiles);
  std::optional<HeadedFile> file = search.FormOf(className, besidePath);
  if (!file) return std::nullopt;
  return std::move(file->path);
}

// For TC, inherited from TB, inherited from TA, whose root is a plain object of base TForm, the
// loop adds TB and then TA to forms, nearest base first. TForm has no form file, so it becomes
// libraryBase. needsBase says whether the current root is inherited, and so whether a missing
// unit, base or form file is an error or the end.
AncestorChain FindAncestorFiles(const std::string& formPath, const std::string& rootClassName,
                                const std::vector<std::string>& explicitAncestorFiles,
                                std::uint64_t maxUnitBytes) {
  AncestorSearch search(explicitAncestorFiles);
  AncestorChain chain;
  std::vector<std::string> classes = {rootClassName};
  std::string current = formPath;
  bool needsBase = true;  // the root is inherited
  for (;;) {
    // A reference into classes: the push_back calls below may move the strings, so className must
    // not be used after them.
    const std::string& className = classes.back();
    const std::optional<UnitFile> unit = UnitBeside(current);
    if (!unit) {
      if (!needsBase) break;
      throw EReadError(current, "inherited " + className +
                                    ": no unit beside it (.pas, .h or .hpp of the same name) "
                                    "names its base class");
    }
    const std::optional<std::string> base =
        BaseClassInUnit(ReadFileText(unit->path, maxUnitBytes), className, unit->language);
    if (!base) {
      if (!needsBase) break;
      std::string message = "declares no class " + className;
      message += " with a base, for the inherited root of ";
      message += current;
      throw EReadError(unit->path, message);
    }
    // Without this check, a base that leads back to an earlier class would be climbed until the
    // depth limit gave a misleading message.
    const bool repeats = std::any_of(classes.begin(), classes.end(),
                                     [&](const std::string& c) { return SameText(c, *base); });
    if (repeats) {
      classes.push_back(*base);
      throw EReadError(formPath, "the form's classes inherit in a loop: " + Joined(classes));
    }
    // Searched beside the current form file, so the folder changes when a given file lies
    // elsewhere.
    const std::optional<HeadedFile> file = search.FormOf(*base, current);
    if (!file) {
      if (needsBase) {
        throw EReadError(current, "inherited " + className + ": its base class " + *base +
                                      " has no form file in the folder; give its form file "
                                      "with --ancestor");
      }
      chain.libraryBase = *base;
      break;
    }
    // Tested before adding, so exactly kMaxAncestorDepth form files are accepted and the next one
    // throws.
    if (static_cast<int>(chain.forms.size()) == kMaxAncestorDepth) {
      throw EReadError(formPath, "more than " + std::to_string(kMaxAncestorDepth) +
                                     " form files above it: " + Joined(classes) + " -> ...");
    }
    chain.forms.push_back({*base, file->path});
    classes.push_back(*base);
    current = file->path;
    needsBase = file->header.kind != FormHeader::Kind::Object;
  }
  return chain;
}

}  // namespace ampliform::vcl
