// The recorder on the backend the run chose: what it records, the nesting it
// tells, the window it leaves as it found it, and the ways it is misused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "message_recorder.h"
#include "message_window_test.h"

namespace ampliform::testing {
namespace {

// Checks MessageRecorder mostly on small windows whose procedure gives known answers to two
// private messages, so that both the log and the replies can be compared. A test creates its
// window, attaches the recorder and only then sends, because recording starts with the recorder's
// construction. kOuter makes the procedure send kInner to the same window, which gives a nested
// pair from a single call. Where the backends differ, the tests ask Sim(), which is null when the
// run is not simulated.
constexpr UINT kOuter = WM_USER + 1;
constexpr UINT kInner = WM_USER + 2;

// Answers kOuter by sending kInner to itself, as DefWindowProcW sends
// WM_SIZE while it handles WM_WINDOWPOSCHANGED.
LRESULT CALLBACK NestingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The nested message goes through SendMessageW, not a direct call, so that it passes the
  // window's current procedure and thus the recorder. The reply 1 + 41 = 42 proves that both
  // messages were handled.
  if (msg == kOuter) return 1 + os::SendMessageW(hwnd, kInner, wParam, lParam);
  if (msg == kInner) return 41;
  // Creation depends on this default: a zero reply to WM_NCCREATE would make CreateWindowExW fail.
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

class MessageRecorderTest : public MessageWindowTest {
 protected:
  // As a fixture member the class outlives the windows, which are locals of the test bodies; a
  // class cannot be unregistered while a window of it exists.
  RegisteredClass nestingClass_{"AmpliformRecorderTestNesting", &NestingProc};

  // The window is a hidden popup, since WS_VISIBLE is not given, and the caller owns it.
  UniqueWindow CreateNesting() {
    const os::WString title = os::Utf8ToWide("nesting");
    return UniqueWindow(os::CreateWindowExW(0, nestingClass_.Name(), title.c_str(), WS_POPUP, 0, 0,
                                            100, 100, nullptr, nullptr,
                                            os::GetModuleHandleW(nullptr), nullptr));
  }
};

TEST_F(MessageRecorderTest, RecordsWhatTheWindowReceivesWithItsNesting) {
  UniqueWindow window = CreateNesting();
  ASSERT_TRUE(window);
  MessageRecorder recorder(window.get());
  EXPECT_EQ(recorder.Get().simulated, Sim() != nullptr);
  EXPECT_EQ(os::SendMessageW(window.get(), kOuter, 7, 8), 42) << "the messages still arrive";

  // An assertion, because the indexing below needs both entries. The outer message comes first:
  // entries are ordered by arrival, not by the end of handling.
  ASSERT_EQ(recorder.Messages().size(), 2u) << recorder.Dump();
  const RecordedMessage& outer = recorder.Messages()[0];
  const RecordedMessage& inner = recorder.Messages()[1];
  EXPECT_EQ(outer.hwnd, window.get());
  EXPECT_EQ(outer.message, kOuter);
  EXPECT_EQ(outer.wParam, 7u);
  EXPECT_EQ(outer.lParam, 8);
  EXPECT_EQ(outer.depth, 0) << "sent by the test itself";
  EXPECT_EQ(inner.message, kInner);
  EXPECT_EQ(inner.depth, 1) << "sent while the window handled kOuter";
  for (const RecordedMessage& m : recorder.Messages()) EXPECT_EQ(m.delivery, Delivery::kSent);

  // The references outer and inner point to entries removed here, so nothing below may use them.
  recorder.Clear();
  EXPECT_TRUE(recorder.Messages().empty());
  os::SendMessageW(window.get(), kInner, 0, 0);
  EXPECT_EQ(recorder.Count(kInner), 1u);
  EXPECT_EQ(recorder.Count(kOuter), 0u);
}

// WINDOWPOS as it came and MINMAXINFO as it went back, with the test's edit.
TEST_F(MessageRecorderTest, KeepsTheRecordsOfThePositionMessages) {
  UniqueWindow frame = CreateShownFrame({100, 100, 700, 500});
  ASSERT_TRUE(frame);
  MessageRecorder recorder(frame.get());
  // Must be set before the resize. The minimum of 450 x 350 exceeds the 300 x 200 asked for, so
  // the final size shows whether the edit reached the system.
  recorder.editMinMaxInfo = [](MINMAXINFO& mm) { mm.ptMinTrackSize = {450, 350}; };
  os::SetWindowPos(frame.get(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  PumpMessages();

  const RecordedMessage* changing = nullptr;
  for (const RecordedMessage& m : recorder.Messages()) {
    // Keeps the first such message, the one that carries the caller's request.
    if (m.message == WM_WINDOWPOSCHANGING && changing == nullptr) changing = &m;
  }
  ASSERT_NE(changing, nullptr) << recorder.Dump();
  // DefWindowProcW raises the size to the minimum in the same structure, so 300 shows that the
  // copy was taken before the message was handled.
  EXPECT_EQ(changing->pos.cx, 300);
  EXPECT_EQ(changing->pos.cy, 200);
  EXPECT_EQ(changing->depth, 0);
  const RecordedMessage* limits = recorder.Last(WM_GETMINMAXINFO);
  ASSERT_NE(limits, nullptr) << recorder.Dump();
  EXPECT_EQ(limits->minMax.ptMinTrackSize.x, 450);
  EXPECT_EQ(limits->minMax.ptMinTrackSize.y, 350);
  EXPECT_GT(limits->depth, 0) << "DefWindowProcW asks for it while it handles WM_WINDOWPOSCHANGING";
  RECT r{};
  os::GetWindowRect(frame.get(), &r);
  EXPECT_EQ(Width(r), 450) << "the edited limit held";
  EXPECT_EQ(Height(r), 350);
}

// The recorder takes only the window procedure: the user data stays the
// owner's, and the procedure goes back when the recorder goes.
TEST_F(MessageRecorderTest, LeavesTheWindowAsItFoundIt) {
  UniqueWindow window = CreateNesting();
  ASSERT_TRUE(window);
  // An arbitrary marker that must survive both attaching and detaching.
  os::SetWindowLongPtrW(window.get(), GWLP_USERDATA, 1234);
  const LONG_PTR original = os::GetWindowLongPtrW(window.get(), GWLP_WNDPROC);
  {
    // The inner scope ends the recorder while the window still lives, so the restored procedure
    // can be read and called afterwards.
    MessageRecorder recorder(window.get());
    EXPECT_NE(os::GetWindowLongPtrW(window.get(), GWLP_WNDPROC), original);
    EXPECT_EQ(os::GetWindowLongPtrW(window.get(), GWLP_USERDATA), 1234);
  }
  EXPECT_EQ(os::GetWindowLongPtrW(window.get(), GWLP_WNDPROC), original);
  EXPECT_EQ(os::GetWindowLongPtrW(window.get(), GWLP_USERDATA), 1234);
  EXPECT_EQ(os::SendMessageW(window.get(), kOuter, 0, 0), 42);
}

TEST_F(MessageRecorderTest, OutlivesItsWindow) {
  UniqueWindow window = CreateNesting();
  ASSERT_TRUE(window);
  const HWND hwnd = window.get();
  MessageRecorder recorder(hwnd);
  // Destroys the window with the recorder still attached; the log must stay readable and end with
  // WM_NCDESTROY, the last message a window receives.
  window.reset();
  EXPECT_EQ(recorder.Count(WM_DESTROY), 1u) << recorder.Dump();
  ASSERT_FALSE(recorder.Messages().empty());
  EXPECT_EQ(recorder.Messages().back().message, WM_NCDESTROY);
  // The window's place is free for the next recorder.
  UniqueWindow next = CreateNesting();
  ASSERT_TRUE(next);
  // At the end of the test this recorder goes before its window, whereas the first one is
  // destroyed long after its own, so both orders are covered.
  MessageRecorder another(next.get());
  EXPECT_EQ(os::SendMessageW(next.get(), kInner, 0, 0), 41);
  EXPECT_EQ(another.Count(kInner), 1u);
}

TEST_F(MessageRecorderTest, RefusesWhatItCannotRecord) {
  UniqueWindow window = CreateNesting();
  ASSERT_TRUE(window);
  MessageRecorder first(window.get());
  // The constructor throws, so no second object exists and no destructor runs that could detach
  // the first.
  EXPECT_THROW(MessageRecorder second(window.get()), std::invalid_argument);
  EXPECT_EQ(os::SendMessageW(window.get(), kInner, 0, 0), 41) << "the first still records";
  EXPECT_EQ(first.Count(kInner), 1u);

  // release() gives up ownership, so the explicit destroy is the only one and leaves a handle that
  // is not null but stale.
  const HWND gone = CreateNesting().release();
  os::DestroyWindow(gone);
  EXPECT_THROW(MessageRecorder stale(gone), std::invalid_argument);
  EXPECT_THROW(MessageRecorder none(nullptr), std::invalid_argument);
}

// Only real windows have a queue; the simulated desktop sends everything.
TEST_F(MessageRecorderTest, TellsPostedMessagesFromSentOnes) {
  UniqueWindow window = CreateNesting();
  ASSERT_TRUE(window);
  MessageRecorder recorder(window.get());
  os::SendMessageW(window.get(), kInner, 1, 0);
#if defined(_WIN32)
  // The preprocessor check alone is not enough, because the backend is chosen at run time.
  if (OnRealWindows()) {
    ASSERT_TRUE(::PostMessageW(window.get(), kOuter, 2, 0));
  }
#endif
  PumpMessages();
  ASSERT_GE(recorder.Messages().size(), 1u);
  EXPECT_EQ(recorder.Messages()[0].delivery, Delivery::kSent);
  if (Sim() != nullptr) {
    EXPECT_EQ(recorder.Messages().size(), 1u) << recorder.Dump();
    return;
  }
  // The direct kInner, then the posted kOuter once the queue is pumped, then the kInner its
  // handling sends: three entries.
  ASSERT_EQ(recorder.Messages().size(), 3u) << recorder.Dump();
  EXPECT_EQ(recorder.Messages()[1].message, kOuter);
  EXPECT_EQ(recorder.Messages()[1].delivery, Delivery::kPosted);
  EXPECT_EQ(recorder.Messages()[2].message, kInner);
  EXPECT_EQ(recorder.Messages()[2].delivery, Delivery::kSent)
      << "sent while handling the posted one";
}

}  // namespace
}  // namespace ampliform::testing
