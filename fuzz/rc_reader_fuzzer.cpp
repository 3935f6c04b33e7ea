// Fuzzes the resource-script reader: the names of the dialogs of an
// arbitrary text, then each of them read and laid out as a template. A
// malformed text must give EReadError and nothing else; an #include gets a
// small fixed header or nothing. Each template that reads then goes the
// preview tool's way: made by the simulated desktop's dialog manager,
// attached, given twice its size, detached and destroyed; the attachment
// may refuse the window (EInvalidOperation), nothing else may fail.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <ampliform/attach.h>
#include <ampliform/classlib/classes.h>
#include "fuzz_desktop.h"

namespace ampliform::fuzz {
namespace {

[[noreturn]] void RcFinding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

std::optional<std::string> ReadInclude(const std::string& name) {
  if (name == "resource.h") {
    return std::string(
        "#define IDD_ONE 100\n#define IDC_A 1001\n#define IDC_B (IDC_A + 1)\n#include "
        "\"more.h\"\n");
  }
  if (name == "more.h") return std::string("#ifndef IDC_C\n#define IDC_C \\\n 5\n#endif\n");
  // A header that includes itself reaches the depth limit.
  if (name == "deep.h") return std::string("#include \"deep.h\"\n");
  return std::nullopt;
}

template <typename F>
bool OnlyReadErrors(const char* what, F&& f) {
  static const bool trace = std::getenv("AMPLIFORM_FUZZ_TRACE") != nullptr;
  try {
    f();
    return true;
  } catch (const vcl::EReadError& e) {
    if (trace) std::fprintf(stderr, "%s: %s\n", what, e.what());
    if (std::string(e.what()).empty())
      RcFinding(std::string(what) + ": EReadError without a message");
    return false;
  } catch (const std::exception& e) {
    RcFinding(std::string(what) + ": " + typeid(e).name() + " escaped the reader: " + e.what());
  } catch (...) {
    RcFinding(std::string(what) + ": a non-standard exception escaped the reader");
  }
}

INT_PTR CALLBACK LeaveToTheDialogManager(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// Makes the dialog hidden, attaches it and gives it twice its size.
void RunDialog(std::vector<WORD> block, std::size_t items) {
  block[2] &= static_cast<WORD>(~(WS_VISIBLE >> 16));  // the style's high word
  FuzzDesktop fresh;
  const HWND dialog =
      os::CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(block.data()),
                                     nullptr, &LeaveToTheDialogManager, 0);
  if (dialog == nullptr) return;  // a class the desktop does not know, a child dialog
  if (vcl::DirectChildWindows(dialog).size() > items)
    Finding("a dialog with more children than its template has items");
  try {
    TAttachment attachment = Attach(dialog);
    RECT r{};
    os::GetWindowRect(dialog, &r);
    os::ShowWindow(dialog, SW_SHOWNORMAL);
    os::MoveWindow(dialog, r.left, r.top, 2 * (r.right - r.left), 2 * (r.bottom - r.top), TRUE);
    attachment.Detach();
  } catch (const vcl::EInvalidOperation&) {
  }
  os::DestroyWindow(dialog);
  if (os::IsWindow(dialog)) Finding("the dialog outlived DestroyWindow");
}

void OneInput(std::string_view text) {
  std::vector<std::string> names;
  if (!OnlyReadErrors("DialogNames", [&] { names = vcl::DialogNames(text, "fuzz.rc"); })) return;
  for (const std::string& name : names) {
    OnlyReadErrors("ReadDialog", [&] {
      const vcl::TDialogTemplate t = vcl::ReadDialog(text, "fuzz.rc", name, ReadInclude);
      const std::vector<WORD> block = vcl::EncodeDialogTemplate(t);
      // The header alone is 13 WORDs; every item adds at least 13 more.
      if (block.size() < 13 + 13 * t.items.size()) RcFinding("a template shorter than its items");
      if (block[0] != 1 || block[1] != 0xFFFF) RcFinding("a template without its signature");
      if (block[8] != t.items.size()) RcFinding("a template with the wrong control count");
      RunDialog(block, t.items.size());
    });
  }
}

}  // namespace
}  // namespace ampliform::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ampliform::fuzz::OneInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
