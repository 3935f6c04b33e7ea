// Forms: window styles, window state kept in step with the window, client
// size, showing and hiding.
#include <gtest/gtest.h>

#include <ampliform/classlib/classes.h>
#include <ampliform/os/sim/sim_frame.h>
#include "support/sim_fixture.h"

namespace vcl = ampliform::vcl;
namespace os = ampliform::os;
namespace sim = ampliform::os::sim;

namespace {

struct StyleCase {
  vcl::TFormBorderStyle border;
  vcl::TFormStyle formStyle;
  DWORD style;
  DWORD exStyle;
};

constexpr DWORD kSingle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

constexpr StyleCase kStyleCases[] = {
    {vcl::bsNone, vcl::fsNormal, WS_POPUP, 0},
    {vcl::bsSingle, vcl::fsNormal, kSingle, 0},
    {vcl::bsSizeable, vcl::fsNormal, WS_OVERLAPPEDWINDOW, 0},
    {vcl::bsDialog, vcl::fsNormal, WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
    {vcl::bsToolWindow, vcl::fsNormal, kSingle, WS_EX_TOOLWINDOW},
    {vcl::bsSizeToolWin, vcl::fsNormal, WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW},
    {vcl::bsSizeable, vcl::fsStayOnTop, WS_OVERLAPPEDWINDOW, WS_EX_TOPMOST},
    {vcl::bsSizeable, vcl::fsMDIChild, WS_OVERLAPPEDWINDOW, WS_EX_MDICHILD},
    {vcl::bsSizeable, vcl::fsMDIForm, WS_OVERLAPPEDWINDOW, 0},
    {vcl::bsToolWindow, vcl::fsStayOnTop, kSingle, WS_EX_TOOLWINDOW | WS_EX_TOPMOST},
};

TEST(FormStylesTest, MapsBorderAndFormStyleToWindowStyles) {
  for (const StyleCase& c : kStyleCases) {
    const vcl::FormWindowStyles s = vcl::FormStyles(c.border, c.formStyle);
    EXPECT_EQ(s.style, c.style) << "border " << c.border << ", form style " << c.formStyle;
    EXPECT_EQ(s.exStyle, c.exStyle) << "border " << c.border << ", form style " << c.formStyle;
  }
}

// The inverse mapping, for windows someone else made: every style the
// mapping gives reads back as its border style, and a dialog template's
// usual styles read as a dialog's.
TEST(FormStylesTest, AWindowsStylesReadBackAsItsBorderStyle) {
  for (const StyleCase& c : kStyleCases) {
    EXPECT_EQ(vcl::BorderStyleOfWindow(c.style, c.exStyle), c.border) << "border " << c.border;
  }
  constexpr DWORD kDialogTemplate = WS_POPUP | WS_CAPTION | WS_SYSMENU;  // DS_MODALFRAME aside
  EXPECT_EQ(vcl::BorderStyleOfWindow(kDialogTemplate, WS_EX_DLGMODALFRAME), vcl::bsDialog);
  EXPECT_EQ(vcl::BorderStyleOfWindow(kDialogTemplate | WS_THICKFRAME, WS_EX_DLGMODALFRAME),
            vcl::bsSizeable);
  EXPECT_EQ(vcl::BorderStyleOfWindow(WS_POPUP | WS_DLGFRAME, 0), vcl::bsSingle);
  EXPECT_EQ(vcl::BorderStyleOfWindow(WS_POPUP | WS_BORDER, 0), vcl::bsNone);
}

struct FormTest : SimDesktopTest {
  std::unique_ptr<vcl::TForm> form = std::make_unique<vcl::TForm>(nullptr);
};

TEST_F(FormTest, TheWindowHasTheStylesOfTheFormBeforeAndAfterCreation) {
  for (const StyleCase& c : kStyleCases) {
    form->SetBorderStyle(c.border);
    form->SetFormStyle(c.formStyle);
    HWND hwnd = form->Handle();
    // The desktop adds WS_CLIPSIBLINGS (and a caption) to overlapped windows.
    EXPECT_EQ(desktop.StyleOf(hwnd) & c.style, c.style) << c.border << "/" << c.formStyle;
    EXPECT_EQ(desktop.ExStyleOf(hwnd), c.exStyle) << c.border << "/" << c.formStyle;
    form = std::make_unique<vcl::TForm>(nullptr);
  }
  HWND hwnd = form->Handle();
  form->SetBorderStyle(vcl::bsDialog);  // changed on the live window
  EXPECT_EQ(desktop.StyleOf(hwnd) & WS_THICKFRAME, 0U);
  EXPECT_EQ(desktop.ExStyleOf(hwnd), WS_EX_DLGMODALFRAME);
  form->SetFormStyle(vcl::fsStayOnTop);
  EXPECT_EQ(desktop.ExStyleOf(hwnd), WS_EX_DLGMODALFRAME | WS_EX_TOPMOST);
  EXPECT_EQ(desktop.ClassNameOf(hwnd), "AmpliformForm");
  EXPECT_EQ(os::GetParent(hwnd), nullptr);
}

TEST_F(FormTest, ClientSizeSizesTheWindowAroundIt) {
  form->SetClientWidth(500);
  form->SetClientHeight(300);
  RECT client{};
  os::GetClientRect(form->Handle(), &client);
  EXPECT_EQ(client.right, 500);
  EXPECT_EQ(client.bottom, 300);
  EXPECT_EQ(form->ClientWidth(), 500);
  EXPECT_EQ(form->Width(), 500 + 2 * sim::kSizingFrame);
  EXPECT_EQ(form->Height(), 300 + sim::kSizingFrame * 2 + sim::kCaptionHeight);
  form->SetBorderStyle(vcl::bsNone);  // the window keeps its size, the client grows
  EXPECT_EQ(form->ClientWidth(), form->Width());
}

TEST_F(FormTest, WindowStateFollowsTheWindow) {
  form->Show();
  HWND hwnd = form->Handle();
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->WindowState(), vcl::wsNormal);
  os::ShowWindow(hwnd, SW_MAXIMIZE);  // from outside: the form hears WM_SIZE
  EXPECT_EQ(form->WindowState(), vcl::wsMaximized);
  os::ShowWindow(hwnd, SW_MINIMIZE);
  EXPECT_EQ(form->WindowState(), vcl::wsMinimized);
  os::ShowWindow(hwnd, SW_RESTORE);
  EXPECT_EQ(form->WindowState(), vcl::wsMaximized);  // back to where it was minimised from
  os::ShowWindow(hwnd, SW_RESTORE);
  EXPECT_EQ(form->WindowState(), vcl::wsNormal);
}

TEST_F(FormTest, SettingWindowStateMovesAVisibleWindowAndWaitsForShowOtherwise) {
  form->SetBounds(10, 10, 400, 300);
  form->SetWindowState(vcl::wsMaximized);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(form->WindowState(), vcl::wsMaximized);
  HWND hwnd = form->Handle();
  EXPECT_FALSE(os::IsZoomed(hwnd));  // hidden: nothing yet
  EXPECT_EQ(form->WindowState(), vcl::wsMaximized);
  form->Show();
  EXPECT_TRUE(os::IsZoomed(hwnd));
  EXPECT_TRUE(form->Visible());

  form->SetWindowState(vcl::wsNormal);
  EXPECT_FALSE(os::IsZoomed(hwnd));
  EXPECT_EQ(form->Width(), 400);
  form->SetWindowState(vcl::wsMinimized);
  EXPECT_TRUE(os::IsIconic(hwnd));
  form->Hide();
  EXPECT_FALSE(form->Visible());
}

TEST_F(FormTest, ShowingSendsTheFirstShowMessage) {
  HWND hwnd = form->Handle();
  desktop.ClearMessages();
  form->Show();
  int shows = 0;
  for (const auto& m : desktop.MessagesTo(hwnd)) {
    if (m.msg == WM_SHOWWINDOW && m.wParam == TRUE) ++shows;
  }
  EXPECT_EQ(shows, 1);
  form->Show();  // already visible: nothing more
  shows = 0;
  for (const auto& m : desktop.MessagesTo(hwnd)) {
    if (m.msg == WM_SHOWWINDOW && m.wParam == TRUE) ++shows;
  }
  EXPECT_EQ(shows, 1);
}

// A component that looks at its form while it is destroyed.
struct TWatcher : vcl::TComponent {
  using TComponent::TComponent;
  ~TWatcher() override {
    auto* f = dynamic_cast<vcl::TCustomForm*>(Owner());
    sawForm = f != nullptr && f->BorderStyle() == vcl::bsDialog;
  }
  static inline bool sawForm = false;
};

TEST_F(FormTest, TheFormDestroysItsComponentsBeforeItsOwnParts) {
  form->SetBorderStyle(vcl::bsDialog);
  vcl::Make<TWatcher>(*form);
  form.reset();
  EXPECT_TRUE(TWatcher::sawForm);
}

}  // namespace
