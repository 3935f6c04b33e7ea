#include "raw_window_form.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <ampliform/os/screen_dc.h>

#include "form_layout.h"

namespace ampliform::bench {
namespace {

const os::WString kClassName = os::Utf8ToWide("AmpliformBenchRawWindow");

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
constexpr int kFrameId = 100;  // its buttons are 101 and up, the others 1000 + slot

// A system class with the styles the class library gives its control of
// that class, so that the windows do what RealForm's do.
struct ChildKind {
  const char* className;
  DWORD style;
  DWORD exStyle;
};
constexpr ChildKind kDialog{"#32770", kChildStyle, 0};
constexpr ChildKind kButton{"Button", kChildStyle | WS_TABSTOP, 0};
constexpr ChildKind kEdit{"Edit", kChildStyle | WS_TABSTOP, WS_EX_CLIENTEDGE};
constexpr ChildKind kStatic{"Static", kChildStyle, 0};

// The application's procedure: everything to the system's default.
LRESULT CALLBACK RawWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The font RealForm's form shows (TFont's face, its size at the screen's
// resolution), as a program would make it.
HFONT MakeFormFont() {
  const os::ScreenDC screen;
  LOGFONTW lf{};
  lf.lfHeight = vcl::FontHeightFromPoints(kFormFontSize, screen.Caps(LOGPIXELSY));
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  const os::WString face = os::Utf8ToWide(vcl::TFont::kDefaultName);
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  return os::CreateFontIndirectW(&lf);
}

HWND MakeChild(HWND parent, const ChildKind& kind, const std::string& text, int id,
               const SlotBounds& b, HFONT font) {
  const HWND child =
      os::CreateWindowExW(kind.exStyle, os::Utf8ToWide(kind.className).c_str(),
                          os::Utf8ToWide(text).c_str(), kind.style, b.left, b.top, b.width,
                          b.height, parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                          os::GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) throw std::runtime_error("cannot make a child window of " + text);
  os::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

}  // namespace

RawWindowForm::WindowClass::WindowClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = RawWindowProc;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  // COLOR_BTNFACE + 1, the background of the class library's form class.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(15 + 1));
  wc.lpszClassName = kClassName.c_str();
  if (os::RegisterClassExW(&wc) == 0) throw std::runtime_error("cannot register the window class");
}

RawWindowForm::WindowClass::~WindowClass() {
  os::UnregisterClassW(kClassName.c_str(), os::GetModuleHandleW(nullptr));
}

RawWindowForm::RawWindowForm(int n) : font_(MakeFormFont()) {
  window_.Reset(os::CreateWindowExW(0, kClassName.c_str(), os::Utf8ToWide("BenchWindow").c_str(),
                                    WS_OVERLAPPEDWINDOW, 0, 0, kDesignWidth, kDesignHeight, nullptr,
                                    nullptr, os::GetModuleHandleW(nullptr), nullptr));
  if (window_.Get() == nullptr) throw std::runtime_error("cannot make the window");
  RECT window{}, client{};
  os::GetWindowRect(window_.Get(), &window);
  os::GetClientRect(window_.Get(), &client);
  frameWidth_ = (window.right - window.left) - client.right;
  frameHeight_ = (window.bottom - window.top) - client.bottom;
  SetClientSize(kDesignWidth, kDesignHeight);

  const SlotBounds slot0 = GridSlot(0);
  const HWND frame = MakeChild(window_.Get(), kDialog, "Frame1", kFrameId,
                               {slot0.left, slot0.top, kFrameWidth, kFrameHeight}, font_.Get());
  children_.push_back(frame);
  for (int k = 0; k < kFrameChildren; ++k) {
    children_.push_back(MakeChild(frame, kButton, "K" + std::to_string(k), kFrameId + 1 + k,
                                  FrameChildSlot(k), font_.Get()));
  }
  for (int slot = 1; static_cast<int>(children_.size()) < n; ++slot) {
    const ChildKind& kind = slot % 3 == 0 ? kButton : slot % 3 == 1 ? kEdit : kStatic;
    children_.push_back(MakeChild(window_.Get(), kind, "C" + std::to_string(slot), 1000 + slot,
                                  GridSlot(slot), font_.Get()));
  }
}

void RawWindowForm::SetClientSize(int width, int height) const {
  os::SetWindowPos(window_.Get(), nullptr, 0, 0, width + frameWidth_, height + frameHeight_,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::vector<ShownWindow> RawWindowForm::Shown() const {
  std::vector<ShownWindow> out;
  out.reserve(children_.size());
  for (const HWND child : children_) {
    RECT r{};
    os::GetWindowRect(child, &r);
    os::MapWindowPoints(nullptr, os::GetParent(child), reinterpret_cast<LPPOINT>(&r), 2);
    LOGFONTW lf{};
    const auto font = reinterpret_cast<HGDIOBJ>(os::SendMessageW(child, WM_GETFONT, 0, 0));
    if (font != nullptr) os::GetObjectW(font, sizeof lf, &lf);
    out.push_back(
        {r.left, r.top, r.right - r.left, r.bottom - r.top, static_cast<int>(lf.lfHeight)});
  }
  return out;
}

}  // namespace ampliform::bench
