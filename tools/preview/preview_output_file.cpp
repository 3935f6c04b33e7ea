// Writing output files: find each file replaced, refuse what must stay, then
// replace them all through temporary files.
#include "preview_output_file.h"

#include <optional>

#include "preview_native_path.h"
#include "preview_output_target.h"
#include "preview_temporary_file.h"

namespace ampliform::preview {

// One file of the set: its target, checked, and its temporary file once
// something is written.
class PendingOutputs::Output final : public OutputSink {
 public:
  Output(std::string path, std::string option, const WriteSeams& seams)
      : path_(std::move(path)),
        option_(std::move(option)),
        seams_(seams),
        target_(ResolveOutputTarget(path_, ToNativePath(path_))) {}

  void Write(std::string_view text) override { File().Write(text); }
  void Prepend(std::string_view head) override { File().Prepend(head); }

  [[nodiscard]] const std::string& Path() const { return path_; }
  [[nodiscard]] const std::string& Option() const { return option_; }
  [[nodiscard]] const OutputTarget& Target() const { return target_; }

  // A file nothing was written to is made empty.
  void Finish() { File().Finish(); }
  void Recheck() const { RecheckOutputTarget(path_, target_); }
  void Rename() { file_->Rename(); }

 private:
  TemporaryFile& File() {
    if (!file_) file_.emplace(path_, target_, seams_);
    return *file_;
  }

  std::string path_;
  std::string option_;
  const WriteSeams& seams_;
  OutputTarget target_;
  std::optional<TemporaryFile> file_;  // after target_: it refers to it
};

PendingOutputs::PendingOutputs(WriteSeams seams) : seams_(std::move(seams)) {}

// The temporary files go first, the last made first; each target's folder
// stays open until its file is gone.
PendingOutputs::~PendingOutputs() {
  while (!outputs_.empty()) outputs_.pop_back();
}

OutputSink& PendingOutputs::Add(const std::string& path, const std::string& option) {
  auto output = std::make_unique<Output>(path, option, seams_);
  for (const auto& other : outputs_) {
    if (SameTarget(other->Target(), output->Target())) {
      throw OutputError(option + ": '" + path + "' is also the file of " + other->Option() + " ('" +
                        other->Path() + "'), under another name; expected a file of its own");
    }
  }
  if (seams_.checked) seams_.checked(path);
  outputs_.push_back(std::move(output));
  return *outputs_.back();
}

void PendingOutputs::Commit() {
  for (const auto& output : outputs_) output->Finish();
  for (const auto& output : outputs_) output->Recheck();
  std::string replaced;  // the files renamed so far, for a failure half way
  for (const auto& output : outputs_) {
    try {
      output->Rename();
    } catch (const OutputError& e) {
      if (replaced.empty()) throw;
      throw OutputError(std::string(e.what()) + " (replaced before it: " + replaced + ")");
    }
    replaced += (replaced.empty() ? "" : ", ") + output->Path();
  }
}

void WriteFileAtomically(const std::string& path, std::string_view contents,
                         const WriteSeams& seams) {
  PendingOutputs outputs(seams);
  outputs.Add(path, "").Write(contents);
  outputs.Commit();
}

}  // namespace ampliform::preview
