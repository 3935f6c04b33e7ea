// Finding and reading the headers of a resource script.
#include "rc_includes.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "file_text.h"
#include "rc_text.h"
#include "system_file.h"

namespace ampliform::vcl {

namespace {

bool IsDriveLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether something is at the UTF-8 path (a file, a folder, anything).
bool Exists(const std::string& path) {
  // With an error code passed, a failed lookup does not throw and counts as nothing there. The
  // status is that of a link itself, so a link whose target is gone still exists here.
  std::error_code error;
  const std::filesystem::path p(std::u8string(path.begin(), path.end()));
  return std::filesystem::exists(std::filesystem::symlink_status(p, error));
}

// An empty folder leaves the path relative to the current directory. FolderOf keeps its trailing
// separator, so none is added twice.
std::string Join(const std::string& folder, const std::string& path) {
  if (folder.empty()) return path;
  const char last = folder.back();
  return last == '/' || last == '\\' ? folder + path : folder + "/" + path;
}

}  // namespace

IncludePath CheckIncludeName(std::string_view name) {
  if (name.empty()) return {{}, "an empty name"};
  // The cast matters where char is signed: the bytes of non-ASCII UTF-8 would be negative there
  // and be refused as control characters.
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return {{}, "a control character"};
  }
  if (name[0] == '/' || name[0] == '\\' ||
      (name.size() >= 2 && IsDriveLetter(name[0]) && name[1] == ':')) {
    return {{}, "an absolute path"};
  }
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The bound includes name.size() so that a last part is handled like the others; "a/" ends with
  // an empty part, which is dropped, giving "a".
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    // Resolved on the text alone, without asking the file system: "a/b/../x" holds a, b, then a,
    // then a, x, and gives "a/x".
    if (part == "..") {
      if (parts.empty()) return {{}, "a path that leaves the folder it is looked for in"};
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  if (parts.empty()) return {{}, "a folder, not a file"};
  IncludePath result;
  for (const std::string_view part : parts) {
    if (!result.path.empty()) result.path += '/';
    result.path += part;
  }
  return result;
}

std::optional<IncludeSource::Header> FunctionIncludes::Read(const std::string& key,
                                                            std::uint64_t /*budget*/) {
  std::optional<std::string> text = read_(key);
  if (!text) return std::nullopt;
  Header header;
  // Taken before the move below empties the string.
  header.bytes = text->size();
  header.text = std::move(*text);
  return header;
}

FileIncludes::FileIncludes(std::vector<std::string> includeFolders)
    : folders_(std::move(includeFolders)) {}

IncludeSource::Found FileIncludes::Find(const std::string& name, bool angled,
                                        const std::vector<std::string>& includers) {
  // The cache key. A quoted name adds the includers in order, since the first match wins; the NUL
  // keeps "ab", "c" apart from "a", "bc".
  std::string where = name;
  where += angled ? '>' : '"';
  if (!angled) {
    for (const std::string& folder : includers) {
      where += '\0';
      where += folder;
    }
  }
  // Misses and refusals are remembered too, so a header created after a failed lookup stays
  // unfound for this object.
  if (const auto known = found_.find(where); known != found_.end()) return known->second;
  Found found;
  const IncludePath checked = CheckIncludeName(name);
  if (!checked.refusal.empty()) {
    found.refusal = checked.refusal;
  } else {
    auto look = [&](const std::vector<std::string>& folders) {
      for (const std::string& folder : folders) {
        std::string candidate = Join(folder, checked.path);
        if (Exists(candidate)) {
          found.key = std::move(candidate);
          return true;
        }
      }
      return false;
    };
    // A match sets found.key; if neither list has one, the key stays empty, which means no such
    // header.
    if (angled || !look(includers)) look(folders_);
  }
  return found_.emplace(std::move(where), std::move(found)).first->second;
}

std::string FileIncludes::FolderOf(const std::string& key) const {
  const std::size_t slash = key.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : key.substr(0, slash + 1);
}

std::optional<IncludeSource::Header> FileIncludes::Read(const std::string& key,
                                                        std::uint64_t budget) {
  const std::unique_ptr<SystemFile> file = OpenRegularFile(key);
  Header header;
  // Too large: bytes above budget with empty text tells the caller it was left unread.
  if (file->Size() > budget) {
    header.bytes = file->Size();
    return header;
  }
  std::string bytes = ReadFileText(*file, key, budget);
  // Size and mark are taken from the raw bytes, before ScriptText is handed them.
  header.bytes = bytes.size();
  header.unicode = HasByteOrderMark(bytes);
  header.text = ScriptText(std::move(bytes), key);
  return header;
}

}  // namespace ampliform::vcl
