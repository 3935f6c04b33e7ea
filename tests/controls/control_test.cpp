// The fixture of the controls suite.
#include "control_test.h"

#include <cstdio>
#include <cstdlib>

#include "message_recorder.h"

namespace ampliform::testing {

ControlTest::ControlTest() : className_(os::Utf8ToWide("AmpliformControlTestFrame")) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &FrameProc;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  wc.lpszClassName = className_.c_str();
  atom_ = os::RegisterClassExW(&wc);
  frame_ = os::CreateWindowExW(0, className_.c_str(), reinterpret_cast<LPCWSTR>(u"Controls"),
                               WS_OVERLAPPEDWINDOW, 100, 100, 640, 480, nullptr, nullptr,
                               os::GetModuleHandleW(nullptr), nullptr);
  if (frame_ != nullptr) os::ShowWindow(frame_, SW_SHOWNORMAL);
  PumpMessages();
}

ControlTest::~ControlTest() {
  if (frame_ != nullptr && os::IsWindow(frame_) != FALSE) os::DestroyWindow(frame_);
  if (atom_ != 0) os::UnregisterClassW(className_.c_str(), os::GetModuleHandleW(nullptr));
}

LRESULT CALLBACK ControlTest::FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

UniqueControl ControlTest::Make(const char16_t* className, DWORD style, RECT rect, DWORD exStyle,
                                HWND parent, const char16_t* text) {
  UniqueControl control(os::CreateWindowExW(
      exStyle, reinterpret_cast<LPCWSTR>(className), reinterpret_cast<LPCWSTR>(text),
      WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, Width(rect), Height(rect),
      parent != nullptr ? parent : frame_, nullptr, os::GetModuleHandleW(nullptr), nullptr));
  PumpMessages();
  return control;
}

UniqueFont ControlTest::MakeFont(LONG lfHeight, const char16_t* face) {
  LOGFONTW lf{};
  lf.lfHeight = lfHeight;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  for (int i = 0; face[i] != 0 && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
  return UniqueFont(os::CreateFontIndirectW(&lf));
}

TEXTMETRICW ControlTest::Metrics(HGDIOBJ font) {
  TEXTMETRICW tm{};
  const HDC dc = os::GetDC(nullptr);
  const HGDIOBJ old = os::SelectObject(dc, font);
  os::GetTextMetricsW(dc, &tm);
  os::SelectObject(dc, old);
  os::ReleaseDC(nullptr, dc);
  return tm;
}

void ControlTest::SetFont(HWND hwnd, HFONT font) {
  os::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  PumpMessages();
}

RECT ControlTest::PlaceOf(HWND hwnd) {
  RECT r{};
  os::GetWindowRect(hwnd, &r);
  os::MapWindowPoints(nullptr, os::GetParent(hwnd), reinterpret_cast<LPPOINT>(&r), 2);
  return r;
}

std::string ControlTest::ClassNameOf(HWND hwnd) {
  WCHAR name[64]{};
  os::GetClassNameW(hwnd, name, 64);
  return os::WideToUtf8(name);
}

std::string ControlTest::TextOf(HWND hwnd) {
  WCHAR text[256]{};
  os::GetWindowTextW(hwnd, text, 256);
  return os::WideToUtf8(text);
}

std::string Describe(const RECT& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%ld, %ld, %ld, %ld)", static_cast<long>(r.left),
                static_cast<long>(r.top), static_cast<long>(r.right), static_cast<long>(r.bottom));
  return text;
}

void Trace(const std::string& line) {
  if (std::getenv("AMPLIFORM_TRACE") != nullptr) std::printf("  [trace] %s\n", line.c_str());
}

}  // namespace ampliform::testing
