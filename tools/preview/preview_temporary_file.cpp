// The temporary file of a write: created under a name nobody holds, written,
// flushed and renamed over the target, or removed.
#include "preview_temporary_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "preview_temporary_file_native.h"

namespace ampliform::preview {
namespace {

// At most this much of the target's name goes into the temporary name, so
// that the whole stays within the 255 bytes a file name may have.
constexpr std::size_t kNameKept = 64;

// 64 random bits in hex.
std::string RandomSuffix() {
  std::random_device device;
  const std::uint64_t value = (std::uint64_t{device()} << 32) ^ device();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

const std::function<std::string()>& SuffixSource(const WriteSeams& seams) {
  static const std::function<std::string()> random = RandomSuffix;
  return seams.nameSuffix ? seams.nameSuffix : random;
}

}  // namespace

NativePath TemporaryName(const NativePath& targetName, const std::string& suffix) {
  std::size_t kept = std::min(targetName.size(), kNameKept);
  while (kept > 0 && kept < targetName.size() && !StartsCharacter(targetName, kept)) --kept;
  return ToNativePath(".") + targetName.substr(0, kept) + ToNativePath("." + suffix + ".tmp");
}

TemporaryFile::TemporaryFile(const std::string& displayPath, const OutputTarget& target,
                             const WriteSeams& seams)
    : displayPath_(displayPath),
      target_(target),
      seams_(seams),
      file_(std::make_unique<Native>(displayPath, target, SuffixSource(seams))) {}

TemporaryFile::~TemporaryFile() = default;

void TemporaryFile::Write(std::string_view text) {
  while (!text.empty()) {
    const std::size_t done = file_->WritePiece(text.data(), text.size());
    text.remove_prefix(done);
    written_ += done;
    if (seams_.progress) seams_.progress(written_);
  }
}

void TemporaryFile::Prepend(std::string_view head) {
  auto fresh = std::make_unique<Native>(displayPath_, target_, SuffixSource(seams_));
  for (std::string_view rest = head; !rest.empty();) {
    rest.remove_prefix(fresh->WritePiece(rest.data(), rest.size()));
  }
  written_ += head.size();
  if (seams_.progress && !head.empty()) seams_.progress(written_);
  std::vector<char> buffer(kTemporaryPieceSize);
  for (std::uint64_t offset = 0;;) {
    const std::size_t got = file_->ReadAt(offset, buffer.data(), buffer.size());
    if (got == 0) break;
    offset += got;
    for (std::string_view rest(buffer.data(), got); !rest.empty();) {
      rest.remove_prefix(fresh->WritePiece(rest.data(), rest.size()));
    }
  }
  file_ = std::move(fresh);  // the first file is removed as it goes
}

void TemporaryFile::Finish() {
  file_->Finish(target_);
}

void TemporaryFile::Rename() {
  file_->Rename(target_);
}

}  // namespace ampliform::preview
