// The consumer application: builds an elastic form with the installed
// headers and library, grows it, and checks that its control grew along.
// Exits 0 when the form behaved, 1 with a message otherwise.
// The application's own core/ and platform/ headers come first on its include
// path (own_headers/): Ampliform's headers must not pick them up.
#include "core/scaling_math.h"
#include "platform/os/os.h"

// The chief header under both of its names.
#include <Ampliform.h>
#include <ampliform/ampliform.h>
#include <ampliform/attach.h>
#include <ampliform/version.h>

#include <iostream>
#include <string_view>

namespace {

int Fail(const char* what) {
  std::cerr << "consumer: " << what << '\n';
  return 1;
}

// A window made as a Win32 program makes it, with one button, attached:
// the button doubles with the client area. True when it did.
bool AttachedWindowScales() {
  using namespace ampliform;
  const os::WString cls = os::Utf8ToWide("ConsumerRawWindow");
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) {
    return os::DefWindowProcW(h, m, w, l);
  };
  wc.hInstance = os::GetModuleHandleW(nullptr);
  wc.lpszClassName = cls.c_str();
  os::RegisterClassExW(&wc);
  const HWND hwnd = os::CreateWindowExW(0, cls.c_str(), cls.c_str(), WS_POPUP, 0, 0, 400, 300,
                                        nullptr, nullptr, wc.hInstance, nullptr);
  const HWND button =
      os::CreateWindowExW(0, os::Utf8ToWide("Button").c_str(), nullptr, WS_CHILD | WS_VISIBLE, 100,
                          100, 80, 24, hwnd, reinterpret_cast<HMENU>(1), wc.hInstance, nullptr);
  bool doubled = false;
  {
    const TAttachment attachment = Attach(hwnd);
    os::ShowWindow(hwnd, SW_SHOWNORMAL);
    os::SetWindowPos(hwnd, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
    RECT r{};
    os::GetWindowRect(button, &r);
    doubled = r.right - r.left == 160 && r.bottom - r.top == 48;
  }
  os::DestroyWindow(hwnd);
  return doubled;
}

}  // namespace

int main() {
  using namespace ampliform;
  if (consumer::OwnScaling() != 2 || consumer::OwnPlatform() != 3) {
    return Fail("the application's own headers were not the ones included");
  }
  if (std::string_view(kVersionString) != EXPECTED_VERSION) {
    return Fail("the header's version differs from the package's");
  }

  auto form = std::make_unique<vcl::TForm>(nullptr);
  form->SetName("ConsumerForm");
  form->SetText("Ampliform consumer");
  form->SetClientWidth(400);
  form->SetClientHeight(300);
  auto& button = PlaceControl<vcl::TButton>(*form, "OkButton", 100, 100, 80, 24);
  button.SetText("OK");

  int passes = 0;
  TAmpliform& ampliform = DropOn(*form);
  ampliform.OnExitResize = [&passes](vcl::TObject*, double, double) { ++passes; };
  ampliform.Start();
  form->Show();

  form->SetClientWidth(800);
  form->SetClientHeight(600);
  std::cout << "Ampliform " << kVersionString << " on the " << os::Current().Name()
            << " backend: OkButton at " << button.Left() << ',' << button.Top() << ' '
            << button.Width() << 'x' << button.Height() << " after " << passes << " passes\n";
  if (passes == 0) return Fail("no resize pass ran");
  if (button.Left() != 200 || button.Top() != 200 || button.Width() != 160 ||
      button.Height() != 48) {
    return Fail("the button did not double with the client area");
  }
  if (!AttachedWindowScales()) return Fail("the attached window's button did not double");
  return 0;
}
