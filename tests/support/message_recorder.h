// Records the messages a window receives, on either backend, by subclassing
// it through the OS layer: the recorder's procedure is put in with
// SetWindowLongPtrW(GWLP_WNDPROC) and hands every message on to the previous
// one with CallWindowProcW.
#pragma once

#include <functional>
#include <vector>

#include "message_sequence.h"
#include <ampliform/os/os.h>

namespace ampliform::testing {

// Records what one window receives from its construction to its destruction
// (or the window's). The window's own storage is left alone: GWLP_USERDATA
// and the extra bytes belong to whoever made the window (the class library
// keeps its control there). One recorder per window at a time; a subclass
// put in over the recorder is to be taken out before the recorder goes.
class MessageRecorder {
 public:
  // Throws std::invalid_argument for a handle that is no window, or for a
  // window that has a recorder already.
  explicit MessageRecorder(HWND hwnd);
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  [[nodiscard]] const Recording& Get() const { return recording_; }
  [[nodiscard]] const std::vector<RecordedMessage>& Messages() const { return recording_.messages; }
  void Clear() { recording_.messages.clear(); }

  [[nodiscard]] std::size_t Count(UINT msg) const { return recording_.Count(msg); }
  [[nodiscard]] const RecordedMessage* Last(UINT msg) const { return recording_.Last(msg); }
  [[nodiscard]] std::string Dump() const { return recording_.Dump(); }

  // Runs on every WM_GETMINMAXINFO after the previous procedure filled it,
  // so a test can impose limits as an application would.
  std::function<void(MINMAXINFO&)> editMinMaxInfo;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT msg, WPARAM wParam, LPARAM lParam);

  HWND hwnd_;
  WNDPROC previous_ = nullptr;
  int depth_ = 0;  // messages of this window being handled below the recorder
  Recording recording_;
};

inline const Recording& RecordingOf(const MessageRecorder& recorder) {
  return recorder.Get();
}

// Lets the queued messages of this thread be processed: on real windows it
// dispatches them until the queue is empty (the X11 driver of Wine posts the
// consequences of some window changes instead of sending them, so a step is
// finished only then), and the recorders note those it dispatches as posted.
// The simulated desktop has no queue: nothing to do there.
void PumpMessages();

}  // namespace ampliform::testing
