// One vocabulary for the message sequences of the tests: what a window
// received (a Recording, made by a MessageRecorder on either backend or
// converted from the simulated desktop's own message log), an expected
// sequence written as a constexpr table of ExpectedMessage, and the checker
// that compares the two and reports "expected X, got Y" at the test's file
// and line.
//
// A table is the same on both backends. Where the simulated desktop knowingly
// differs from what Windows sends, the entry carries kKnownDifference: on real
// windows it is an ordinary entry; on the simulated desktop it is expected not
// to match, and stands for one message that differs from it or for none (a
// message the simulation leaves out, sends with other parameters, or sends in
// another order). The checker fails once such an entry matches there ("known
// difference now matches: remove the mark"), so the table is put right as
// soon as the simulation is.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <ampliform/os/os.h>
#include <ampliform/os/sim/sim_desktop.h>

namespace ampliform::testing {

// What an entry asks of the message it stands for, besides its number.
enum SequenceFlags : unsigned {
  kAny = 0,                    // the message number only
  kWParam = 1u << 0,           // wParam must match
  kLParam = 1u << 1,           // lParam must match
  kOptional = 1u << 2,         // may be missing
  kSent = 1u << 3,             // must have been sent, not taken from the queue
  kPosted = 1u << 4,           // must have been posted and dispatched from the queue
  kFromDefProc = 1u << 5,      // sent by the system while DefWindowProcW handled another message
  kKnownDifference = 1u << 6,  // the simulated desktop knowingly differs here
  kFromCall = 1u << 7,         // sent by the caller's own call, not from DefWindowProcW
};

// One step of an expected sequence.
struct ExpectedMessage {
  UINT message;
  unsigned flags = kAny;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// How a message reached the window procedure. The simulated desktop has no
// message queue, so there every message is sent. On real windows a message
// counts as posted when PumpMessages (message_recorder.h) dispatched it from
// the queue; a message another loop dispatches looks sent.
enum class Delivery : unsigned char { kUnknown, kSent, kPosted };

// The nesting of a message whose source cannot tell it.
inline constexpr int kDepthUnknown = -1;

// One message as the window procedure received it.
struct RecordedMessage {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  Delivery delivery = Delivery::kUnknown;
  // How many messages of the same window were being handled when it came:
  // 0 for one that the caller's own call sent, 1 or more for one sent while
  // the window procedure handled another (in the tests' windows, whose
  // procedure is DefWindowProcW, that is the default procedure's doing).
  int depth = kDepthUnknown;
  WINDOWPOS pos{};      // WM_WINDOWPOSCHANGING/CHANGED: the record as it came
  MINMAXINFO minMax{};  // WM_GETMINMAXINFO: the record as it went back
};

// The messages one source recorded, in the order they came, and the backend
// they came from (a known difference applies on the simulated desktop only).
struct Recording {
  bool simulated = false;
  std::vector<RecordedMessage> messages;

  // Count and last occurrence of one message.
  [[nodiscard]] std::size_t Count(UINT msg) const;
  [[nodiscard]] const RecordedMessage* Last(UINT msg) const;
  // One message per line, nested ones indented, for traces.
  [[nodiscard]] std::string Dump() const;
};

// The simulated desktop's message log as a recording: every message sent,
// the nesting unknown (the log is flat).
Recording FromSimLog(const std::vector<os::sim::Message>& log);

// Which recorded messages a check compares; the others are left out.
using MessageFilter = bool (*)(UINT msg);
bool EveryMessage(UINT msg);
// The window-geometry traffic the system reacts to. Paint, activation,
// focus, icon and IME traffic differs between Windows releases and Wine.
bool IsGeometryMessage(UINT msg);

// Compares the messages of `got` that `compared` selects, in order, with
// `expected`, and adds one failure at file:line for the first mismatch
// ("expected WM_SIZE (wParam 2), got WM_MOVE"), a message missing at the end
// or one left over, and one for every known difference that matches on the
// simulated desktop. An entry that asks for what the recording cannot tell
// (the delivery or the nesting of the simulated desktop's log) is an error,
// as is one that asks for sent and posted at once, or for a message both
// from the default procedure and from the call.
void CheckSequence(const Recording& got, std::span<const ExpectedMessage> expected,
                   const char* what, const char* file, int line,
                   MessageFilter compared = &EveryMessage);

// The recording a check reads; message_recorder.h adds one for a recorder.
inline const Recording& RecordingOf(const Recording& recording) {
  return recording;
}

}  // namespace ampliform::testing

// Every message of `got` (a Recording or a MessageRecorder) against `table`.
#define EXPECT_SEQUENCE(got, table)                                                            \
  ::ampliform::testing::CheckSequence(::ampliform::testing::RecordingOf(got), (table), #table, \
                                      __FILE__, __LINE__)

// The geometry messages of `got` against `table`.
#define EXPECT_GEOMETRY_SEQUENCE(got, table)                                                   \
  ::ampliform::testing::CheckSequence(::ampliform::testing::RecordingOf(got), (table), #table, \
                                      __FILE__, __LINE__,                                      \
                                      &::ampliform::testing::IsGeometryMessage)
