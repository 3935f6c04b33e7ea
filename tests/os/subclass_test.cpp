// Window procedures: subclassing and chaining, nested sends, and what
// DefWindowProcW does with text, fonts, redraw and window longs.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <ampliform/os/sim/sim_errors.h>
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

// Messages from WM_USER up are private to a window class, so the counts and logs below see only
// what a test sends itself.
constexpr UINT kPing = WM_USER;
constexpr UINT kInner = WM_USER + 1;

// What a chain of procedures did; reached through GWLP_USERDATA.
struct ChainLog {
  std::vector<std::string> calls;
  WNDPROC previousOfA = nullptr;
  WNDPROC previousOfB = nullptr;
};

// There is no null check: GWLP_USERDATA must hold a live ChainLog before the first kPing, and
// before SubclassA or SubclassB is installed, since those two read it for every message.
ChainLog& LogOf(HWND hwnd) {
  return *reinterpret_cast<ChainLog*>(os::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK BaseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The log is read for kPing alone, because the messages sent while the window is being created
  // arrive before the test has stored its ChainLog.
  if (msg == kPing) {
    LogOf(hwnd).calls.push_back("base");
    return 7;
  }
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK SubclassA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kPing) LogOf(hwnd).calls.push_back("A");
  // A records its name but returns the inner result as it is, so only B's addition shows in the
  // final answer.
  return os::CallWindowProcW(LogOf(hwnd).previousOfA, hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK SubclassB(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != kPing) return os::CallWindowProcW(LogOf(hwnd).previousOfB, hwnd, msg, wParam, lParam);
  LogOf(hwnd).calls.push_back("B");
  // Adding 100 shows that the inner result travels back out through B: a base answer of 7 becomes
  // 107.
  return 100 + os::CallWindowProcW(LogOf(hwnd).previousOfB, hwnd, msg, wParam, lParam);
}

// Answers kPing with one more than what a nested kInner to itself returns.
LRESULT CALLBACK NestingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The inner send finishes before this one returns, so its answer can be used at once: 1 + 41 =
  // 42.
  if (msg == kPing) return 1 + os::SendMessageW(hwnd, kInner, 0, 0);
  if (msg == kInner) return 41;
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

WNDPROC ProcOf(HWND hwnd) {
  return reinterpret_cast<WNDPROC>(os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
}

LONG_PTR AsLong(WNDPROC proc) {
  return reinterpret_cast<LONG_PTR>(proc);
}

class SubclassTest : public SimWindowTest {
 protected:
  // Registers a class with the given procedure and creates a hidden 100 x 100 popup from it. Each
  // test passes a class name of its own, since a second registration of a name fails and the
  // result is then null.
  HWND MakeWithProc(const char* className, WNDPROC proc) {
    const WString name = W(className);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name.c_str();
    if (os::RegisterClassExW(&wc) == 0) return nullptr;
    return os::CreateWindowExW(0, name.c_str(), nullptr, WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                               nullptr, nullptr);
  }
};

TEST_F(SubclassTest, TwoLevelsChainBackToTheClassProcedure) {
  const HWND hwnd = MakeWithProc("ChainBase", &BaseProc);
  ChainLog log;
  os::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&log));

  // Each swap returns the procedure it replaced, which is the one the new level must call. Both
  // must be stored before any message is sent, because SubclassA and SubclassB call through these
  // fields.
  log.previousOfA =
      reinterpret_cast<WNDPROC>(os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, AsLong(&SubclassA)));
  log.previousOfB =
      reinterpret_cast<WNDPROC>(os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, AsLong(&SubclassB)));
  EXPECT_EQ(log.previousOfA, &BaseProc);
  EXPECT_EQ(log.previousOfB, &SubclassA);
  EXPECT_EQ(ProcOf(hwnd), &SubclassB);

  // B logs and calls A, A logs and calls the base, which logs and returns 7; A passes 7 back and B
  // makes it 107. The names are therefore logged from the outside in.
  EXPECT_EQ(os::SendMessageW(hwnd, kPing, 0, 0), 107);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"B", "A", "base"}));

  // Taking the outer level off leaves the inner chain working.
  EXPECT_EQ(os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, AsLong(log.previousOfB)), AsLong(&SubclassB));
  log.calls.clear();
  EXPECT_EQ(os::SendMessageW(hwnd, kPing, 0, 0), 7);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"A", "base"}));
}

TEST_F(SubclassTest, ASubclassedButtonChainsToItsSystemProcedure) {
  const HWND form = MakeTopLevel();
  const HWND button =
      os::CreateWindowExW(0, W("BUTTON").c_str(), W("OK").c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 75,
                          25, form, nullptr, nullptr, nullptr);
  // Taken before the subclass goes on, so that it can be compared both with what the subclass
  // saved and with what its destructor puts back.
  const WNDPROC original = ProcOf(button);
  int texts = 0;
  {
    // The handler counts WM_SETTEXT but returns nothing, so the button's own procedure still gets
    // the message and stores the text. The counter is captured by reference and has to outlive the
    // spy, which the inner scope ensures.
    TestSubclass spy(button, [&texts](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      texts += msg == WM_SETTEXT ? 1 : 0;
      return std::nullopt;
    });
    EXPECT_EQ(spy.Previous(), original);
    EXPECT_TRUE(os::SetWindowTextW(button, W("Cancel").c_str()));
  }
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(ProcOf(button), original);
  std::array<WCHAR, 16> text{};
  // The count leaves out the terminating null: "Cancel" is 6.
  EXPECT_EQ(os::GetWindowTextW(button, text.data(), 16), 6);
  EXPECT_EQ(WideToUtf8(text.data()), "Cancel");
}

TEST_F(SubclassTest, NullProceduresAnswerZeroWithoutCrashing) {
  const HWND hwnd = MakeTopLevel(WS_POPUP);
  EXPECT_EQ(os::CallWindowProcW(nullptr, hwnd, kPing, 0, 0), 0);
  // From here the window has no procedure at all. Sends answer 0, yet MoveWindow still works,
  // because the desktop and not the procedure keeps the rectangle.
  os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, 0);
  EXPECT_EQ(os::SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_TRUE(os::MoveWindow(hwnd, 1, 2, 3, 4, TRUE));
  // MoveWindow takes a position and a size, so 1, 2, 3, 4 ends at right 1 + 3 = 4 and bottom 2 + 4
  // = 6.
  EXPECT_TRUE(SameRect(RectOf(hwnd), RECT{1, 2, 4, 6}));
}

TEST_F(SubclassTest, NestedSendsRunInsideTheOuterOne) {
  const HWND hwnd = MakeWithProc("Nesting", &NestingProc);
  desktop.ClearMessages();
  EXPECT_EQ(os::SendMessageW(hwnd, kPing, 0, 0), 42);
  const std::vector<sim::Message> got = desktop.MessagesTo(hwnd);
  ASSERT_EQ(got.size(), 2u);
  // The outer message is listed first although it finishes last, so a message is logged when it is
  // sent and not when it returns.
  EXPECT_EQ(got[0].msg, kPing);
  EXPECT_EQ(got[1].msg, kInner);
}

TEST_F(SubclassTest, TextIsCutToTheBuffer) {
  const HWND hwnd = MakeTopLevel(WS_POPUP);
  ASSERT_TRUE(os::SetWindowTextW(hwnd, W("Hello").c_str()));
  EXPECT_EQ(os::GetWindowTextLengthW(hwnd), 5);
  struct Case {
    int size;
    int result;
    const char* text;
  };
  // The size counts the terminating null and the result does not: a buffer of 3 holds "He" and the
  // null, and returns 2. A size of 1 has room for the null alone.
  const Case cases[] = {{1, 0, ""}, {3, 2, "He"}, {6, 5, "Hello"}, {100, 5, "Hello"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::array<WCHAR, 100> buffer;
    // The filler leaves no null in the buffer, so the comparison below depends on the one the call
    // writes.
    buffer.fill(u'#');
    EXPECT_EQ(os::GetWindowTextW(hwnd, buffer.data(), c.size), c.result);
    EXPECT_EQ(WideToUtf8(buffer.data()), c.text);
  }
  std::array<WCHAR, 4> untouched{u'#', u'#', 0, 0};
  // With a size of 0 there is no room even for the null, so the buffer must stay as it was.
  EXPECT_EQ(os::GetWindowTextW(hwnd, untouched.data(), 0), 0);
  EXPECT_EQ(untouched[0], u'#');
  EXPECT_EQ(os::GetWindowTextW(hwnd, nullptr, 10), 0);

  // A null text is accepted and clears the title.
  EXPECT_TRUE(os::SetWindowTextW(hwnd, nullptr));
  EXPECT_EQ(os::GetWindowTextLengthW(hwnd), 0);
}

TEST_F(SubclassTest, FontAndRedrawStateAreKept) {
  const HWND hwnd = MakeTopLevel(WS_POPUP);
  LOGFONTW lf{};
  lf.lfHeight = -12;
  const HFONT font = os::CreateFontIndirectW(&lf);
  // A plain window's default handling keeps no font, as on Windows...
  os::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(os::SendMessageW(hwnd, WM_GETFONT, 0, 0), 0);
  // ...while a system control does.
  const HWND button = os::CreateWindowExW(0, os::Utf8ToWide("BUTTON").c_str(), nullptr, WS_CHILD, 0,
                                          0, 10, 10, hwnd, nullptr, nullptr, nullptr);
  // The button starts without a font of its own, so the handle read back below can only come from
  // WM_SETFONT.
  EXPECT_EQ(os::SendMessageW(button, WM_GETFONT, 0, 0), 0);
  os::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(reinterpret_cast<HFONT>(os::SendMessageW(button, WM_GETFONT, 0, 0)), font);

  EXPECT_TRUE(desktop.RedrawEnabled(hwnd));
  os::SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
  EXPECT_FALSE(desktop.RedrawEnabled(hwnd));
  os::SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
  EXPECT_TRUE(desktop.RedrawEnabled(hwnd));
  // A window only refers to the font it is given; the creator still has to delete it.
  os::DeleteObject(font);
}

TEST_F(SubclassTest, WindowLongs) {
  const HWND form = MakeTopLevel(WS_POPUP);
  // For a child window the menu argument of CreateWindowExW carries the control's identifier,
  // which GWLP_ID reads back.
  const auto menuAsId = reinterpret_cast<HMENU>(std::uintptr_t{1234});
  const HWND child = os::CreateWindowExW(0, className_.c_str(), nullptr, WS_CHILD, 0, 0, 1, 1, form,
                                         menuAsId, nullptr, nullptr);
  EXPECT_EQ(os::GetWindowLongPtrW(child, GWLP_ID), 1234);

  // Each set returns the value it replaces: first the initial 0, then 99, and the read afterwards
  // gives 5.
  EXPECT_EQ(os::SetWindowLongPtrW(form, GWLP_USERDATA, 99), 0);
  EXPECT_EQ(os::SetWindowLongPtrW(form, GWLP_USERDATA, 5), 99);
  EXPECT_EQ(os::GetWindowLongPtrW(form, GWLP_USERDATA), 5);

  // A style is a 32-bit value read back sign-extended, as on Windows.
  const LONG_PTR style = os::GetWindowLongPtrW(form, GWL_STYLE);
  // WS_POPUP is the top bit, 0x80000000, so the sign-extended value is negative. The cast to DWORD
  // drops the extension again.
  EXPECT_LT(style, 0);
  EXPECT_EQ(static_cast<DWORD>(style), static_cast<DWORD>(WS_POPUP));

  // The class asked for 16 extra bytes: two longs at 0 and 8.
  EXPECT_EQ(os::SetWindowLongPtrW(form, 8, 77), 0);
  EXPECT_EQ(os::GetWindowLongPtrW(form, 8), 77);
  EXPECT_EQ(os::GetWindowLongPtrW(form, 0), 0);
  // An 8-byte long at 9 would end at 17, past the 16 extra bytes; 16 starts beyond them, and -100
  // is no known index.
  for (int index : {9, 16, -100}) {
    SCOPED_TRACE(index);
    // Zero is also a valid stored value, so only the error code tells a refusal from a read of 0.
    // It is cleared first so that an older error cannot pass for this one.
    os::SetLastError(0);
    EXPECT_EQ(os::GetWindowLongPtrW(form, index), 0);
    EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidIndex);
    EXPECT_EQ(os::SetWindowLongPtrW(form, index, 1), 0);
  }
}

}  // namespace
}  // namespace ampliform::os::simtest
