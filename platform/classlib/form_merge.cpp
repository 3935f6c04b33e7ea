// Merging a form file's document with its bases' and its frames' files
// (form_merge.h).
#include "form_merge.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/frames.h>
#include <ampliform/classlib/rtti.h>
#include <ampliform/classlib/strings.h>
#include "file_text.h"
#include "form_inheritance.h"
#include "unit_ancestry.h"

namespace ampliform::vcl {
namespace {

using formats::FormObject;

// A class that FindClass does not know gives false rather than an error, since a form's class need
// not be known here.
bool IsFrameClass(const std::string& className) {
  const TClassInfo* info = FindClass(className);
  return info != nullptr && info->InheritsFrom(TFrame::StaticClassInfo());
}

// Whether the unit beside the form file at path declares className as a
// frame (its chain of bases ends in TFrame).
bool UnitSaysFrame(const std::string& path, const std::string& className) {
  const std::optional<UnitFile> unit = UnitBeside(path);
  if (!unit) return false;
  constexpr std::uint64_t kMaxUnitBytes = 16ull << 20;
  try {
    const std::vector<std::string> chain =
        BaseChainInUnit(ReadFileText(unit->path, kMaxUnitBytes), className, unit->language);
    return !chain.empty() && RootKindOfLibraryClass(chain.back()) == RootKind::Frame;
  } catch (const EReadError&) {
    return false;  // a unit that cannot be read says nothing of the root
  }
}

// Whether anything in the document stands on another file.
bool HasInline(const FormObject& object) {
  return std::any_of(object.children.begin(), object.children.end(), [](const FormObject& c) {
    return c.ObjectKind() == FormObject::Kind::Inline || HasInline(c);
  });
}
bool NeedsMerge(const formats::FormDocument& document) {
  // Only an inherited root or an inline object at some depth below it calls for other files. An
  // inherited child under a plain root does not.
  return document.root.ObjectKind() == FormObject::Kind::Inherited || HasInline(document.root);
}

// A document merged with nothing.
MergedDocument Alone(formats::FormDocument own, const std::string& fileName, bool frameRoot) {
  MergedDocument out;
  // The places and the class name are read from own before the last step moves it into the result.
  out.places = PlaceDocument(own, 0);
  out.fileNames = {fileName};
  out.frameRoot = frameRoot || IsFrameClass(own.root.ClassName());
  out.document = std::move(own);
  return out;
}

// An object tree with the places of its pieces. The two are walked by the same child indices, so a
// change to one must be made in the other.
struct Placed {
  FormObject root;
  ObjectPlaces places;
};

// The merge, whatever the files are found among. Index 0 is the file read.
class Merger {
 public:
  virtual ~Merger() = default;
  Merger() = default;
  Merger(const Merger&) = delete;
  Merger& operator=(const Merger&) = delete;

  MergedDocument Run(formats::FormDocument own, const std::string& name) {
    MergedDocument out;
    out.document.format = own.format;
    out.document.lineEnd = own.lineEnd;
    out.document.prefix = own.prefix;
    out.document.suffix = own.suffix;
    // The file read must be added first, because index 0 stands for it in the recorded positions
    // and in the subclasses. The fields above are copied before own is moved away here.
    Add(name, std::move(own));
    AddOthers();
    Placed placed = Load(0);
    out.document.root = std::move(placed.root);
    out.places = std::move(placed.places);
    out.fileNames = names_;
    out.merged = merged_;
    if (merged_) out.own = std::move(documents_.front());
    out.frameRoot = IsFrameClass(out.document.root.ClassName()) || RootIsFrame(0);
    return out;
  }

 protected:
  // The file of the base of document index's inherited root and those
  // above it, nearest first; empty when its bases are not to be merged.
  virtual std::vector<int> BasesOf(int index) = 0;
  // The file whose root is of class className, for an inline object in
  // file index; nullopt when there is none.
  virtual std::optional<int> FrameOf(const std::string& className, int index) = 0;
  // Whether the unit of file index says its root is a frame.
  virtual bool RootIsFrame(int /*index*/) { return false; }
  // Adds the files known before the merge, after the one read.
  virtual void AddOthers() {}

  // Indices follow the order of adding. A reference from NameOf or DocumentOf may dangle after a
  // later Add, since the vectors can reallocate; keep the index instead.
  int Add(std::string name, formats::FormDocument document) {
    names_.push_back(std::move(name));
    documents_.push_back(std::move(document));
    return static_cast<int>(names_.size()) - 1;
  }
  [[nodiscard]] const std::string& NameOf(int index) const {
    return names_[static_cast<std::size_t>(index)];
  }
  [[nodiscard]] const formats::FormDocument& DocumentOf(int index) const {
    return documents_[static_cast<std::size_t>(index)];
  }

 private:
  // File index's root, its inline frames merged, without its bases.
  Placed LoadOwn(int index) {
    const formats::FormDocument& document = DocumentOf(index);
    Placed placed{document.root, PlaceDocument(document, index)};
    // The document is last read here: expanding the inlines may open more files and so move the
    // stored documents. The root's class is on the list meanwhile, so that a frame holding itself
    // is found.
    expanding_.push_back(document.root.ClassName());
    ExpandInlines(placed.root, placed.places);
    expanding_.pop_back();
    return placed;
  }

  // File index's root merged with its bases and frames.
  Placed Load(int index) {
    Placed own = LoadOwn(index);
    if (own.root.ObjectKind() != FormObject::Kind::Inherited) return own;
    const std::vector<int> bases = BasesOf(index);
    if (bases.empty()) return own;
    merged_ = true;
    // Bases come nearest first, so merging starts from the last and each nearer file overrides
    // what is there. With three bases the order is 2, 1, 0, then the file itself. The ancestors of
    // a base are not asked for again, so BasesOf must give the whole chain.
    Placed merged = LoadOwn(bases.back());
    for (std::size_t i = bases.size() - 1; i-- > 0;) {
      const Placed nearer = LoadOwn(bases[i]);
      MergeInherited(merged.root, merged.places, nearer.root, nearer.places);
    }
    MergeInherited(merged.root, merged.places, own.root, own.places);
    return merged;
  }

  void ExpandInlines(FormObject& object, ObjectPlaces& places) {
    for (std::size_t i = 0; i < object.children.size(); ++i) {
      FormObject& child = object.children[i];
      ObjectPlaces& childPlaces = places.children[i];
      // Inner objects go first, so frames nested in what this file writes are complete before the
      // child is laid over its frame. Those in the frame's own file are expanded by Load.
      ExpandInlines(child, childPlaces);
      if (child.ObjectKind() != FormObject::Kind::Inline) continue;
      const int from = childPlaces.header.keyword.file;
      const std::optional<int> frameFile = FrameOf(child.ClassName(), from);
      if (!frameFile) continue;  // read as it stands, with a note
      // A class still being expanded would pull in its own file again without end: TFrameA holding
      // TFrameB holding TFrameA stops here. The size test bounds chains that do not repeat.
      const bool loops = std::any_of(expanding_.begin(), expanding_.end(),
                                     [&](const auto& c) { return SameText(c, child.ClassName()); });
      if (loops || expanding_.size() > static_cast<std::size_t>(kMaxAncestorDepth)) {
        std::string chain;
        for (const std::string& c : expanding_) chain += c + " -> ";
        const SourcePos at = childPlaces.header.className;
        throw EReadError(
            NameOf(from), at.line, at.column,
            "frames hold each other in a loop or too deep: " + chain + child.ClassName());
      }
      merged_ = true;
      // LoadOwn takes a file's class off the list once its inlines are done, so the frame's class
      // is pushed here to stay listed while its bases load too.
      expanding_.push_back(child.ClassName());
      Placed frame = Load(*frameFile);
      expanding_.pop_back();
      frame.places.frame = true;
      // The frame is the base and the inline object the derived side, so values written in the
      // form win over the frame's. The merge sets neither the inline kind nor the index, so both
      // are restored afterwards.
      MergeInherited(frame.root, frame.places, child, childPlaces);
      frame.root.SetKind(FormObject::Kind::Inline);
      frame.root.SetIndex(child.Index());
      child = std::move(frame.root);
      childPlaces = std::move(frame.places);
    }
  }

  std::vector<std::string> names_;
  std::vector<formats::FormDocument> documents_;
  std::vector<std::string> expanding_;  // the classes whose files are being merged
  bool merged_ = false;
};

class FileMerger final : public Merger {
 public:
  explicit FileMerger(const TFormReadOptions& options) : options_(options) {}

 protected:
  std::vector<int> BasesOf(int index) override {
    const std::string& path = NameOf(index);
    const AncestorChain chain =
        FindAncestorFiles(path, DocumentOf(index).root.ClassName(), options_.ancestors);
    // Inherited frames come through here as well; only the file read may set the library base.
    if (index == 0) libraryBase_ = chain.libraryBase;
    std::vector<int> bases;
    bases.reserve(chain.forms.size());
    for (const AncestorForm& form : chain.forms) bases.push_back(Open(form.formPath));
    return bases;
  }

  std::optional<int> FrameOf(const std::string& className, int index) override {
    // Found once per class and folder: a form holds many frames of a class.
    std::string key = FoldedText(className) + '\n' + FolderOf(NameOf(index));
    if (const auto it = frames_.find(key); it != frames_.end()) return it->second;
    const std::optional<std::string> path =
        FindFormFileOfClass(className, NameOf(index), options_.ancestors);
    const std::optional<int> found = path ? std::optional<int>(Open(*path)) : std::nullopt;
    // A class without a file is stored as well, so the search is not repeated for it.
    frames_.emplace(std::move(key), found);
    return found;
  }

  bool RootIsFrame(int index) override {
    const formats::FormObject& root = DocumentOf(index).root;
    if (root.ObjectKind() == FormObject::Kind::Inherited) {
      return RootKindOfLibraryClass(libraryBase_) == RootKind::Frame;
    }
    return UnitSaysFrame(NameOf(index), root.ClassName());
  }

 private:
  int Open(const std::string& path) {
    // A base or frame reached twice by the same path is parsed once and keeps one index, so its
    // positions name the same file.
    if (const auto it = opened_.find(path); it != opened_.end()) return it->second;
    const std::string text = ReadFileText(path, options_.maxBytes);
    const int index = Add(path, ParseDocument(text, path));
    opened_.emplace(path, index);
    return index;
  }

  static std::string FolderOf(const std::string& path) {
    // Going through u8string makes the path be read as UTF-8 whatever the system's narrow encoding
    // is.
    const std::u8string folder =
        std::filesystem::path(std::u8string(path.begin(), path.end())).parent_path().u8string();
    return {folder.begin(), folder.end()};
  }

  const TFormReadOptions& options_;
  std::map<std::string, int> opened_;
  std::map<std::string, std::optional<int>> frames_;
  std::string libraryBase_;
};

class TextMerger final : public Merger {
 public:
  explicit TextMerger(const TFormReadOptions& options) : options_(options) {}

 protected:
  void AddOthers() override {
    for (const TFormReadOptions::Text& t : options_.ancestorTexts) {
      Add(t.fileName, ParseDocument(t.text, t.fileName));
    }
    for (const std::string& path : options_.ancestors) {
      Add(path, ParseDocument(ReadFileText(path, options_.maxBytes), path));
    }
    // Index 0 is the file read, so the others run from 1 to count_ inclusive: two texts and one
    // path give 1 to 3, the texts first.
    count_ = static_cast<int>(options_.ancestorTexts.size() + options_.ancestors.size());
  }

  std::vector<int> BasesOf(int index) override {
    std::vector<int> bases;
    // The order of the texts is the chain: the following ones are taken as bases until a root that
    // is not inherited ends it. If text 1 is inherited and text 2 is not, file 0 gets 1 and 2.
    for (int i = index + 1; i <= count_; ++i) {
      bases.push_back(i);
      if (DocumentOf(i).root.ObjectKind() != FormObject::Kind::Inherited) return bases;
    }
    const std::string& last = NameOf(bases.empty() ? index : bases.back());
    throw EReadError(last, "inherited " +
                               DocumentOf(bases.empty() ? index : bases.back()).root.ClassName() +
                               ": no text of its base follows it among the ancestor texts");
  }

  std::optional<int> FrameOf(const std::string& className, int /*index*/) override {
    // The first text whose root has the class wins; unlike a base, a frame's text may stand before
    // or after the file that uses it.
    for (int i = 1; i <= count_; ++i) {
      if (SameText(DocumentOf(i).root.ClassName(), className)) return i;
    }
    return std::nullopt;
  }

 private:
  const TFormReadOptions& options_;
  int count_ = 0;  // the texts after the one read
};

}  // namespace

MergedDocument MergeFromFiles(formats::FormDocument own, const std::string& path,
                              const TFormReadOptions& options) {
  if (!NeedsMerge(own)) {
    const bool frame = UnitSaysFrame(path, own.root.ClassName());
    return Alone(std::move(own), path, frame);
  }
  FileMerger merger(options);
  return merger.Run(std::move(own), path);
}

MergedDocument MergeFromTexts(formats::FormDocument own, const std::string& fileName,
                              const TFormReadOptions& options) {
  // With no texts to merge from, an inherited form is read as it stands; going on to the merger
  // would make BasesOf throw.
  if ((options.ancestorTexts.empty() && options.ancestors.empty()) || !NeedsMerge(own)) {
    return Alone(std::move(own), fileName, false);
  }
  TextMerger merger(options);
  return merger.Run(std::move(own), fileName);
}

}  // namespace ampliform::vcl
