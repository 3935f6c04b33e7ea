/*
 * Subclasses a window to record its messages, then checks a recording against a table of expected
 * steps. Proc finds its recorder through the window's user data, appends each message to messages_
 * and passes it on to the procedure it replaced, so the window goes on behaving as before.
 * CheckSequence later reduces such a recording to the geometry messages and walks it alongside the
 * table. The constructor and destructor swap procedure and user data in opposite orders, so that
 * Proc never reads user data belonging to someone else.
 */
#include "message_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace ampliform::os::win32::testing {

// The user data is set before the procedure. In the other order, a message arriving between the
// two calls would make Proc treat the window's earlier user data as a recorder.
MessageRecorder::MessageRecorder(HWND hwnd)
    : hwnd_(hwnd),
      previous_(nullptr),
      previousUserData_(
          os::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this))) {
  // Done in the body, when messages_ is already constructed, because Proc may append to it from
  // here on.
  previous_ = reinterpret_cast<WNDPROC>(
      os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
}

MessageRecorder::~MessageRecorder() {
  // A window destroyed before its recorder has nothing left to restore.
  if (!os::IsWindow(hwnd_)) return;
  // The procedure goes back first. While Proc is still installed, the user data must point to this
  // recorder.
  os::SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
  os::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, previousUserData_);
}

LRESULT CALLBACK MessageRecorder::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<MessageRecorder*>(os::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Without a recorder there is no previous procedure to chain to, so the default handling
  // answers.
  if (self == nullptr) return os::DefWindowProcW(hwnd, msg, wParam, lParam);
  RecordedMessage record{msg, wParam, lParam, {}, {}};
  // The WINDOWPOS behind lParam belongs to the sender and is only good during the call. It is
  // copied before chaining, since the previous procedure may change it.
  if ((msg == WM_WINDOWPOSCHANGING || msg == WM_WINDOWPOSCHANGED) && lParam != 0) {
    record.pos = *reinterpret_cast<const WINDOWPOS*>(lParam);
  }
  // Kept by index: nested messages may grow the vector meanwhile.
  const std::size_t index = self->messages_.size();
  self->messages_.push_back(record);
  const WNDPROC previous = self->previous_;
  const LRESULT result = os::CallWindowProcW(previous, hwnd, msg, wParam, lParam);
  if (msg == WM_GETMINMAXINFO && lParam != 0) {
    auto& info = *reinterpret_cast<MINMAXINFO*>(lParam);
    // The edit is made in place, after the window's own handling, so these limits are the ones the
    // sender reads back. The copy below is taken after it and shows the same values.
    if (self->editMinMaxInfo) self->editMinMaxInfo(info);
    self->messages_[index].minMax = info;
  }
  return result;
}

std::size_t MessageRecorder::Count(UINT msg) const {
  return static_cast<std::size_t>(
      std::count_if(messages_.begin(), messages_.end(),
                    [msg](const RecordedMessage& m) { return m.msg == msg; }));
}

// Searches from the newest entry back and gives null when the message never came. The pointer
// leads into messages_, so the next recorded message or Clear may invalidate it.
const RecordedMessage* MessageRecorder::Last(UINT msg) const {
  const auto it = std::find_if(messages_.rbegin(), messages_.rend(),
                               [msg](const RecordedMessage& m) { return m.msg == msg; });
  return it == messages_.rend() ? nullptr : &*it;
}

std::string MessageRecorder::Dump() const {
  std::string text;
  for (const auto& m : messages_) {
    char line[160];
    std::snprintf(line, sizeof line, "%s wParam=%#llx lParam=%#llx", MessageName(m.msg).c_str(),
                  static_cast<unsigned long long>(m.wParam),
                  static_cast<unsigned long long>(m.lParam));
    text += line;
    if (m.msg == WM_WINDOWPOSCHANGING || m.msg == WM_WINDOWPOSCHANGED) {
      // Only these two messages fill pos; in other entries it is all zeros and would mislead in a
      // trace.
      std::snprintf(line, sizeof line, " {x=%d y=%d cx=%d cy=%d flags=%#x}", m.pos.x, m.pos.y,
                    m.pos.cx, m.pos.cy, m.pos.flags);
      text += line;
    }
    if (m.msg == WM_SIZE || m.msg == WM_MOVE) {
      // Both messages pack two 16-bit values into lParam. The cast to short keeps the sign, so a
      // WM_MOVE to x = -10, stored as 0xFFF6, prints as -10 and not 65526.
      std::snprintf(line, sizeof line, " (%d, %d)", static_cast<short>(LOWORD(m.lParam)),
                    static_cast<short>(HIWORD(m.lParam)));
      text += line;
    }
    text += '\n';
  }
  return text;
}

std::string MessageName(UINT msg) {
  struct Named {
    UINT msg;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_SETREDRAW, "WM_SETREDRAW"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_GETTEXT, "WM_GETTEXT"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
      {WM_PAINT, "WM_PAINT"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
      {WM_SETCURSOR, "WM_SETCURSOR"},
      {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
      {WM_SETFONT, "WM_SETFONT"},
      {WM_GETFONT, "WM_GETFONT"},
      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_GETICON, "WM_GETICON"},
      {WM_NCCREATE, "WM_NCCREATE"},
      {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
      {WM_NCHITTEST, "WM_NCHITTEST"},
      {WM_NCPAINT, "WM_NCPAINT"},
      {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
      {WM_SIZING, "WM_SIZING"},
      {WM_MOVING, "WM_MOVING"},
      {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE"},
      {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE"},
      {WM_IME_SETCONTEXT, "WM_IME_SETCONTEXT"},
      {WM_IME_NOTIFY, "WM_IME_NOTIFY"},
      {WM_SYNCPAINT, "WM_SYNCPAINT"},
      {WM_CHILDACTIVATE, "WM_CHILDACTIVATE"},
      {WM_QUERYOPEN, "WM_QUERYOPEN"},
      {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
      {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
      {WM_DWMNCRENDERINGCHANGED, "WM_DWMNCRENDERINGCHANGED"},
  };
  for (const auto& n : kNames) {
    if (n.msg == msg) return n.name;
  }
  char text[16];
  // Pads to four digits, so message 0x113 reads "0x0113". Even eight digits with prefix and
  // terminator take 11 of the 16 characters.
  std::snprintf(text, sizeof text, "0x%04x", msg);
  return text;
}

// CheckSequence drops whatever is not listed here, so a required step for an unlisted message
// could never be met.
bool IsGeometryMessage(UINT msg) {
  switch (msg) {
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_GETMINMAXINFO:
    case WM_NCCALCSIZE:
    case WM_MOVE:
    case WM_SIZE:
    case WM_SHOWWINDOW:
    case WM_SIZING:
    case WM_MOVING:
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
      return true;
    default:
      return false;
  }
}

namespace {

// The longest name in the table has 24 characters; with a 20-digit wParam the text comes to 54,
// which fits the buffer.
std::string DescribeGot(const RecordedMessage& m) {
  char text[64];
  std::snprintf(text, sizeof text, "%s (wParam %llu)", MessageName(m.msg).c_str(),
                static_cast<unsigned long long>(m.wParam));
  return text;
}

// Names wParam only when the step compares it, so the failure text doesn't suggest a demand that
// Matches never makes.
std::string DescribeExpected(const ExpectedMessage& e) {
  std::string text = MessageName(e.msg);
  if ((e.flags & kWParam) != 0) text += " (wParam " + std::to_string(e.wParam) + ")";
  return text;
}

bool Matches(const ExpectedMessage& e, const RecordedMessage& m) {
  if (e.msg != m.msg) return false;
  return (e.flags & kWParam) == 0 || e.wParam == m.wParam;
}

}  // namespace

// One forward pass without backtracking: a step takes the next message if it matches, even an
// optional step, and never gives it back. Tables must therefore not place an optional step where
// it could take a message that a later required step needs. An empty table accepts only a
// recording without geometry messages.
void CheckSequence(const std::vector<RecordedMessage>& got,
                   std::span<const ExpectedMessage> expected, const char* what, const char* file,
                   int line) {
  std::vector<RecordedMessage> relevant;
  std::copy_if(got.begin(), got.end(), std::back_inserter(relevant),
               [](const RecordedMessage& m) { return IsGeometryMessage(m.msg); });
  std::string received;
  for (const auto& m : relevant) received += "\n    " + DescribeGot(m);

  std::size_t g = 0;
  for (std::size_t e = 0; e < expected.size(); ++e) {
    if (g < relevant.size() && Matches(expected[e], relevant[g])) {
      ++g;
      continue;
    }
    // g stays where it is, so the same message is tried against the next step.
    if ((expected[e].flags & kOptional) != 0) continue;
    const std::string gotText = g < relevant.size() ? DescribeGot(relevant[g]) : "nothing";
    ADD_FAILURE_AT(file, line) << what << ": step " << e << ": expected "
                               << DescribeExpected(expected[e]) << ", got " << gotText
                               << "\n  geometry messages received:" << received;
    // Stops at the first mismatch, because the steps after it would be compared with the wrong
    // messages. The failure is nonfatal and the calling test runs on.
    return;
  }
  // Messages left over after the last step are a mismatch too.
  if (g < relevant.size()) {
    ADD_FAILURE_AT(file, line) << what << ": expected nothing more, got "
                               << DescribeGot(relevant[g])
                               << "\n  geometry messages received:" << received;
  }
}

}  // namespace ampliform::os::win32::testing
