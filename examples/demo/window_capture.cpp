#include "window_capture.h"

#include <cstring>
#include <stdexcept>

namespace ampliform::demo {
namespace {

// The screen's device context for the scope.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {
    if (dc_ == nullptr) throw std::runtime_error("GetDC of the screen failed");
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  ~ScreenDc() { ReleaseDC(nullptr, dc_); }
  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// A memory DC with a top-down 24-bit DIB section selected into it.
class DibTarget {
 public:
  DibTarget(HDC like, int width, int height) : dc_(CreateCompatibleDC(like)) {
    if (dc_ == nullptr) throw std::runtime_error("CreateCompatibleDC failed");
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (bitmap_ == nullptr) {
      DeleteDC(dc_);
      throw std::runtime_error("CreateDIBSection failed");
    }
    old_ = SelectObject(dc_, bitmap_);
  }
  DibTarget(const DibTarget&) = delete;
  DibTarget& operator=(const DibTarget&) = delete;
  ~DibTarget() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  [[nodiscard]] HDC Dc() const { return dc_; }
  [[nodiscard]] const unsigned char* Bits() const { return static_cast<unsigned char*>(bits_); }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

Picture CaptureWindow(HWND hwnd) {
  RedrawWindow(hwnd, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // Wine hands the drawing to the X server asynchronously; a few rounds of
  // the queue with a short pause let it land before the copy.
  for (int round = 0; round < 5; ++round) {
    PumpMessages();
    GdiFlush();
    Sleep(40);
  }
  RECT r{};
  if (!GetWindowRect(hwnd, &r)) throw std::runtime_error("GetWindowRect failed");
  Picture picture;
  picture.width = r.right - r.left;
  picture.height = r.bottom - r.top;
  if (picture.width <= 0 || picture.height <= 0) throw std::runtime_error("the window is empty");
  picture.stride = (picture.width * 3 + 3) & ~3;
  ScreenDc screen;
  DibTarget target(screen.Get(), picture.width, picture.height);
  if (!BitBlt(target.Dc(), 0, 0, picture.width, picture.height, screen.Get(), r.left, r.top,
              SRCCOPY)) {
    throw std::runtime_error("BitBlt from the screen failed");
  }
  GdiFlush();
  picture.bgr.resize(static_cast<std::size_t>(picture.stride) * picture.height);
  std::memcpy(picture.bgr.data(), target.Bits(), picture.bgr.size());
  return picture;
}

}  // namespace ampliform::demo
