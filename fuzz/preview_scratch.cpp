// The preview fuzzer's scratch folder.
#include "preview_scratch.h"

#include <stdlib.h>  // mkdtemp (POSIX)

#include <algorithm>
#include <fstream>
#include <system_error>

#include "fuzz_desktop.h"
#include "preview_forms.h"

namespace ampliform::fuzz {

PreviewScratch::PreviewScratch() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "ampliform-fuzz-preview-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) Finding("cannot make a scratch folder at " + pattern);
  path_ = pattern;
  for (const FixedForm& form : PreviewForms()) {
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

std::string PreviewScratch::FormFor(std::string_view argument) const {
  const std::span<const FixedForm> forms = PreviewForms();
  const auto named = std::find_if(forms.begin(), forms.end(),
                                  [&](const FixedForm& f) { return f.name == argument; });
  const std::size_t index =
      named != forms.end()
          ? static_cast<std::size_t>(named - forms.begin())
          : (argument.empty() ? 0 : static_cast<unsigned char>(argument[0])) % forms.size();
  return (path_ / std::string(forms[index].name)).string();
}

std::string PreviewScratch::File(std::string_view name) const {
  return (path_ / std::string(name)).string();
}

bool PreviewScratch::IsFixedForm(const std::string& path) const {
  const std::span<const FixedForm> forms = PreviewForms();
  return std::any_of(forms.begin(), forms.end(), [&](const FixedForm& f) {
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
