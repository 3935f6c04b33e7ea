// The preview fuzzer's scratch folder.
#include "preview_scratch.h"

#include <stdlib.h>  // mkdtemp (POSIX)

#include <algorithm>
#include <fstream>
#include <system_error>

#include "fuzz_desktop.h"
#include "preview_forms.h"

namespace ampliform::fuzz {
namespace {

// Every fixed file, in the order the lists give them.
std::vector<FixedForm> FixedFiles() {
  std::vector<FixedForm> files;
  for (const std::span<const FixedForm> list :
       {PreviewForms(), PreviewScripts(), PreviewIncludes()}) {
    files.insert(files.end(), list.begin(), list.end());
  }
  return files;
}

}  // namespace

PreviewScratch::PreviewScratch() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "ampliform-fuzz-preview-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) Finding("cannot make a scratch folder at " + pattern);
  path_ = pattern;
  for (const FixedForm& form : FixedFiles()) {
    if (!form.written) continue;
    std::ofstream out(path_ / std::string(form.name), std::ios::binary);
    out.write(form.text.data(), static_cast<std::streamsize>(form.text.size()));
    if (!out) Finding("cannot write " + std::string(form.name) + " into " + path_.string());
  }
}

PreviewScratch::~PreviewScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string PreviewScratch::FormFor(std::string_view argument, bool dialog) const {
  const std::vector<FixedForm> all = FixedFiles();
  const auto named =
      std::find_if(all.begin(), all.end(), [&](const FixedForm& f) { return f.name == argument; });
  if (named != all.end()) return (path_ / std::string(named->name)).string();
  const std::span<const FixedForm> files = dialog ? PreviewScripts() : PreviewForms();
  const std::size_t index =
      (argument.empty() ? 0 : static_cast<unsigned char>(argument[0])) % files.size();
  return (path_ / std::string(files[index].name)).string();
}

std::string PreviewScratch::File(std::string_view name) const {
  return (path_ / std::string(name)).string();
}

bool PreviewScratch::IsFixedForm(const std::string& path) const {
  const std::vector<FixedForm> all = FixedFiles();
  return std::any_of(all.begin(), all.end(), [&](const FixedForm& f) {
    return path == (path_ / std::string(f.name)).string();
  });
}

bool PreviewScratch::IsRunFile(const std::string& path) const {
  const std::filesystem::path p(path);
  return p.has_filename() && p.parent_path() == path_ && !IsFixedForm(path);
}

std::vector<std::string> PreviewScratch::RunFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    if (!IsFixedForm(entry.path().string())) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void PreviewScratch::RemoveRunFiles() const {
  for (const std::string& name : RunFiles()) {
    std::error_code error;
    std::filesystem::remove_all(path_ / name, error);
    if (error) Finding("cannot remove " + (path_ / name).string() + ": " + error.message());
  }
}

}  // namespace ampliform::fuzz
