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
  // writes the fixed forms, scripts and headers into it.
  PreviewScratch();
  ~PreviewScratch();
  PreviewScratch(const PreviewScratch&) = delete;
  PreviewScratch& operator=(const PreviewScratch&) = delete;

  // The path of the fixed file that a form argument picks: the form, script
  // or header of that name (whatever the command line asks of it), or else
  // the one its first byte selects among the scripts for a command line
  // with --dialog (dialog true), among the forms for any other.
  [[nodiscard]] std::string FormFor(std::string_view argument, bool dialog) const;
  // The path of a file of that name in the folder.
  [[nodiscard]] std::string File(std::string_view name) const;
  // Whether path is one of the fixed forms, scripts or headers.
  [[nodiscard]] bool IsFixedForm(const std::string& path) const;
  // Whether path names a file directly in the folder other than a fixed one.
  [[nodiscard]] bool IsRunFile(const std::string& path) const;

  // The names in the folder that are not fixed files, sorted.
  [[nodiscard]] std::vector<std::string> RunFiles() const;
  // Removes the files a run left, keeping the fixed files.
  void RemoveRunFiles() const;

 private:
  std::filesystem::path path_;
};

}  // namespace ampliform::fuzz
