// The form files the preview fuzzer hands the tool: the fuzzer's baseline
// form, the examples, and two that fail to load. The fuzz input never names a
// file itself; it picks one of these.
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

}  // namespace ampliform::fuzz
