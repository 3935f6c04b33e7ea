// The files the preview fuzzer hands the tool: form files (the fuzzer's
// baseline form, the examples, and two that fail to load) and, for --dialog,
// resource scripts (the dialog demo's, two small handmade ones, and one that
// fails to read) with the header the demo's includes. The fuzz input never
// names a file itself; it picks one of these.
#pragma once

#include <span>
#include <string_view>

namespace ampliform::fuzz {

struct FixedForm {
  std::string_view name;  // the file's name in the scratch folder
  std::string_view text;
  bool written = true;  // false: the file is never made, so that opening it fails
};

// The forms, baseline first. The examples are built in from examples/ when
// the fuzz build is configured.
std::span<const FixedForm> PreviewForms();
// The resource scripts a command line with --dialog picks from, the dialog
// demo's first (built in from examples/dialog_demo/).
std::span<const FixedForm> PreviewScripts();
// The headers the scripts include: written next to them, never picked.
std::span<const FixedForm> PreviewIncludes();

}  // namespace ampliform::fuzz
