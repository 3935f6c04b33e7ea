// Records the messages a window receives by subclassing it, and checks a
// recording against an expected sequence written as a table.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/os/os.h"

namespace ampliform::os::win32::testing {

struct RecordedMessage {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  WINDOWPOS pos;      // WM_WINDOWPOSCHANGING/CHANGED: the record as it came
  MINMAXINFO minMax;  // WM_GETMINMAXINFO: the record as it went back
};

// Subclasses a window (SetWindowLongPtrW(GWLP_WNDPROC), GWLP_USERDATA holds
// the recorder) and chains every message to the previous procedure with
// CallWindowProcW. The previous procedure and user data are put back when
// the recorder goes, if the window still exists.
class MessageRecorder {
 public:
  explicit MessageRecorder(HWND hwnd);
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  [[nodiscard]] const std::vector<RecordedMessage>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

  // Count and last occurrence of one message.
  [[nodiscard]] std::size_t Count(UINT msg) const;
  [[nodiscard]] const RecordedMessage* Last(UINT msg) const;

  // The whole recording, one message name per line, for traces.
  [[nodiscard]] std::string Dump() const;

  // Runs on every WM_GETMINMAXINFO after the previous procedure filled it,
  // so a test can impose limits as an application would.
  std::function<void(MINMAXINFO&)> editMinMaxInfo;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND hwnd_;
  WNDPROC previous_;
  LONG_PTR previousUserData_;
  std::vector<RecordedMessage> messages_;
};

// A message's name ("WM_SIZE"), or its number in hex.
std::string MessageName(UINT msg);

// One step of an expected sequence.
enum SequenceFlags : unsigned {
  kRequired = 0,
  kOptional = 1,  // may be missing
  kWParam = 2,    // wParam must match too
};
struct ExpectedMessage {
  UINT msg;
  unsigned flags;
  WPARAM wParam;
};

// The messages the sequences are about: the window-geometry traffic that the
// system reacts to. Paint, activation, focus, icon and IME traffic differs
// between Windows releases and Wine and is left out of the comparison.
bool IsGeometryMessage(UINT msg);

// Compares the geometry messages of `got`, in order, with `expected`, and
// adds a failure naming file and line for each mismatch: "expected X, got Y".
void CheckSequence(const std::vector<RecordedMessage>& got,
                   std::span<const ExpectedMessage> expected, const char* what, const char* file,
                   int line);

#define EXPECT_MESSAGE_SEQUENCE(recorder, table)                                                   \
  ::ampliform::os::win32::testing::CheckSequence((recorder).Messages(), (table), #table, __FILE__, \
                                                 __LINE__)

}  // namespace ampliform::os::win32::testing
