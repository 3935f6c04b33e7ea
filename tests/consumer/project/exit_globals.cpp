// An application that keeps the library's objects in static storage: a
// global attachment and a global form, each with a resize pass behind it,
// left to the run time's destruction after main returns. The globals are
// made before the library's own process-wide objects (the backend, the font
// cache), which the library makes on first use inside main, so the run time
// destroys the globals after those: a destructor that reached one of them
// once it was gone would crash the program at exit instead of letting it
// exit 0.
//
// With EXIT_GLOBALS_SCOPED_SIM the program runs on a simulated desktop of
// its own, installed by a global ScopedBackend made before the other
// globals: destroyed after them, it is still in force when they go.
#include <ampliform/ampliform.h>
#include <ampliform/attach.h>
#ifdef EXIT_GLOBALS_SCOPED_SIM
#include <ampliform/os/sim/sim_desktop.h>
#endif

#include <iostream>
#include <optional>

namespace {

using namespace ampliform;

#ifdef EXIT_GLOBALS_SCOPED_SIM
os::sim::Desktop g_desktop;
const os::ScopedBackend g_onDesktop{g_desktop};
#endif

TAttachment g_attachment;
// Made in main, after the library's first use; destroyed with the globals.
std::optional<vcl::TForm> g_form;

int Fail(const char* what) {
  std::cerr << "exit_globals: " << what << '\n';
  return 1;
}

LRESULT CALLBACK PlainWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return os::DefWindowProcW(h, m, w, l);
}

// A window made as a Win32 program makes it, with a labelled button in the
// stock GUI font, attached to g_attachment and grown: the pass scales the
// button's font, so the attachment holds fonts of its own at exit.
bool AttachAndGrow() {
  const os::WString cls = os::Utf8ToWide("ExitGlobalsWindow");
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = PlainWindowProc;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  wc.lpszClassName = cls.c_str();
  os::RegisterClassExW(&wc);
  const HWND hwnd = os::CreateWindowExW(0, cls.c_str(), cls.c_str(), WS_POPUP, 0, 0, 400, 300,
                                        nullptr, nullptr, wc.hInstance, nullptr);
  const HWND button = os::CreateWindowExW(
      0, os::Utf8ToWide("Button").c_str(), os::Utf8ToWide("OK").c_str(), WS_CHILD | WS_VISIBLE, 100,
      100, 80, 24, hwnd, reinterpret_cast<HMENU>(1), wc.hInstance, nullptr);
  if (hwnd == nullptr || button == nullptr) return false;
  os::SendMessageW(button, WM_SETFONT,
                   reinterpret_cast<WPARAM>(os::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  g_attachment = Attach(hwnd);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  os::SetWindowPos(hwnd, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
  RECT r{};
  os::GetWindowRect(button, &r);
  // The window stays, attached, when main returns.
  return r.right - r.left == 160 && r.bottom - r.top == 48;
}

}  // namespace

int main() {
  if (!AttachAndGrow()) return Fail("the attached window's button did not double");

  vcl::TForm& form = g_form.emplace(nullptr);
  form.SetName("ExitGlobalsForm");
  form.SetClientWidth(400);
  form.SetClientHeight(300);
  auto& button = PlaceControl<vcl::TButton>(form, "OkButton", 100, 100, 80, 24);
  button.SetText("OK");
  int passes = 0;
  TAmpliform& ampliform = DropOn(form);
  ampliform.OnExitResize = [&passes](vcl::TObject*, double, double) { ++passes; };
  ampliform.Start();
  form.Show();
  form.SetClientWidth(800);
  form.SetClientHeight(600);
  // The event would outlive passes: the form goes after main returns.
  ampliform.OnExitResize = nullptr;
  if (passes == 0) return Fail("no resize pass ran on the global form");
  if (button.Width() != 160) return Fail("the global form's button did not double");

  std::cout << "exit_globals: on the " << os::Current().Name()
            << " backend; the globals are left to the exit\n";
  return 0;
}
