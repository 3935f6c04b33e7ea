// The preview fuzzer's own folder: made afresh under the system's temporary
// folder, holding the fixed form files and the output files of one run at a
// time, removed with everything in it at the end. The tool never sees a path
// outside it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ampliform::fuzz {

class PreviewScratch {
 public:
  // Makes the folder (mkdtemp, so that no other process shares it) and
  // writes the fixed forms into it.
  PreviewScratch();
  ~PreviewScratch();
  PreviewScratch(const PreviewScratch&) = delete;
  PreviewScratch& operator=(const PreviewScratch&) = delete;

  // The path of the fixed form that an argument picks: the form of that name,
  // or else the one its first byte selects.
  [[nodiscard]] std::string FormFor(std::string_view argument) const;
  // The path of a file of that name in the folder.
  [[nodiscard]] std::string File(std::string_view name) const;
  [[nodiscard]] bool IsFixedForm(const std::string& path) const;
  // Whether path names a file directly in the folder other than a fixed form.
  [[nodiscard]] bool IsRunFile(const std::string& path) const;

  // The names in the folder that are not fixed forms, sorted.
  [[nodiscard]] std::vector<std::string> RunFiles() const;
  // Removes the files a run left, keeping the fixed forms.
  void RemoveRunFiles() const;

 private:
  std::filesystem::path path_;
};

}  // namespace ampliform::fuzz
