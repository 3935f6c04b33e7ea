// Writing an output file: find the file replaced, refuse what must stay, then
// replace it through a temporary file.
#include "preview_output_file.h"

#include "preview_native_path.h"
#include "preview_output_target.h"
#include "preview_temporary_file.h"

namespace ampliform::preview {

void WriteFileAtomically(const std::string& path, std::string_view contents,
                         const WriteSeams& seams) {
  const OutputTarget target = ResolveOutputTarget(path, ToNativePath(path));
  ReplaceThroughTemporaryFile(path, target, contents, seams);
}

}  // namespace ampliform::preview
