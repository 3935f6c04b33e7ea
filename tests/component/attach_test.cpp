// Attaching to windows the class library did not make: a window of an
// application class with system child windows, made through the OS layer as
// a Win32 program makes them. Runs on both backends.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include <ampliform/attach.h>
#include <ampliform/classlib/stdctrls.h>
#include "component_fixture.h"

namespace ampliform::testing {
namespace {

// What reaches the application's own window procedure.
struct AppLog {
  // The WM_SIZE messages among the total. Tests compare a reading taken before a step with one
  // taken after it, because creating and showing a window already sends messages.
  int sizes = 0;
  int total = 0;
};
// Global because a window procedure is a plain function that gets no pointer to the fixture. SetUp
// clears it, and tests that loop over several windows clear it again.
AppLog g_app;
TAttachment* g_detachOnDestroy = nullptr;  // detached by the application in WM_DESTROY
// The procedure OtherSubclass hands its messages on to. It takes the value SetWindowLongPtrW
// returned when OtherSubclass was put on, and that same value is what a test writes back when the
// other subclasser leaves.
LONG_PTR g_subclassPrevious = 0;
int g_subclassSeen = 0;
int g_subclassSizes = 0;  // the WM_SIZE messages among them

// Counts first and then gives the message its default handling, so the window behaves like a plain
// one. The detaching in WM_DESTROY happens while the window and its children still exist.
LRESULT CALLBACK AppProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ++g_app.total;
  if (msg == WM_SIZE) ++g_app.sizes;
  if (msg == WM_DESTROY && g_detachOnDestroy != nullptr) g_detachOnDestroy->Detach();
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Another subclasser, as a program or a second library would put one on.
LRESULT CALLBACK OtherSubclass(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ++g_subclassSeen;
  if (msg == WM_SIZE) ++g_subclassSizes;
  // A previous procedure may be a handle rather than a callable address, so it has to be called
  // through CallWindowProcW and not directly.
  return os::CallWindowProcW(reinterpret_cast<WNDPROC>(g_subclassPrevious), hwnd, msg, wParam,
                             lParam);
}

const os::WString kAppClass = os::Utf8ToWide("AmpliformAttachTestApp");

constexpr DWORD kListBoxNoIntegralHeight = 0x0100;  // LBS_NOINTEGRALHEIGHT

// One child window to make. Bounds is used as left, top, width and height, so {100, 10, 200, 22}
// is 200 wide and ends at 300; code that compares with a real rectangle has to subtract its edges
// first.
struct ChildSpec {
  const char* className;
  int id;
  RECT bounds;  // left, top, width, height
  // When true no WM_SETFONT is sent, so the child answers WM_GETFONT with null.
  bool systemFont = false;
  DWORD style = 0;
  bool keepsFont = true;  // a scroll bar keeps none
};

// Designed at 400 x 300: a button, an edit, two labels sharing IDC_STATIC,
// a list box (of any height: a list box of whole items snaps its height), a
// combo box and a scroll bar.
const ChildSpec kLayout[] = {
    {"Button", 1, {10, 10, 80, 24}},
    {"Edit", 1001, {100, 10, 200, 22}},
    {"Static", -1, {10, 50, 60, 16}},
    {"Static", -1, {10, 80, 60, 16}},
    {"ListBox", 1002, {100, 50, 200, 100}, false, kListBoxNoIntegralHeight},
    {"ComboBox", 1003, {100, 160, 200, 24}},
    {"ScrollBar", 1004, {320, 10, 16, 200}, false, 0, false},
};

// Bounds and font height of a window, as the window holds them.
struct Shown {
  // In the client coordinates of the parent, not of the screen, so moving the top-level window
  // does not change it.
  RECT rect;
  // The lfHeight of the font, or 0 when the child reports no font.
  int fontHeight;
  bool operator==(const Shown& o) const {
    return os::EqualRect(&rect, &o.rect) && fontHeight == o.fontHeight;
  }
};

// Gives the tests a raw application window, children made from a ChildSpec, and readers for what
// those windows really hold. The tests check through the OS layer rather than through the
// attachment alone, so a control object that is right while its window is wrong still fails.
class AttachTest : public ComponentTest {
 protected:
  // g_subclassSizes is not cleared here; the tests that use it clear it themselves or compare it
  // with an earlier reading.
  void SetUp() override {
    ComponentTest::SetUp();
    g_app = {};
    g_subclassSeen = 0;
    WNDCLASSEXW wc{};
    // RegisterClassExW refuses the structure when its size is not filled in.
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = AppProc;
    wc.hInstance = os::GetModuleHandleW(nullptr);
    wc.lpszClassName = kAppClass.c_str();
    os::RegisterClassExW(&wc);  // refused when registered already: fine
    LOGFONTW lf{};
    // 8 points at the screen's resolution: at 96 dpi that is 8 * 96 / 72, about 11 pixels. The
    // expected heights are computed with the same function, so the tests do not depend on one dpi.
    lf.lfHeight = vcl::FontHeightFromPoints(8, ScreenDpi());
    lf.lfWeight = FW_NORMAL;
    const os::WString face = os::Utf8ToWide("Tahoma");
    // Copies no terminator; the structure was zeroed above, so the name still ends with one.
    std::copy(face.begin(), face.end(), lf.lfFaceName);
    appFont.Reset(os::CreateFontIndirectW(&lf));
  }

  // Detaches before destroying, so the children get their fonts back while they exist. A test may
  // call this itself in the middle and make another window, so it has to stand being run more than
  // once: a window already gone is skipped by IsWindow.
  void TearDown() override {
    attachment.Detach();
    if (hwnd != nullptr && os::IsWindow(hwnd)) os::DestroyWindow(hwnd);
  }

  // The application's window, hidden, with a client of w x h.
  HWND MakeWindow(int w = 400, int h = 300, DWORD style = WS_OVERLAPPEDWINDOW) {
    hwnd = os::CreateWindowExW(0, kAppClass.c_str(), os::Utf8ToWide("Raw").c_str(), style, 100, 100,
                               w, h, nullptr, nullptr, os::GetModuleHandleW(nullptr), nullptr);
    // CreateWindowExW took w and h as the outer size, borders included, so the window is resized
    // until its client area has them.
    SetClient(w, h);
    return hwnd;
  }

  // For a child window the menu parameter carries the identifier. The cast goes through intptr_t
  // so that -1 keeps its sign at the width of a handle.
  HWND MakeChild(HWND parent, const ChildSpec& c) {
    const HWND child = os::CreateWindowExW(
        0, os::Utf8ToWide(c.className).c_str(), os::Utf8ToWide(c.className).c_str(),
        WS_CHILD | WS_VISIBLE | c.style, c.bounds.left, c.bounds.top, c.bounds.right,
        c.bounds.bottom, parent, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(c.id)),
        os::GetModuleHandleW(nullptr), nullptr);
    if (!c.systemFont) {
      // WM_SETFONT passes no ownership: the child uses appFont's handle, which therefore has to
      // outlive the child. FALSE asks for no redraw.
      os::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(appFont.Get()), FALSE);
    }
    return child;
  }

  // The window of kLayout; the children in creation order.
  std::vector<HWND> MakeDialog() {
    MakeWindow();
    std::vector<HWND> children;
    for (const ChildSpec& c : kLayout) children.push_back(MakeChild(hwnd, c));
    return children;
  }

  // Adds the frame to the wanted client size. A window 416 wide with a client of 400 has 16 of
  // frame, so a client of 800 needs a window of 816. It acts on whatever window the hwnd member
  // holds, which one test uses to size a form.
  void SetClient(int w, int h) const {
    RECT window{};
    RECT client{};
    os::GetWindowRect(hwnd, &window);
    os::GetClientRect(hwnd, &client);
    os::SetWindowPos(hwnd, nullptr, 0, 0, w + (window.right - window.left) - client.right,
                     h + (window.bottom - window.top) - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  static Shown ShownOf(HWND child) {
    RECT r{};
    os::GetWindowRect(child, &r);
    // A rectangle is two points in a row, so one call with a count of 2 turns both corners from
    // screen to parent coordinates.
    os::MapWindowPoints(nullptr, os::GetParent(child), reinterpret_cast<LPPOINT>(&r), 2);
    auto* font = reinterpret_cast<HFONT>(os::SendMessageW(child, WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    // Without a font lf stays zeroed, which makes the height 0 for a scroll bar.
    if (font != nullptr) os::GetObjectW(font, sizeof lf, &lf);
    return {r, lf.lfHeight};
  }

  // The handle is only borrowed; null means the window draws with the system font.
  static HFONT FontOf(HWND child) {
    return reinterpret_cast<HFONT>(os::SendMessageW(child, WM_GETFONT, 0, 0));
  }

  static std::vector<std::string> Names(const vcl::TComponent& owner) {
    std::vector<std::string> names;
    for (int i = 0; i < owner.ComponentCount(); ++i) {
      // Leaves out components that are not controls, so a list of names holds the child windows'
      // controls in their order.
      if (dynamic_cast<vcl::TControl*>(owner.Components(i)) != nullptr) {
        names.push_back(owner.Components(i)->Name());
      }
    }
    return names;
  }

  // Declared before the attachment, so it is destroyed after it: members go in reverse order, and
  // the children's original font has to be there for an attachment to give back.
  vcl::FontHandle appFont;
  HWND hwnd = nullptr;
  TAttachment attachment;
};

// An identifier used once names the child "#ID". One that is shared or is 0 falls back to the
// class and a count within that class.
TEST_F(AttachTest, ChildrenAreNamedByTheirIdOrTheirClassAndPlace) {
  MakeDialog();
  attachment = Attach(hwnd);
  ASSERT_TRUE(attachment.Attached());
  EXPECT_EQ(
      Names(*attachment.Form()),
      (std::vector<std::string>{"#1", "#1001", "Static#1", "Static#2", "#1002", "#1003", "#1004"}))
      << "IDC_STATIC twice: class and place";
  // The name is fixed: neither the window's title, Raw, nor its class name is used.
  EXPECT_EQ(attachment.Form()->Name(), "Window");

  // Shared and missing identifiers (0 for a child made without one).
  TearDown();
  MakeWindow();
  MakeChild(hwnd, {"Button", 5, {0, 0, 10, 10}});
  MakeChild(hwnd, {"Edit", 0, {0, 0, 10, 10}});
  MakeChild(hwnd, {"Button", 5, {0, 0, 10, 10}});
  MakeChild(hwnd, {"Edit", 0, {0, 0, 10, 10}});
  // The third button, but its identifier 6 is used once, so it is #6 and not Button#3.
  MakeChild(hwnd, {"Button", 6, {0, 0, 10, 10}});
  attachment = Attach(hwnd);
  EXPECT_EQ(Names(*attachment.Form()),
            (std::vector<std::string>{"Button#1", "Edit#1", "Button#2", "Edit#2", "#6"}));
}

// Names given to identifiers replace "#ID" (a shared one keeps the class and
// place, a child picked up later is named the same way); the exclusion
// lists take a child by its name, "#ID" or the bare number, and by the
// identifiers given as numbers.
TEST_F(AttachTest, ChildrenTakeTheNamesGivenAndExclusionsTakeTheirIdentifiers) {
  const std::vector<HWND> children = MakeDialog();
  TAttachOptions options;
  // The name for -1 goes unused because two labels share that identifier. The name for 2000 waits
  // for a child that is made further down.
  options.ControlNames = {{1, "IDOK"}, {1001, "IDC_NAME"}, {-1, "IDC_STATIC"}, {2000, "IDC_NEW"}};
  options.NoResizeCtl = "IDOK;#1002";
  options.NoResizeCtlIds = {1003};
  options.NoResizeFntCtl = "1001";
  options.NoResizeFntCtlIds = {-1};
  attachment = Attach(hwnd, options);
  ASSERT_TRUE(attachment.Attached());
  EXPECT_EQ(Names(*attachment.Form()),
            (std::vector<std::string>{"IDOK", "IDC_NAME", "Static#1", "Static#2", "#1002", "#1003",
                                      "#1004"}));
  // The text list and the number list end up as one list, with each entry turned into the name the
  // control really has: IDOK stays, and 1003 becomes #1003.
  EXPECT_EQ(attachment.Component()->NoResizeCtl(), "IDOK;#1002;#1003");
  // A shared identifier stands for each child that has it, so -1 becomes both labels.
  EXPECT_EQ(attachment.Component()->NoResizeFntCtl(), "IDC_NAME;Static#1;Static#2");
  // The same translation on request, with or without the "#". No child has the identifier 9, so
  // that entry comes back unchanged.
  EXPECT_EQ(attachment.ExclusionNames("1;#-1;1004;9"), "IDOK;Static#1;Static#2;#1004;9");

  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  // The client goes from 400 x 300 to 800 x 600, a scale of 2 both ways.
  SetClient(800, 600);
  const int dpi = ScreenDpi();
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(kLayout[i].className + std::string(" ") + std::to_string(kLayout[i].id));
    const RECT& b = kLayout[i].bounds;
    const Shown shown = ShownOf(children[i]);
    // Identifier 1 was excluded by its given name, 1002 by "#ID" and 1003 by number, so each way
    // of excluding is seen at work on a window.
    const bool kept = kLayout[i].id == 1 || kLayout[i].id == 1002 || kLayout[i].id == 1003;
    EXPECT_EQ(shown.rect.right - shown.rect.left, kept ? b.right : 2 * b.right);
    if (!kLayout[i].keepsFont) continue;
    // A control kept out of the scaling keeps its font as well.
    const bool fontKept = kept || kLayout[i].id == 1001 || kLayout[i].id == -1;
    EXPECT_EQ(shown.fontHeight, vcl::FontHeightFromPoints(fontKept ? 8 : 16, dpi));
  }
  // Placed at 40 while the scale is 2, so it is recorded as 20 at scale 1. The resize that follows
  // is what makes the attachment look for new children.
  const HWND added = MakeChild(hwnd, {"Button", 2000, {40, 250, 80, 24}});
  SetClient(400, 300);
  EXPECT_NE(attachment.Form()->FindComponent("IDC_NEW"), nullptr) << "picked up later, named";
  EXPECT_EQ(ShownOf(added).rect.left, 20);
}

// Both sides are scaled by 2, so each of the four numbers in the layout doubles; the scroll bar is
// checked for its bounds but reports no font.
TEST_F(AttachTest, APassScalesChildrenAndSharesOneFontPerSize) {
  const std::vector<HWND> children = MakeDialog();
  attachment = Attach(hwnd);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  SetClient(800, 600);
  const int dpi = ScreenDpi();
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(kLayout[i].className);
    const RECT& b = kLayout[i].bounds;
    const Shown shown = ShownOf(children[i]);
    EXPECT_EQ(shown.rect.left, 2 * b.left);
    EXPECT_EQ(shown.rect.top, 2 * b.top);
    EXPECT_EQ(shown.rect.right - shown.rect.left, 2 * b.right);
    EXPECT_EQ(shown.rect.bottom - shown.rect.top, 2 * b.bottom);
    EXPECT_EQ(shown.fontHeight, kLayout[i].keepsFont ? vcl::FontHeightFromPoints(16, dpi) : 0)
        << "8 pt doubled";
  }
  // Both children had the same 8 point font, so the scaled one is made once and its handle shared;
  // a font made per child would give two handles here.
  EXPECT_EQ(FontOf(children[0]), FontOf(children[1])) << "one font object per size";
  EXPECT_NE(FontOf(children[0]), appFont.Get());
  EXPECT_GT(g_app.sizes, 0) << "the application's procedure still hears every message";
}

// The font bounds among the options: the children's 8 points doubled are
// held at the maximum, and halved lifted to the minimum; bounds that
// disagree are refused as the component refuses them.
TEST_F(AttachTest, TheFontBoundsOfTheOptionsHoldTheChildrensFonts) {
  const std::vector<HWND> children = MakeDialog();
  TAttachOptions options;
  options.MinFontSize = 6;
  options.MaxFontSize = 12;
  attachment = Attach(hwnd, options);
  ASSERT_NE(attachment.Component(), nullptr);
  EXPECT_EQ(attachment.Component()->MinFontSize(), 6);
  EXPECT_EQ(attachment.Component()->MaxFontSize(), 12);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  const int dpi = ScreenDpi();
  // 8 points at scale 2 are 16, held at 12; at 0.5 they are 4, lifted to 6; at 1.25 they are 10,
  // within the bounds. The last step also shows that a size is worked out from the original 8:
  // going on from the held 6, a window 2.5 times as wide would have given 15, held at 12.
  for (const auto& [w, h, points] :
       {std::tuple{800, 600, 12}, std::tuple{200, 150, 6}, std::tuple{500, 375, 10}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    SetClient(w, h);
    EXPECT_EQ(ShownOf(children[0]).fontHeight, vcl::FontHeightFromPoints(points, dpi));
  }
  attachment.Detach();

  TAttachOptions disagreeing;
  disagreeing.MinFontSize = 14;
  disagreeing.MaxFontSize = 10;
  // Attach throws before it returns a value, so the attachment stays empty as Detach left it, and
  // the children keep the application's font.
  try {
    attachment = Attach(hwnd, disagreeing);
    ADD_FAILURE() << "attached";
  } catch (const vcl::EPropertyError& e) {
    EXPECT_EQ(e.PropertyName(), "MaxFontSize");
  }
  EXPECT_EQ(FontOf(children[0]), appFont.Get()) << "nothing changed";
}

// The same layout as a form file and as raw windows: the same bounds and
// font sizes after the same steps.
TEST_F(AttachTest, GivesTheSameLayoutAsTheEquivalentFormFile) {
  const int dpi = ScreenDpi();
  std::string controls;
  std::map<std::string, std::string> formNames;
  // Runs parallel to kLayout, one class per entry. Panels can take the place of the list box,
  // combo box and scroll bar because bounds and fonts are compared, not what the controls show.
  const char* classes[] = {"TButton", "TEdit", "TLabel", "TLabel", "TPanel", "TPanel", "TPanel"};
  for (std::size_t i = 0; i < std::size(kLayout); ++i) {
    const RECT& b = kLayout[i].bounds;
    const std::string name = "C" + std::to_string(i);
    // ParentFont is off so that each control holds its own 8 point Tahoma, as each raw child was
    // sent its own font.
    controls += "  object " + name + ": " + classes[i] + "\n    Left = " + std::to_string(b.left) +
                "\n    Top = " + std::to_string(b.top) +
                "\n    Width = " + std::to_string(b.right) +
                "\n    Height = " + std::to_string(b.bottom) +
                "\n    Font.Name = 'Tahoma'\n    Font.Size = 8\n    ParentFont = False\n  end\n";
  }
  auto& form = Load(FormText("  ClientWidth = 400\n  ClientHeight = 300\n",
                             Hidden(400, 300, dpi) + "    FormMinWidth = 200\n"
                                                     "    FormMinHeight = 150\n",
                             controls));
  const std::vector<HWND> children = MakeDialog();
  TAttachOptions options;
  options.FormMinWidth = 200;
  options.FormMinHeight = 150;
  attachment = Attach(hwnd, options);

  const auto compare = [&](const char* step) {
    SCOPED_TRACE(step);
    for (std::size_t i = 0; i < children.size(); ++i) {
      auto& control = dynamic_cast<vcl::TWinControl&>(Ctl(form, "C" + std::to_string(i)));
      const Shown raw = ShownOf(children[i]);
      const Shown made = ShownOf(control.Handle());
      EXPECT_TRUE(os::EqualRect(&raw.rect, &made.rect)) << kLayout[i].className;
      // The panel made for the scroll bar has a font while the raw scroll bar reports none, so
      // fonts are not compared there.
      if (kLayout[i].keepsFont) {
        EXPECT_EQ(raw.fontHeight, made.fontHeight) << kLayout[i].className;
      }
    }
  };
  form.Show();
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  compare("shown");
  // The first size scales both sides by 2. The others scale them differently, 1.4 by 1.1 and 2.5
  // by about 0.93, so the two layouts must also agree when the proportions change.
  for (const SIZE client : {SIZE{800, 600}, SIZE{560, 330}, SIZE{1000, 280}}) {
    // SetClient works on the member, so it is pointed at the form for one call and then set back
    // to the raw window, which TearDown has to find there.
    const HWND raw = hwnd;
    SetClient(client.cx, client.cy);
    hwnd = form.Handle();
    SetClient(client.cx, client.cy);
    hwnd = raw;
    compare(("client " + std::to_string(client.cx) + "x" + std::to_string(client.cy)).c_str());
  }
  // A drag below the limits: both windows are held at the same size.
  RECT r{};
  os::GetWindowRect(hwnd, &r);
  Drag(hwnd, WMSZ_BOTTOMRIGHT, {r.left, r.top, r.left + 50, r.top + 50});
  os::GetWindowRect(form.Handle(), &r);
  Drag(form.Handle(), WMSZ_BOTTOMRIGHT, {r.left, r.top, r.left + 50, r.top + 50});
  compare("dragged below the limits");
  RECT raw{};
  os::GetWindowRect(hwnd, &raw);
  // The limits apply to the outer window: the drag asked for 50 x 50 and the window's own
  // rectangle comes out at 200 x 150.
  EXPECT_EQ(raw.right - raw.left, 200);
  EXPECT_EQ(raw.bottom - raw.top, 150);
  // The resolution can be changed on the simulated backend; on the real one Sim is null and this
  // step is left out.
  if (Sim() != nullptr) {
    Sim()->ChangeDpi(144, 144);
    compare("after the resolution changed to 144 dpi");
  }
}

TEST_F(AttachTest, DetachGivesBackTheProcedureAndEveryFont) {
  const std::vector<HWND> children = MakeDialog();
  std::vector<HFONT> original;
  for (const HWND child : children) original.push_back(FontOf(child));
  // Read before attaching, so that after Detach the very same value can be expected back.
  const LONG_PTR procedure = os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
  const std::size_t fontsBefore = Sim() != nullptr ? Sim()->LiveFontCount() : 0;

  attachment = Attach(hwnd);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  SetClient(800, 600);
  // Without a changed font the comparisons after Detach would pass even if nothing had been given
  // back.
  ASSERT_NE(FontOf(children[0]), original[0]);
  attachment.Detach();
  EXPECT_FALSE(attachment.Attached());
  EXPECT_EQ(os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC), procedure);
  for (std::size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(FontOf(children[i]), original[i]) << kLayout[i].className;
  }
  if (Sim() != nullptr) {
    EXPECT_EQ(Sim()->LiveFontCount(), fontsBefore) << "the fonts the library made are deleted";
  }
  // Nothing scales any more; the bounds stay where the last pass put them.
  const Shown before = ShownOf(children[0]);
  SetClient(400, 300);
  EXPECT_EQ(ShownOf(children[0]), before);
}

// Another subclasser on top of the attachment, or below it, in either order
// of leaving: no message is lost and no procedure is cut off.
TEST_F(AttachTest, DetachKeepsAnotherSubclasserWorkingInEitherOrder) {
  // Subclassed before, messages go from the attachment to the other one to the application;
  // subclassed after, from the other one to the attachment to the application. In the second order
  // Detach cannot take its procedure out of the middle, so it has to stay there and pass messages
  // on.
  for (const bool otherFirst : {false, true}) {
    SCOPED_TRACE(otherFirst ? "subclassed before attaching" : "subclassed after attaching");
    g_app = {};
    g_subclassSeen = 0;
    const std::vector<HWND> children = MakeDialog();
    const LONG_PTR appProc = os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    const auto other = reinterpret_cast<LONG_PTR>(&OtherSubclass);
    if (otherFirst) g_subclassPrevious = os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, other);
    attachment = Attach(hwnd);
    if (!otherFirst) g_subclassPrevious = os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, other);
    os::ShowWindow(hwnd, SW_SHOWNORMAL);
    SetClient(800, 600);
    EXPECT_EQ(ShownOf(children[0]).rect.left, 20);

    attachment.Detach();
    EXPECT_EQ(os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC), other) << "the other one stays on";
    const int seen = g_subclassSeen;
    const int reached = g_app.total;
    SetClient(400, 300);
    EXPECT_GT(g_subclassSeen, seen);
    EXPECT_GT(g_app.total, reached) << "messages still reach the application";
    EXPECT_EQ(ShownOf(children[0]).rect.left, 20) << "and nothing scales";

    // The other one leaves too: the chain below it still ends at the application.
    os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, g_subclassPrevious);
    const int before = g_app.total;
    SetClient(500, 300);
    EXPECT_GT(g_app.total, before);
    // Checked for the first order alone, since in the second the library's passing procedure is on
    // top again.
    if (otherFirst) {
      EXPECT_EQ(os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC), appProc);
    }
    os::DestroyWindow(hwnd);
  }
}

TEST_F(AttachTest, TheWindowDestroyedWhileAttachedEndsTheAttachment) {
  MakeDialog();
  attachment = Attach(hwnd);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  SetClient(800, 600);
  // Counted while attached, so one less is expected after the window is gone. Tests that count
  // before attaching expect the same number instead.
  const std::size_t components = unit::InstanceCount();
  os::DestroyWindow(hwnd);
  EXPECT_FALSE(attachment.Attached());
  EXPECT_EQ(attachment.Component(), nullptr);
  EXPECT_EQ(attachment.Window(), nullptr);
  EXPECT_EQ(unit::InstanceCount(), components - 1) << "the component went with the window";
  // Detach on an attachment that has already ended has to do nothing.
  attachment.Detach();
  if (Sim() != nullptr) {
    EXPECT_EQ(Sim()->LiveFontCount(), 1U) << "only the test's own font";
  }
}

// As a program does it: the attachment detached in the window's WM_DESTROY.
TEST_F(AttachTest, DetachingInsideWmDestroyIsSafe) {
  const std::vector<HWND> children = MakeDialog();
  attachment = Attach(hwnd);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  SetClient(800, 600);
  g_detachOnDestroy = &attachment;
  const std::size_t components = unit::InstanceCount();
  os::DestroyWindow(hwnd);
  // Cleared at once, since AppProc would otherwise detach again at the next window's WM_DESTROY,
  // through a pointer to this test's fixture.
  g_detachOnDestroy = nullptr;
  EXPECT_FALSE(os::IsWindow(hwnd));
  EXPECT_FALSE(attachment.Attached());
  EXPECT_EQ(unit::InstanceCount(), components - 1);
}

TEST_F(AttachTest, ChildrenCreatedOrDestroyedLaterArePickedUpBeforeThePass) {
  const std::vector<HWND> children = MakeDialog();
  attachment = Attach(hwnd);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  SetClient(800, 600);
  // At scale 2: one child goes, one comes (placed in the scaled layout).
  os::DestroyWindow(children[1]);
  // At scale 2, so 40, 400, 160 x 48 is recorded as 20, 200, 80 x 24. Its 8 point font counts as 4
  // points at scale 1 for the same reason.
  const HWND added = MakeChild(hwnd, {"Button", 2000, {40, 400, 160, 48}});
  SetClient(400, 300);
  const Shown shown = ShownOf(added);
  EXPECT_EQ(shown.rect.left, 20);
  EXPECT_EQ(shown.rect.top, 200);
  EXPECT_EQ(shown.rect.right - shown.rect.left, 80);
  EXPECT_EQ(shown.fontHeight, vcl::FontHeightFromPoints(4, ScreenDpi()))
      << "its 8 pt font was taken at scale 2";
  EXPECT_EQ(
      Names(*attachment.Form()),
      (std::vector<std::string>{"#1", "Static#1", "Static#2", "#1002", "#1003", "#1004", "#2000"}));
  // A child made again under a freed name is a new child.
  const HWND again = MakeChild(hwnd, {"Edit", 1001, {10, 10, 50, 20}});
  SetClient(800, 600);
  EXPECT_EQ(ShownOf(again).rect.left, 20);
}

// Inside the user's drag only gone children are looked for; a child made
// during the drag is picked up at the first WM_SIZE after it.
TEST_F(AttachTest, InsideADragNewChildrenWaitForTheDragsEnd) {
  const std::vector<HWND> children = MakeDialog();
  attachment = Attach(hwnd);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  os::SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  // The window is at scale 2 when the child is made at 40, and back at scale 1 when the drag ends.
  // As the child is recorded only after the drag, 40 is its place at scale 1, where the previous
  // test gets 20 from the same numbers.
  SetClient(800, 600);
  os::DestroyWindow(children[1]);
  const HWND added = MakeChild(hwnd, {"Button", 2000, {40, 400, 160, 48}});
  SetClient(400, 300);
  EXPECT_EQ(ShownOf(added).rect.left, 40) << "not scaled during the drag";
  EXPECT_EQ(attachment.Form()->FindComponent("#1001"), nullptr) << "the gone one is dropped";
  os::SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
  SetClient(800, 600);
  EXPECT_EQ(ShownOf(added).rect.left, 80) << "recorded at 40 at scale 1, then doubled";
}

TEST_F(AttachTest, AChildDialogWithChildrenIsAFrameOneLevelDeep) {
  MakeWindow();
  // The system's window class for dialog boxes, here a page inside the window as a tab would hold
  // one.
  const HWND page = MakeChild(hwnd, {"#32770", 7, {20, 20, 200, 150}});
  const HWND inner = MakeChild(page, {"Button", 1, {10, 10, 80, 24}});
  // A child of a control inside the frame, two levels below the page's parent. It has no record of
  // its own and keeps its left of 2.
  const HWND deeper = MakeChild(inner, {"Static", 3, {2, 2, 10, 10}});
  const HWND emptyPage = MakeChild(hwnd, {"#32770", 8, {240, 20, 100, 100}});
  attachment = Attach(hwnd);
  auto* frame = dynamic_cast<vcl::TAdoptedFrame*>(attachment.Form()->FindComponent("#7"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Names(*frame), (std::vector<std::string>{"#1"}));
  EXPECT_NE(dynamic_cast<vcl::TAdoptedControl*>(attachment.Form()->FindComponent("#8")), nullptr)
      << "a child dialog without children is a control";
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  SetClient(800, 600);
  EXPECT_EQ(ShownOf(inner).rect.left, 20) << "the frame's own control is scaled";
  EXPECT_EQ(ShownOf(deeper).rect.left, 2) << "one level only";
  EXPECT_EQ(ShownOf(emptyPage).rect.left, 480);
}

TEST_F(AttachTest, AChildWithoutAFontTakesTheSystemFontAndGetsNoneBack) {
  MakeWindow();
  const HWND child = MakeChild(hwnd, {"Static", 1, {10, 10, 80, 24}, true});
  // Makes sure the child starts without a font, or the null expected at the end would prove
  // nothing.
  ASSERT_EQ(FontOf(child), nullptr);
  LOGFONTW system{};
  os::GetObjectW(os::GetStockObject(SYSTEM_FONT), sizeof system, &system);
  attachment = Attach(hwnd);
  // The control object still needs a size to scale from, so it describes the system font that the
  // child really draws with, found here through its stock object.
  const vcl::TFont& font = Ctl(*attachment.Form(), "#1").Font();
  EXPECT_EQ(os::Utf8ToWide(font.Name()), os::WString(system.lfFaceName));
  EXPECT_EQ(font.Size(), vcl::PointsFromPixelHeight(system.lfHeight, ScreenDpi()));
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  SetClient(800, 600);
  EXPECT_NE(FontOf(child), nullptr);
  attachment.Detach();
  // Giving back means sending null again, not leaving the child with a font that is equal to the
  // system's.
  EXPECT_EQ(FontOf(child), nullptr);
}

// A pass while the window is hidden leaves it hidden (switching redrawing
// back on would set WS_VISIBLE on real windows).
TEST_F(AttachTest, APassOnAHiddenWindowKeepsItHidden) {
  const std::vector<HWND> children = MakeDialog();
  attachment = Attach(hwnd);
  SetClient(800, 600);
  // The button's move from 10 to 20 shows that the pass did run; otherwise a window left alone
  // would pass the two checks below.
  EXPECT_EQ(ShownOf(children[0]).rect.left, 20) << "the pass ran";
  EXPECT_FALSE(os::IsWindowVisible(hwnd));
  EXPECT_EQ(os::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE, 0);
}

// No message is sent after attaching: the window is visible already, so Attach itself has to give
// it the position and the outer size of 600 x 450.
TEST_F(AttachTest, AVisibleWindowIsPlacedAtOnce) {
  MakeDialog();
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  TAttachOptions options;
  options.FormPos = rpTopLeft;
  options.FormWidth = 600;
  options.FormHeight = 450;
  attachment = Attach(hwnd, options);
  RECT r{};
  os::GetWindowRect(hwnd, &r);
  const RECT work = WorkArea();
  EXPECT_EQ(r.right - r.left, 600);
  EXPECT_EQ(r.bottom - r.top, 450);
  EXPECT_LE(std::abs(r.left - work.left), 8) << "at the work area's corner, its borders aside";
  EXPECT_LE(std::abs(r.top - work.top), 8);
}

TEST_F(AttachTest, RefusesWhatItCannotAttachToAndChangesNothing) {
  const std::vector<HWND> children = MakeDialog();
  const LONG_PTR procedure = os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
  // Expects an EInvalidOperation whose text contains the given words. An exception of another type
  // is not caught and fails the test.
  const auto refused = [](HWND target, const TAttachOptions& options, const char* why) {
    try {
      (void)Attach(target, options);
      ADD_FAILURE() << "attached: " << why;
    } catch (const vcl::EInvalidOperation& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  };
  refused(nullptr, {}, "not a window");
  refused(children[0], {}, "child window");
  TAttachOptions negative;
  negative.FormMinWidth = -5;
  refused(hwnd, negative, "equal to or greater than 0");
  // Checked after three refusals and before the first successful attaching, so any trace a refusal
  // left on the window or its children would show.
  EXPECT_EQ(os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC), procedure);
  EXPECT_EQ(FontOf(children[0]), appFont.Get());

  attachment = Attach(hwnd);
  refused(hwnd, {}, "attached already");
  auto& form = Load(FormText("", Hidden(320, 240), ""));
  refused(form.Handle(), {}, "carries a TAmpliform");
  if (Sim() != nullptr) {
    // MakeWindow overwrites the member. The attached window is put back so that TearDown deals
    // with it, and the foreign one is destroyed at the end of this block.
    const HWND attached = hwnd;
    const HWND foreign = MakeWindow();
    hwnd = attached;
    Sim()->SetWindowThread(foreign, 2);
    refused(foreign, {}, "another thread");
    os::DestroyWindow(foreign);
  }
}

// A child that, on the first font a pass sends it, destroys the top-level
// window or detaches the attachment: user code freeing the component (and
// the form) in the middle of the pass.
enum class Hostility { kDestroyWindow, kDetach };
struct HostileChild {
  LONG_PTR previous = 0;
  Hostility what = Hostility::kDestroyWindow;
  HWND top = nullptr;
  TAttachment* attachment = nullptr;
  // Lets the child strike once. Detach sends WM_SETFONT too, to give the font back, and without
  // this flag that message would start it again from inside.
  bool fired = false;
};
HostileChild g_hostile;

// Sits on one child and acts on the first WM_SETFONT it gets. After destroying the window it
// returns at once, because the previous procedure must not be called for a window that is gone;
// after Detach the window lives on and the message is passed along.
LRESULT CALLBACK HostileChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto previous = reinterpret_cast<WNDPROC>(g_hostile.previous);
  if (msg == WM_SETFONT && !g_hostile.fired) {
    // Set before acting, since both actions can send this window more messages before they return.
    g_hostile.fired = true;
    if (g_hostile.what == Hostility::kDestroyWindow) {
      os::DestroyWindow(g_hostile.top);
      return 0;  // this child went with its parent
    }
    g_hostile.attachment->Detach();
  }
  return os::CallWindowProcW(previous, hwnd, msg, wParam, lParam);
}

// The three ways the test below starts a pass: a resize, a WM_DPICHANGED and maximising.
enum class PassKind { kResize, kDpiChange, kMaximise };

TEST_F(AttachTest, AChildDestroyingTheWindowOrDetachingInsideAPassIsSafe) {
  for (const PassKind pass : {PassKind::kResize, PassKind::kDpiChange, PassKind::kMaximise}) {
    for (const Hostility what : {Hostility::kDestroyWindow, Hostility::kDetach}) {
      SCOPED_TRACE(std::string(pass == PassKind::kResize      ? "resize"
                               : pass == PassKind::kDpiChange ? "DPI change"
                                                              : "maximise") +
                   (what == Hostility::kDestroyWindow ? ", DestroyWindow" : ", Detach"));
      g_app = {};
      const std::vector<HWND> children = MakeDialog();
      const LONG_PTR appProc = os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
      // Taken before attaching, so the same number is expected once the component is gone.
      const std::size_t components = unit::InstanceCount();
      attachment = Attach(hwnd);
      os::ShowWindow(hwnd, SW_SHOWNORMAL);
      // Filled in before the procedure goes on, and the procedure goes on after the window is
      // shown, so the first WM_SETFONT it meets comes from the pass under test.
      g_hostile = {};
      g_hostile.what = what;
      g_hostile.top = hwnd;
      g_hostile.attachment = &attachment;
      g_hostile.previous = os::SetWindowLongPtrW(children[0], GWLP_WNDPROC,
                                                 reinterpret_cast<LONG_PTR>(&HostileChildProc));
      switch (pass) {
        case PassKind::kResize:
          SetClient(800, 600);
          break;
        case PassKind::kDpiChange: {
          RECT r{};
          os::GetWindowRect(hwnd, &r);
          // One and a half times the present size, the factor 144 / 96, with the top left corner
          // kept.
          RECT suggested{r.left, r.top, r.left + 3 * (r.right - r.left) / 2,
                         r.top + 3 * (r.bottom - r.top) / 2};
          os::SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144),
                           reinterpret_cast<LPARAM>(&suggested));
          break;
        }
        case PassKind::kMaximise:
          os::ShowWindow(hwnd, SW_MAXIMIZE);
          break;
      }
      EXPECT_TRUE(g_hostile.fired) << "the pass sent the child a font";
      EXPECT_FALSE(attachment.Attached());
      EXPECT_EQ(unit::InstanceCount(), components) << "the component is gone";
      if (what == Hostility::kDestroyWindow) {
        EXPECT_FALSE(os::IsWindow(hwnd));
      } else {
        // Stops the test when the window is gone, as the steps below use it.
        ASSERT_TRUE(os::IsWindow(hwnd));
        EXPECT_EQ(os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC), appProc) << "given back";
        // Undoes the maximised case, so that the resize below works on a normal window.
        os::ShowWindow(hwnd, SW_RESTORE);
        const int before = g_app.sizes;
        SetClient(300, 200);
        EXPECT_GT(g_app.sizes, before) << "the window keeps working";
        os::SetWindowLongPtrW(children[0], GWLP_WNDPROC, g_hostile.previous);
        os::DestroyWindow(hwnd);
      }
      // The attachment has ended in both cases; another call must still be harmless, and it leaves
      // the member ready for the next turn.
      attachment.Detach();
    }
  }
}

// A child that detaches again when Detach gives it its font back: the inner
// call finds nothing attached, the outer one finishes.
TEST_F(AttachTest, DetachingAgainWhileTheFontsComeBackIsSafe) {
  const std::vector<HWND> children = MakeDialog();
  const LONG_PTR appProc = os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
  const std::size_t components = unit::InstanceCount();
  attachment = Attach(hwnd);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  SetClient(800, 600);
  g_hostile = {};
  g_hostile.what = Hostility::kDetach;
  g_hostile.attachment = &attachment;
  // Put on after the pass, so the first WM_SETFONT it sees is sent by the Detach below. The inner
  // Detach then runs while the outer one is still giving fonts back.
  g_hostile.previous = os::SetWindowLongPtrW(children[0], GWLP_WNDPROC,
                                             reinterpret_cast<LONG_PTR>(&HostileChildProc));
  attachment.Detach();
  EXPECT_TRUE(g_hostile.fired);
  EXPECT_FALSE(attachment.Attached());
  EXPECT_EQ(unit::InstanceCount(), components);
  EXPECT_EQ(os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC), appProc);
  // A different child from the one that interfered, so the outer call did not stop half way.
  EXPECT_EQ(FontOf(children[1]), appFont.Get()) << "every font given back";
  os::SetWindowLongPtrW(children[0], GWLP_WNDPROC, g_hostile.previous);
}

// Attach, another procedure on top, detach (the library's procedures stay
// below it), the other one leaving or not, attach again: one chain, each
// procedure entered once per message, one pass per WM_SIZE.
TEST_F(AttachTest, AttachingAgainUnderAnotherSubclasserMakesOneChain) {
  for (const bool otherLeaves : {false, true}) {
    SCOPED_TRACE(otherLeaves ? "the other one leaves before attaching again" : "it stays");
    g_app = {};
    g_subclassSeen = 0;
    g_subclassSizes = 0;
    const std::vector<HWND> children = MakeDialog();
    attachment = Attach(hwnd);
    const auto other = reinterpret_cast<LONG_PTR>(&OtherSubclass);
    g_subclassPrevious = os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, other);
    attachment.Detach();
    if (otherLeaves) os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, g_subclassPrevious);

    int passes = 0;
    TAttachOptions options;
    // Counts passes through the event that ends one. It refers to a local, and the attachment is
    // detached below before that local goes.
    options.OnExitResize = [&passes](vcl::TObject*, double, double) { ++passes; };
    attachment = Attach(hwnd, options);
    os::ShowWindow(hwnd, SW_SHOWNORMAL);
    const int sizes = g_app.sizes;
    const int seen = g_subclassSizes;
    // Cleared here because showing the window may have run a pass of its own.
    passes = 0;
    // Sent by hand, so the window keeps its real client of 400 x 300. The pass goes by the size in
    // the message, which is why the button still lands at 20.
    os::SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
    EXPECT_EQ(passes, 1) << "one pass for one WM_SIZE";
    EXPECT_EQ(g_app.sizes, sizes + 1) << "the application hears it once";
    EXPECT_EQ(g_subclassSizes, otherLeaves ? seen : seen + 1);
    EXPECT_EQ(ShownOf(children[0]).rect.left, 20);

    attachment.Detach();
    const int reached = g_app.total;
    // The window has this size already, so the total is compared and not the WM_SIZE count, which
    // need not change.
    SetClient(400, 300);
    EXPECT_GT(g_app.total, reached) << "still reaches the application after detaching";
    EXPECT_EQ(ShownOf(children[0]).rect.left, 20) << "and nothing scales";
    if (!otherLeaves) os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, g_subclassPrevious);
    os::DestroyWindow(hwnd);
  }
}

// Enabled switched off and on again under a later subclasser of an attached
// window: the later one keeps hearing every message, and switching on again
// puts in no second copy.
TEST_F(AttachTest, EnabledOffAndOnUnderALaterSubclasserKeepsItInTheChain) {
  g_subclassSeen = 0;
  const std::vector<HWND> children = MakeDialog();
  int passes = 0;
  TAttachOptions options;
  options.OnExitResize = [&passes](vcl::TObject*, double, double) { ++passes; };
  attachment = Attach(hwnd, options);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  g_subclassPrevious =
      os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OtherSubclass));
  // The component stays attached but must stop scaling. Its procedure lies under the other one, so
  // taking it out by restoring the one below would cut the other one off.
  attachment.Component()->SetEnabled(false);
  EXPECT_EQ(os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OtherSubclass));
  passes = 0;
  int seen = g_subclassSizes;
  int sizes = g_app.sizes;
  os::SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
  EXPECT_EQ(g_subclassSizes, seen + 1) << "the later one still hears it";
  EXPECT_EQ(g_app.sizes, sizes + 1);
  EXPECT_EQ(passes, 0);
  // The button is at its original place, so the WM_SIZE went through the whole chain without a
  // pass.
  EXPECT_EQ(ShownOf(children[0]).rect.left, 10);

  // The procedure may still be in the chain from before; a second copy would make this message
  // count two passes.
  attachment.Component()->SetEnabled(true);
  seen = g_subclassSizes;
  sizes = g_app.sizes;
  os::SendMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
  EXPECT_EQ(passes, 1) << "one copy of the component's procedure";
  EXPECT_EQ(g_subclassSizes, seen + 1);
  EXPECT_EQ(g_app.sizes, sizes + 1);
  EXPECT_EQ(ShownOf(children[0]).rect.left, 20);
  os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, g_subclassPrevious);
}

// A control the application adds to the attached form through the class
// library is recorded once, under its own name, also after the next look
// for new children (a WM_SIZE, a WM_DPICHANGED).
TEST_F(AttachTest, AControlAddedToTheAttachedFormIsRecordedOnce) {
  MakeDialog();
  attachment = Attach(hwnd);
  os::ShowWindow(hwnd, SW_SHOWNORMAL);
  vcl::TCustomForm& form = *attachment.Form();
  auto& button = vcl::Make<vcl::TButton>(form);
  button.SetName("B1");
  button.SetParent(&form);
  button.SetBounds(10, 250, 80, 24);
  // Own font, so that the button does not simply follow the form's.
  button.SetParentFont(false);
  button.Font().SetSize(14);
  // Records the button now, before any message makes the attachment look for windows it does not
  // know.
  attachment.Component()->DynamicAdd();
  const int controls = form.ComponentCount();
  RECT r{};
  os::GetWindowRect(hwnd, &r);
  RECT suggested{r.left, r.top, r.left + 3 * (r.right - r.left) / 2,
                 r.top + 3 * (r.bottom - r.top) / 2};
  // This and the resize below each make the attachment look for new children. The button's window
  // is a child it did not adopt, so it must be recognised as one that already has a control.
  os::SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  SetClient(800, 600);
  EXPECT_EQ(form.ComponentCount(), controls) << "no wrapper over the button's window";
  const TAmpliformTestPeer peer(*attachment.Component());
  int recordsOfTheButton = 0;
  for (int i = 0; i < peer.Ctrls().Count(); ++i) {
    const TCtrlInfo& info = *peer.Ctrls()[i];
    // Compares addresses, so two records that lead to the same button count as two whatever else
    // they hold.
    if (form.FindComponent(info.Name) == &button) ++recordsOfTheButton;
  }
  EXPECT_EQ(recordsOfTheButton, 1);
  EXPECT_NE(peer.Record("B1"), nullptr);
  // The seven children of kLayout and the one button make 8.
  EXPECT_EQ(peer.Ctrls().Count(), static_cast<int>(std::size(kLayout)) + 1);
}

// DesignSizeIsMinimum: the user's drag (WM_SIZING) stops at the window's
// size at attaching, or at a larger FormMinWidth / FormMinHeight; off, the
// drag goes below it.
TEST_F(AttachTest, TheDesignSizeIsTheMinimumOfTheDragWhenAsked) {
  struct Case {
    const char* what;
    bool designIsMinimum;
    int extraMinWidth;  // FormMinWidth above the design's width (0: not set)
  };
  const Case cases[] = {
      {"off", false, 0},
      {"on", true, 0},
      {"on, FormMinWidth larger", true, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeDialog();
    // The outer rectangle at attaching, which is the size the minimum refers to.
    RECT design{};
    os::GetWindowRect(hwnd, &design);
    const int designW = design.right - design.left;
    const int designH = design.bottom - design.top;
    TAttachOptions options;
    options.DesignSizeIsMinimum = c.designIsMinimum;
    if (c.extraMinWidth > 0) options.FormMinWidth = designW + c.extraMinWidth;
    attachment = Attach(hwnd, options);
    os::ShowWindow(hwnd, SW_SHOWNORMAL);
    EXPECT_EQ(attachment.Component()->DesignSizeIsMinimum(), c.designIsMinimum);

    RECT dragged{design.left, design.top, design.left + designW / 2, design.top + designH / 2};
    // The procedure answers WM_SIZING by changing the rectangle it is given. Dragging the bottom
    // right corner leaves the left and top edges alone, so the size is read from the other two.
    os::SendMessageW(hwnd, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&dragged));
    // With a design 416 wide the drag asks for 208. Off, it gets 208; on, it is held at 416; with
    // FormMinWidth 50 larger, at 466. The height has no larger limit of its own, so it stops at
    // the design.
    const int minW = !c.designIsMinimum ? designW / 2 : designW + c.extraMinWidth;
    const int minH = !c.designIsMinimum ? designH / 2 : designH;
    EXPECT_EQ(dragged.right - dragged.left, minW);
    EXPECT_EQ(dragged.bottom - dragged.top, minH);
    // A drag to a size above the minimum is left alone.
    RECT larger{design.left, design.top, design.left + 2 * designW, design.top + 2 * designH};
    os::SendMessageW(hwnd, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&larger));
    EXPECT_EQ(larger.right - larger.left, 2 * designW);
    attachment.Detach();
    os::DestroyWindow(hwnd);
    // The window is gone, so TearDown finds nothing left to destroy after the last turn.
    hwnd = nullptr;
  }
}

}  // namespace
}  // namespace ampliform::testing
