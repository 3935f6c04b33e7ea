// The subclassing message recorder and the message pump of the tests.
#include "message_recorder.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace ampliform::testing {
namespace {

// The recorders by window. A window procedure is given nothing but its
// window, and the window's own storage belongs to its maker, so the
// recorders are found here; this table is the one place that can hold them.
// The tests run on one thread.
std::unordered_map<HWND, MessageRecorder*>& Recorders() {
  static std::unordered_map<HWND, MessageRecorder*> recorders;
  return recorders;
}

// The queued message PumpMessages is dispatching, if any. DispatchMessageW
// gives a window procedure no sign that a message came from the queue, so
// the pump leaves it here for the recorders; per thread, as the queue is.
struct Dispatched {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
thread_local const Dispatched* t_dispatching = nullptr;

// Counts a message as being handled for as long as it is in scope, even
// when the procedure below throws.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

MessageRecorder::MessageRecorder(HWND hwnd) : hwnd_(hwnd) {
  if (os::IsWindow(hwnd) == FALSE) throw std::invalid_argument("MessageRecorder: not a window");
  if (!Recorders().emplace(hwnd, this).second) {
    throw std::invalid_argument("MessageRecorder: the window has a recorder already");
  }
  recording_.simulated = std::string_view(os::Current().Name()) == "sim";
  previous_ = reinterpret_cast<WNDPROC>(
      os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
}

// The previous procedure goes back only while the recorder's is still the
// window's: one put in over it keeps the window.
MessageRecorder::~MessageRecorder() {
  const auto it = Recorders().find(hwnd_);
  if (it == Recorders().end() || it->second != this) return;  // the window went first
  Recorders().erase(it);
  if (os::IsWindow(hwnd_) == FALSE) return;
  if (os::GetWindowLongPtrW(hwnd_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Proc)) {
    os::SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
  }
}

LRESULT CALLBACK MessageRecorder::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto it = Recorders().find(hwnd);
  if (it == Recorders().end()) return os::DefWindowProcW(hwnd, msg, wParam, lParam);
  return it->second->Receive(msg, wParam, lParam);
}

LRESULT MessageRecorder::Receive(UINT msg, WPARAM wParam, LPARAM lParam) {
  RecordedMessage record;
  record.hwnd = hwnd_;
  record.message = msg;
  record.wParam = wParam;
  record.lParam = lParam;
  record.depth = depth_;
  const Dispatched* queued = t_dispatching;
  const bool posted = depth_ == 0 && queued != nullptr && queued->hwnd == hwnd_ &&
                      queued->msg == msg && queued->wParam == wParam && queued->lParam == lParam;
  record.delivery = posted ? Delivery::kPosted : Delivery::kSent;
  if ((msg == WM_WINDOWPOSCHANGING || msg == WM_WINDOWPOSCHANGED) && lParam != 0) {
    record.pos = *reinterpret_cast<const WINDOWPOS*>(lParam);
  }
  // Kept by index: nested messages may grow the vector meanwhile.
  const std::size_t index = recording_.messages.size();
  recording_.messages.push_back(record);
  const WNDPROC previous = previous_;
  const HWND hwnd = hwnd_;
  LRESULT result = 0;
  {
    DepthGuard nested(depth_);
    result = os::CallWindowProcW(previous, hwnd, msg, wParam, lParam);
  }
  if (msg == WM_GETMINMAXINFO && lParam != 0) {
    auto& info = *reinterpret_cast<MINMAXINFO*>(lParam);
    if (editMinMaxInfo) editMinMaxInfo(info);
    recording_.messages[index].minMax = info;
  }
  // After its last message the window is gone: the handle may come again.
  if (msg == WM_NCDESTROY) Recorders().erase(hwnd);
  return result;
}

void PumpMessages() {
#if defined(_WIN32)
  if (std::string_view(os::Current().Name()) != "real") return;
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) != FALSE) {
    ::TranslateMessage(&msg);
    const Dispatched queued{msg.hwnd, msg.message, msg.wParam, msg.lParam};
    const Dispatched* outer = t_dispatching;
    t_dispatching = &queued;
    ::DispatchMessageW(&msg);
    t_dispatching = outer;
  }
#endif
}

}  // namespace ampliform::testing
