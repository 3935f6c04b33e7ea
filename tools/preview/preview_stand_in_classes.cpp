// Stand-in window classes for a dialog's unknown control classes.
#include "preview_stand_in_classes.h"

#include <stdexcept>
#include <string_view>

#include <ampliform/classlib/strings.h>
#include "preview_window_contents.h"

namespace ampliform::preview {
namespace {

// The window's extra bytes hold the font it was given (WM_SETFONT).
constexpr int kFontSlot = 0;

// Asked at run time, because a build with _WIN32 defined may still run on another backend, where
// the direct GDI calls of PaintLabelledBox must not be reached.
bool OnRealWindows() {
  return std::string_view(os::Current().Name()) == "real";
}

#ifdef _WIN32
// The labelled box as the window paints it on real windows: a frame, and
// inside it the class name over the caption, in the window's font.
void PaintLabelledBox(HWND window) {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(window, &paint);
  // Without a device context nothing has been selected or begun, so there is nothing to undo.
  if (dc == nullptr) return;
  RECT box{};
  ::GetClientRect(window, &box);
  ::FillRect(dc, &box, ::GetSysColorBrush(COLOR_WINDOW));
  ::FrameRect(dc, &box, ::GetSysColorBrush(COLOR_GRAYTEXT));
  // The slot is zero until the first WM_SETFONT; the text is then drawn in the device context's
  // default font.
  const auto font = reinterpret_cast<HFONT>(::GetWindowLongPtrW(window, kFontSlot));
  const HGDIOBJ previous = font != nullptr ? ::SelectObject(dc, font) : nullptr;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
  std::string label = WindowClassName(window);
  const int captionLength = ::GetWindowTextLengthW(window);
  if (captionLength > 0) {
    // One extra place for the terminator, which GetWindowTextW counts in its limit but not in its
    // result: "Map" needs 4 places and returns 3, and the resize drops the fourth.
    os::WString caption(static_cast<std::size_t>(captionLength) + 1, L'\0');
    const int got = ::GetWindowTextW(window, caption.data(), captionLength + 1);
    caption.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    label += "\n" + os::WideToUtf8(caption);
  }
  os::WString text = os::Utf8ToWide(label);
  RECT inside{box.left + 3, box.top + 2, box.right - 3, box.bottom - 2};
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inside,
              DT_LEFT | DT_TOP | DT_NOPREFIX | DT_END_ELLIPSIS);
  // The font belongs to whoever sent WM_SETFONT, so it is taken out of the device context again
  // and not deleted.
  if (previous != nullptr) ::SelectObject(dc, previous);
  ::EndPaint(window, &paint);
}
#endif

// A window that keeps the size it is given and the font it is given, and
// leaves the rest to the system; on real windows it paints a labelled box.
LRESULT CALLBACK StandInWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      os::SetWindowLongPtrW(window, kFontSlot, static_cast<LONG_PTR>(wParam));
      // The low word of lParam is the sender's redraw flag.
      if ((lParam & 0xFFFF) != 0 && OnRealWindows())
        os::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE);
      return 0;
    case WM_GETFONT:
      return os::GetWindowLongPtrW(window, kFontSlot);
#ifdef _WIN32
    case WM_PAINT:
      if (OnRealWindows()) {
        PaintLabelledBox(window);
        return 0;
      }
      break;
#endif
    default:
      break;
  }
  return os::DefWindowProcW(window, message, wParam, lParam);
}

bool FindClassInfo(HINSTANCE instance, const os::WString& name, WNDCLASSEXW& info) {
  info = WNDCLASSEXW{};
  info.cbSize = sizeof(WNDCLASSEXW);
  return os::GetClassInfoExW(instance, name.c_str(), &info) != FALSE;
}

}  // namespace

std::vector<std::string> UnknownClasses(const vcl::TDialogTemplate& dialog,
                                        const std::function<bool(const std::string&)>& known) {
  // Names "TGrid", "TGRID" and "Button", with only "Button" known, give just "TGrid": the first
  // spelling stays, and `known` is not asked again about a name already listed.
  std::vector<std::string> unknown;
  for (const vcl::TDialogItem& item : dialog.items) {
    const std::string& name = item.windowClass;
    if (name.empty()) continue;
    bool listed = false;
    for (const std::string& u : unknown) listed = listed || vcl::SameText(u, name);
    if (!listed && !known(name)) unknown.push_back(name);
  }
  return unknown;
}

bool ClassIsRegistered(const std::string& className) {
  const os::WString name = os::Utf8ToWide(className);
  WNDCLASSEXW info{};
  // The program's own classes, then the system's.
  return FindClassInfo(os::GetModuleHandleW(nullptr), name, info) ||
         FindClassInfo(nullptr, name, info);
}

// Two classes "A" and "B" give "window classes A, B registered by no program"; a single one gives
// "window class A".
std::string StandInNote(const std::string& path, const std::string& dialog,
                        const std::vector<std::string>& classes) {
  std::string list;
  for (const std::string& name : classes) list += (list.empty() ? "" : ", ") + name;
  return path + ": dialog " + dialog + ": window " + (classes.size() == 1 ? "class " : "classes ") +
         list + " registered by no program, previewed as labelled boxes";
}

bool IsStandInWindow(HWND window) {
  const std::string className = WindowClassName(window);
  if (className.empty()) return false;
  WNDCLASSEXW info{};
  return FindClassInfo(os::GetModuleHandleW(nullptr), os::Utf8ToWide(className), info) &&
         info.lpfnWndProc == &StandInWindowProc;
}

StandInClasses::StandInClasses(std::vector<std::string> names) {
  const HINSTANCE instance = os::GetModuleHandleW(nullptr);
  // With the room reserved, the push_back after a registration cannot fail for memory and leave a
  // registered class that names_ does not hold.
  names_.reserve(names.size());
  for (std::string& name : names) {
    const os::WString wide = os::Utf8ToWide(name);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(WNDCLASSEXW);
    wc.lpfnWndProc = &StandInWindowProc;
    // Room for the font at kFontSlot; without these bytes WM_SETFONT could not store it.
    wc.cbWndExtra = static_cast<int>(sizeof(LONG_PTR));
    wc.hInstance = instance;
    wc.lpszClassName = wide.c_str();
    if (os::RegisterClassExW(&wc) == 0) {
      // Read before the clean-up below, whose own system calls may overwrite the last error.
      const DWORD error = os::GetLastError();
      // The destructor does not run for a constructor that throws.
      for (const std::string& done : names_)
        os::UnregisterClassW(os::Utf8ToWide(done).c_str(), instance);
      throw std::runtime_error("the system refused a stand-in window class " + name +
                               " (system error " + std::to_string(error) + ")");
    }
    // Moved only after success, so the message above still has the name, and names_ holds just
    // what must be unregistered.
    names_.push_back(std::move(name));
  }
}

// The system refuses to unregister a class that still has a window, and the result is not looked
// at: the class would stay, and ClassIsRegistered would go on reporting it.
StandInClasses::~StandInClasses() {
  const HINSTANCE instance = os::GetModuleHandleW(nullptr);
  for (const std::string& name : names_)
    os::UnregisterClassW(os::Utf8ToWide(name).c_str(), instance);
}

}  // namespace ampliform::preview
