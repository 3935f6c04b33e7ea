// Where the headers a resource script includes come from: a function that
// gives a header's text by its name, or the files of the script's folder and
// of the include folders given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ampliform::vcl {

class IncludeSource {
 public:
  IncludeSource() = default;
  IncludeSource(const IncludeSource&) = delete;
  IncludeSource& operator=(const IncludeSource&) = delete;
  virtual ~IncludeSource() = default;

  // What an #include "name" (angled: <name>) stands for: the key of the
  // header (it names the header in errors and tells one header from
  // another), no key when there is no such header, or the reason the name
  // is refused. includers: the folders of the files being read, the
  // including file's first, where a quoted name is looked for first.
  struct Found {
    std::optional<std::string> key;
    std::string refusal;
  };
  virtual Found Find(const std::string& name, bool angled,
                     const std::vector<std::string>& includers) = 0;
  // The folder of a header's key, as includers takes it.
  [[nodiscard]] virtual std::string FolderOf(const std::string& key) const = 0;

  // The header's text in UTF-8 and the bytes it took. A header of more than
  // budget bytes may be left unread: then text is empty and bytes is its
  // size. nullopt when it cannot be had after all. Throws EReadError for a
  // header that is there but cannot be read.
  struct Header {
    std::string text;
    std::uint64_t bytes = 0;
    bool unicode = false;  // the bytes began with a byte order mark
  };
  virtual std::optional<Header> Read(const std::string& key, std::uint64_t budget) = 0;
};

// Headers given by a function of their name, known by the name as written.
class FunctionIncludes final : public IncludeSource {
 public:
  using Reader = std::function<std::optional<std::string>(const std::string&)>;
  explicit FunctionIncludes(const Reader& read) : read_(read) {}
  Found Find(const std::string& name, bool /*angled*/,
             const std::vector<std::string>& /*includers*/) override {
    return {name, {}};
  }
  [[nodiscard]] std::string FolderOf(const std::string& /*key*/) const override { return {}; }
  std::optional<Header> Read(const std::string& key, std::uint64_t budget) override;

 private:
  const Reader& read_;
};

// Headers as files: a quoted name is looked for in the folders of the files
// being read (the including file's first, the script's last), then in each
// include folder; an angled name in the include folders only. Read as
// UTF-8, or UTF-16 with its mark.
class FileIncludes final : public IncludeSource {
 public:
  explicit FileIncludes(std::vector<std::string> includeFolders);
  Found Find(const std::string& name, bool angled,
             const std::vector<std::string>& includers) override;
  [[nodiscard]] std::string FolderOf(const std::string& key) const override;
  std::optional<Header> Read(const std::string& key, std::uint64_t budget) override;

 private:
  std::vector<std::string> folders_;
  // By name and where it is looked for: a header included again is not
  // looked for again.
  std::unordered_map<std::string, Found> found_;
};

// An include's name as a relative path with '/' between its parts ('\' is
// taken as '/', "." parts dropped, ".." parts taking back the part before
// them), or the reason it is refused: empty, a control character, an
// absolute path ("/x", "\\server\x", "C:\x", "C:x"), or a path that leaves
// the folder it is looked for in ("../x", "a/../../x").
struct IncludePath {
  std::string path;
  std::string refusal;
};
IncludePath CheckIncludeName(std::string_view name);

}  // namespace ampliform::vcl
