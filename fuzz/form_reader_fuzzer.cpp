// Fuzzes the text form-file reader: the text is read into a form, whose
// components (TAmpliform among them) then run Loaded. A malformed text must
// give EReadError and nothing else, and must leave a form loaded before it
// working; a text that reads must write back to a text that reads again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <ampliform/ampliform.h>
#include "baseline_form.h"
#include "fuzz_desktop.h"

namespace ampliform::fuzz {
namespace {

// What a loaded form answers to a resize: Button1's left edge after WM_SIZE.
int ButtonLeftAfterResize(vcl::TForm& form, unsigned width, unsigned height) {
  os::SendMessageW(form.Handle(), WM_SIZE, SIZE_RESTORED,
                   MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
  auto* button = dynamic_cast<vcl::TControl*>(form.FindComponent("Button1"));
  if (button == nullptr) Finding("the baseline form lost Button1");
  return button->Left();
}

std::unique_ptr<vcl::TForm> ReadOrReport(std::string_view text, const char* what) {
  // AMPLIFORM_FUZZ_TRACE=1 tells whether a reproduced input reads.
  static const bool trace = std::getenv("AMPLIFORM_FUZZ_TRACE") != nullptr;
  try {
    std::unique_ptr<vcl::TForm> form = vcl::ReadForm(text, "fuzz.dfm");
    if (trace) std::fprintf(stderr, "%s: reads, %d components\n", what, form->ComponentCount());
    return form;
  } catch (const vcl::EReadError& e) {
    if (trace) std::fprintf(stderr, "%s: %s\n", what, e.what());
    if (std::string(e.what()).empty())
      Finding(std::string(what) + ": EReadError without a message");
    return nullptr;
  } catch (const std::exception& e) {
    Finding(std::string(what) + ": " + typeid(e).name() + " escaped the reader: " + e.what());
  } catch (...) {
    Finding(std::string(what) + ": a non-standard exception escaped the reader");
  }
}

void OneInput(std::string_view text) {
  FuzzDesktop session;
  std::unique_ptr<vcl::TForm> baseline = vcl::ReadForm(kBaselineForm, "baseline.dfm");
  const std::size_t instancesBefore = unit::InstanceCount();

  std::unique_ptr<vcl::TForm> form = ReadOrReport(text, "fuzzed text");
  if (!form) {
    if (unit::InstanceCount() != instancesBefore)
      Finding("a failed read left a component registered");
  } else {
    // Exercise the loaded form once, then write it and read it back.
    os::SendMessageW(form->Handle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 400));
    const std::string written = vcl::WriteForm(*form);
    if (!ReadOrReport(written, "written form"))
      Finding("a form that was read does not read back:\n" + written);
  }
  // The form loaded first still scales: 10 at 400 wide gives 20 at 800.
  if (ButtonLeftAfterResize(*baseline, 800, 300) != 20)
    Finding("the baseline form stopped scaling");
  form.reset();
  if (ButtonLeftAfterResize(*baseline, 400, 300) != 10)
    Finding("the baseline form stopped scaling");
}

}  // namespace
}  // namespace ampliform::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ampliform::fuzz::OneInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
