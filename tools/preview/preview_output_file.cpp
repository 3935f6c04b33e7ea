// Writing an output file through a temporary file and a rename.
#include "preview_output_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ampliform::preview {
namespace {

// Removes the temporary file unless the rename has taken it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!path_.empty()) {
      std::error_code ignored;
      std::filesystem::remove(path_, ignored);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  void Release() { path_.clear(); }

 private:
  std::filesystem::path path_;
};

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  const std::filesystem::path target(path);
  if (target.filename().empty()) throw OutputError(path + ": not a file name");
  std::filesystem::path temporaryPath = target;
  temporaryPath += ".partial";
  TemporaryFile temporary(temporaryPath);
  {
    std::ofstream out(temporary.Path(), std::ios::binary | std::ios::trunc);
    if (!out) throw OutputError(path + ": cannot create the file");
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    if (!out) throw OutputError(path + ": cannot write the file");
  }
  std::error_code error;
  std::filesystem::rename(temporary.Path(), target, error);
  if (error) throw OutputError(path + ": cannot replace the file: " + error.message());
  temporary.Release();
}

}  // namespace ampliform::preview
