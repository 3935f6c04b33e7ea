// Window classes, creation and destruction: the messages, their order, the
// ways creation is refused, and what is left afterwards.
#include <gtest/gtest.h>

#include <set>

#include "message_sequence.h"
#include <ampliform/os/sim/sim_errors.h>
#include "sim_test_window.h"

namespace ampliform::os::simtest {
namespace {

using ::ampliform::testing::ExpectedMessage;
using ::ampliform::testing::FromSimLog;
using enum ::ampliform::testing::SequenceFlags;

// CreateWindowExW(0, class, nullptr, WS_OVERLAPPEDWINDOW, ...)
constexpr ExpectedMessage kCreateOverlappedSeq[] = {
    {WM_GETMINMAXINFO, kAny},
    {WM_NCCREATE, kAny},
    {WM_CREATE, kAny},
};

// CreateWindowExW(0, class, nullptr, WS_POPUP, ...)
constexpr ExpectedMessage kCreatePopupSeq[] = {
    {WM_NCCREATE, kAny},
    {WM_CREATE, kAny},
};

// CreateWindowExW(0, class, nullptr, WS_CHILD, 10, 20, 100, 50, parent, ...)
constexpr ExpectedMessage kCreateChildSeq[] = {
    {WM_NCCREATE, kAny},
    {WM_CREATE, kAny},
    {WM_SIZE, kWParam | kLParam, SIZE_RESTORED, MAKELPARAM(100, 50)},
    {WM_MOVE, kLParam, 0, MAKELPARAM(10, 20)},
};

// CreateWindowExW(0, class, nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, ...)
constexpr ExpectedMessage kCreateVisibleSeq[] = {
    {WM_GETMINMAXINFO, kAny},
    {WM_NCCREATE, kAny},
    {WM_CREATE, kAny},
    {WM_SHOWWINDOW, kWParam, TRUE},
    {WM_WINDOWPOSCHANGING, kAny},
    {WM_WINDOWPOSCHANGED, kAny},
    {WM_SIZE, kWParam, SIZE_RESTORED},
    {WM_MOVE, kAny},
};

// Creation refused by WM_NCCREATE returning FALSE.
constexpr ExpectedMessage kRefusedByNcCreateSeq[] = {
    {WM_NCCREATE, kAny},
    {WM_NCDESTROY, kAny},
};

// Creation refused by WM_CREATE returning -1.
constexpr ExpectedMessage kRefusedByCreateSeq[] = {
    {WM_NCCREATE, kAny},
    {WM_CREATE, kAny},
    {WM_DESTROY, kAny},
    {WM_NCDESTROY, kAny},
};

LRESULT CALLBACK RefuseNcCreate(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) return FALSE;
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK RefuseCreate(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE) return -1;
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Copies the CREATESTRUCTW of WM_NCCREATE to the place lpCreateParams names.
struct CreateCapture {
  CREATESTRUCTW cs{};
  WString name;
  WString className;
};

LRESULT CALLBACK CaptureCreate(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* capture = static_cast<CreateCapture*>(cs->lpCreateParams);
    capture->cs = *cs;
    capture->name = cs->lpszName;
    capture->className = cs->lpszClass;
  }
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Destroys itself again while it is being destroyed.
LRESULT CALLBACK DestroyAgain(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) os::DestroyWindow(hwnd);
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

class CreateDestroyTest : public SimWindowTest {
 protected:
  ATOM Register(const char* name, WNDPROC proc) {
    names_.push_back(W(name));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = names_.back().c_str();
    return os::RegisterClassExW(&wc);
  }
  HWND MakeOf(const char* className, DWORD style, HWND parent = nullptr, LPVOID param = nullptr) {
    const WString name = W(className);
    return os::CreateWindowExW(0, name.c_str(), W("Title").c_str(), style, 10, 20, 300, 200, parent,
                               nullptr, nullptr, param);
  }

  std::vector<WString> names_;
};

TEST_F(CreateDestroyTest, CreationSendsWhatWindowsSendsPerKindOfWindow) {
  const HWND overlapped = MakeTopLevel(WS_OVERLAPPEDWINDOW);
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(overlapped)), kCreateOverlappedSeq);
  const HWND popup = MakeTopLevel(WS_POPUP);
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(popup)), kCreatePopupSeq);
  const HWND child = MakeChild(overlapped, {10, 20, 110, 70}, WS_CHILD);
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(child)), kCreateChildSeq);
  const HWND visible = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  EXPECT_SEQUENCE(FromSimLog(desktop.MessagesTo(visible)), kCreateVisibleSeq);
  EXPECT_TRUE(os::IsWindowVisible(visible));
}

TEST_F(CreateDestroyTest, CreateStructCarriesTheArgumentsAndTheTextComesFromIt) {
  ASSERT_NE(Register("Capture", &CaptureCreate), 0);
  CreateCapture capture;
  const HWND hwnd = MakeOf("Capture", WS_POPUP, nullptr, &capture);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(capture.cs.x, 10);
  EXPECT_EQ(capture.cs.y, 20);
  EXPECT_EQ(capture.cs.cx, 300);
  EXPECT_EQ(capture.cs.cy, 200);
  EXPECT_EQ(static_cast<DWORD>(capture.cs.style), static_cast<DWORD>(WS_POPUP));
  EXPECT_EQ(WideToUtf8(capture.name), "Title");
  EXPECT_EQ(WideToUtf8(capture.className), "Capture");
  EXPECT_EQ(os::GetWindowTextLengthW(hwnd), 5);
}

TEST_F(CreateDestroyTest, RefusedCreationLeavesNoWindow) {
  ASSERT_NE(Register("NoNcCreate", &RefuseNcCreate), 0);
  ASSERT_NE(Register("NoCreate", &RefuseCreate), 0);
  const std::size_t before = desktop.WindowCount();

  EXPECT_EQ(MakeOf("NoNcCreate", WS_POPUP), nullptr);
  EXPECT_SEQUENCE(FromSimLog(desktop.Messages()), kRefusedByNcCreateSeq);
  desktop.ClearMessages();
  EXPECT_EQ(MakeOf("NoCreate", WS_POPUP), nullptr);
  EXPECT_SEQUENCE(FromSimLog(desktop.Messages()), kRefusedByCreateSeq);
  EXPECT_EQ(desktop.WindowCount(), before);
}

TEST_F(CreateDestroyTest, CreationIsRefusedForBadArguments) {
  struct Case {
    const char* name;
    const char* className;
    DWORD style;
    HWND parent;
    DWORD error;
  };
  const HWND stale = MakeTopLevel(WS_POPUP);
  os::DestroyWindow(stale);
  const Case cases[] = {
      {"unknown class", "NoSuchClass", WS_POPUP, nullptr, sim::kErrorCannotFindClass},
      {"child without parent", "SimTestWindow", WS_CHILD, nullptr,
       sim::kErrorTopLevelWithChildStyle},
      {"destroyed parent", "SimTestWindow", WS_CHILD, stale, sim::kErrorInvalidWindowHandle},
      {"destroyed owner", "SimTestWindow", WS_POPUP, stale, sim::kErrorInvalidWindowHandle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    os::SetLastError(0);
    EXPECT_EQ(MakeOf(c.className, c.style, c.parent), nullptr);
    EXPECT_EQ(os::GetLastError(), c.error);
  }
}

TEST_F(CreateDestroyTest, DefaultPositionAndSize) {
  const WString name = W("SimTestWindow");
  const HWND form = os::CreateWindowExW(0, name.c_str(), nullptr, WS_OVERLAPPEDWINDOW,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(SameRect(RectOf(form), RECT{sim::kDefaultWindowLeft, sim::kDefaultWindowTop,
                                          sim::kDefaultWindowLeft + sim::kDefaultWindowWidth,
                                          sim::kDefaultWindowTop + sim::kDefaultWindowHeight}));
  const HWND child =
      os::CreateWindowExW(0, name.c_str(), nullptr, WS_CHILD, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, nullptr, nullptr);
  RECT r{};
  os::GetClientRect(child, &r);
  EXPECT_TRUE(SameRect(r, RECT{0, 0, 0, 0}));
}

// An overlapped window is held to the track sizes from its creation on; a
// popup without a sizing frame is not, and a negative size is taken as 0.
TEST_F(CreateDestroyTest, CreationSizeFollowsTheTrackSizes) {
  const HWND tiny = MakeTopLevel(WS_OVERLAPPEDWINDOW, {0, 0, 10, 10});
  EXPECT_TRUE(SameRect(RectOf(tiny), RECT{0, 0, sim::kMinTrackWidth, sim::kMinTrackHeight}));
  const HWND popup = MakeTopLevel(WS_POPUP, {0, 0, 10, 10});
  EXPECT_TRUE(SameRect(RectOf(popup), RECT{0, 0, 10, 10}));
  const HWND negative = MakeTopLevel(WS_POPUP, {50, 50, 40, 30});
  EXPECT_TRUE(SameRect(RectOf(negative), RECT{50, 50, 50, 50}));
}

// WM_DESTROY travels down the tree, WM_NCDESTROY comes back up.
TEST_F(CreateDestroyTest, DestroyingATreeSendsDestroyDownAndNcDestroyUp) {
  const HWND form = MakeTopLevel(WS_OVERLAPPEDWINDOW);
  const HWND panel = MakeChild(form, {0, 0, 200, 200});
  const HWND button = MakeChild(panel, {0, 0, 50, 20});
  const HWND edit = MakeChild(form, {0, 0, 50, 20});  // the form's bottom child
  const std::size_t before = desktop.WindowCount();
  desktop.ClearMessages();

  ASSERT_TRUE(os::DestroyWindow(form));
  std::vector<std::pair<HWND, UINT>> order;
  for (const sim::Message& m : desktop.Messages()) {
    if (m.msg == WM_DESTROY || m.msg == WM_NCDESTROY) order.emplace_back(m.hwnd, m.msg);
  }
  const std::vector<std::pair<HWND, UINT>> expected{
      {form, WM_DESTROY},     {panel, WM_DESTROY},   {button, WM_DESTROY}, {edit, WM_DESTROY},
      {button, WM_NCDESTROY}, {panel, WM_NCDESTROY}, {edit, WM_NCDESTROY}, {form, WM_NCDESTROY},
  };
  EXPECT_EQ(order, expected);
  EXPECT_EQ(desktop.WindowCount(), before - 4);
  for (HWND h : {form, panel, button, edit}) EXPECT_FALSE(os::IsWindow(h));
}

TEST_F(CreateDestroyTest, OwnedWindowsGoWithTheirOwner) {
  const HWND owner = MakeTopLevel(WS_OVERLAPPEDWINDOW);
  const HWND child = MakeChild(owner, {0, 0, 10, 10});
  const WString name = W("SimTestWindow");
  // Given a child as owner, the owner becomes its top-level window.
  const HWND popup = os::CreateWindowExW(0, name.c_str(), nullptr, WS_POPUP, 0, 0, 50, 50, child,
                                         nullptr, nullptr, nullptr);
  EXPECT_EQ(desktop.OwnerOf(popup), owner);
  EXPECT_EQ(os::GetParent(popup), owner);  // a popup reports its owner
  EXPECT_EQ(os::GetParent(child), owner);
  EXPECT_EQ(os::GetParent(owner), nullptr);
  os::DestroyWindow(owner);
  EXPECT_FALSE(os::IsWindow(popup));
}

TEST_F(CreateDestroyTest, DestroyingAgainWhileBeingDestroyedIsHarmless) {
  ASSERT_NE(Register("DestroyAgain", &DestroyAgain), 0);
  const HWND hwnd = MakeOf("DestroyAgain", WS_POPUP);
  desktop.ClearMessages();
  EXPECT_TRUE(os::DestroyWindow(hwnd));
  EXPECT_FALSE(os::IsWindow(hwnd));
  std::size_t ncDestroys = 0;
  for (const sim::Message& m : desktop.Messages()) ncDestroys += m.msg == WM_NCDESTROY ? 1 : 0;
  EXPECT_EQ(ncDestroys, 1u);
  EXPECT_FALSE(os::DestroyWindow(hwnd));
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidWindowHandle);
}

TEST_F(CreateDestroyTest, CloseDestroysThroughDefWindowProc) {
  const HWND hwnd = MakeTopLevel(WS_OVERLAPPEDWINDOW);
  os::SendMessageW(hwnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(os::IsWindow(hwnd));
}

TEST_F(CreateDestroyTest, HandlesAreNeverZeroNorReused) {
  std::set<HWND> seen;
  for (int i = 0; i < 50; ++i) {
    const HWND hwnd = MakeTopLevel(WS_POPUP);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(seen.insert(hwnd).second);
    os::DestroyWindow(hwnd);
  }
}

TEST_F(CreateDestroyTest, ClassRegistrationRules) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &RefuseCreate;
  const WString lower = W("simtestwindow");  // registered by the fixture, other case
  wc.lpszClassName = lower.c_str();
  EXPECT_EQ(os::RegisterClassExW(&wc), 0);
  EXPECT_EQ(os::GetLastError(), sim::kErrorClassAlreadyExists);

  const WString fresh = W("Fresh");
  wc.lpszClassName = fresh.c_str();
  wc.cbSize = 0;
  EXPECT_EQ(os::RegisterClassExW(&wc), 0);
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = nullptr;
  EXPECT_EQ(os::RegisterClassExW(&wc), 0);
  EXPECT_EQ(os::RegisterClassExW(nullptr), 0);

  wc.lpfnWndProc = &RefuseCreate;
  const ATOM atom = os::RegisterClassExW(&wc);
  ASSERT_NE(atom, 0);
  // A class can be named by its atom.
  const auto* byAtom = reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(atom));
  EXPECT_EQ(os::CreateWindowExW(0, byAtom, nullptr, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                nullptr),
            nullptr);  // refused by its WM_CREATE: the class was found
  EXPECT_EQ(desktop.Messages().back().msg, static_cast<UINT>(WM_NCDESTROY));

  const HWND hwnd = MakeTopLevel(WS_POPUP);
  EXPECT_FALSE(os::UnregisterClassW(className_.c_str(), nullptr));
  EXPECT_EQ(os::GetLastError(), sim::kErrorClassHasWindows);
  os::DestroyWindow(hwnd);
  EXPECT_TRUE(os::UnregisterClassW(className_.c_str(), nullptr));
  EXPECT_EQ(MakeTopLevel(WS_POPUP), nullptr);
  EXPECT_FALSE(os::UnregisterClassW(className_.c_str(), nullptr));
  EXPECT_EQ(os::GetLastError(), sim::kErrorClassDoesNotExist);
  EXPECT_FALSE(os::UnregisterClassW(W("BUTTON").c_str(), nullptr));
}

// The system classes exist from the start, each with a procedure of its
// own, and handle text as DefWindowProcW does.
TEST_F(CreateDestroyTest, SystemClassesArePreRegistered) {
  const HWND form = MakeTopLevel(WS_OVERLAPPEDWINDOW);
  std::set<LONG_PTR> procs;
  for (const char* name : {"BUTTON", "Edit", "static"}) {
    SCOPED_TRACE(name);
    const HWND control =
        os::CreateWindowExW(0, W(name).c_str(), W("OK").c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 75,
                            25, form, nullptr, nullptr, nullptr);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(os::GetWindowTextLengthW(control), 2);
    procs.insert(os::GetWindowLongPtrW(control, GWLP_WNDPROC));
  }
  EXPECT_EQ(procs.size(), 3u);
  EXPECT_EQ(desktop.Children(form).size(), 3u);
}

}  // namespace
}  // namespace ampliform::os::simtest
