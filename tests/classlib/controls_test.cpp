// Controls on the simulated desktop: lazy windows, bounds as the window took
// them, text, fonts and ParentFont, parenting, and destruction.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <ampliform/classlib/classes.h>
#include <ampliform/os/sim/sim_frame.h>
#include <ampliform/os/sim/sim_minmax.h>
#include "support/sim_fixture.h"

namespace vcl = ampliform::vcl;
namespace os = ampliform::os;
namespace sim = ampliform::os::sim;

namespace {

struct ControlsTest : SimDesktopTest {
  std::unique_ptr<vcl::TForm> form = std::make_unique<vcl::TForm>(nullptr);

  template <class T>
  T& Child(vcl::TWinControl& parent, const char* name = "") {
    T& c = vcl::Make<T>(*form);
    c.SetName(name);
    c.SetParent(&parent);
    return c;
  }

  HFONT FontOfWindow(vcl::TWinControl& c) {
    return reinterpret_cast<HFONT>(os::SendMessageW(c.Handle(), WM_GETFONT, 0, 0));
  }
};

TEST_F(ControlsTest, WindowsAreMadeOnFirstNeedAndKeepWhatWasSetBefore) {
  auto& button = Child<vcl::TButton>(*form);
  button.SetBounds(10, 20, 90, 30);
  button.SetText("OK");
  button.SetParentFont(false);
  button.Font().SetSize(11);
  EXPECT_FALSE(form->HandleAllocated());
  EXPECT_FALSE(button.HandleAllocated());
  EXPECT_EQ(desktop.WindowCount(), 0U);

  HWND formWindow = form->Handle();
  ASSERT_TRUE(button.HandleAllocated());  // the parent's window brings the children's
  HWND buttonWindow = button.Handle();
  EXPECT_EQ(desktop.ClassNameOf(formWindow), "AmpliformForm");
  EXPECT_EQ(desktop.ClassNameOf(buttonWindow), "Button");
  EXPECT_EQ(os::GetParent(buttonWindow), formWindow);
  EXPECT_NE(desktop.StyleOf(buttonWindow) & WS_CHILD, 0U);
  EXPECT_EQ(button.Left(), 10);
  EXPECT_EQ(button.Top(), 20);
  EXPECT_EQ(button.Width(), 90);
  EXPECT_EQ(button.Height(), 30);
  EXPECT_EQ(button.GetText(), "OK");
  EXPECT_EQ(FontOfWindow(button), button.Font().Handle());
  LOGFONTW lf{};
  os::GetObjectW(FontOfWindow(button), sizeof lf, &lf);
  EXPECT_EQ(lf.lfHeight, vcl::FontHeightFromPoints(11, 96));
}

TEST_F(ControlsTest, AControlGetsItsWindowWhenItsNewParentHasOne) {
  form->Handle();
  auto& panel = Child<vcl::TPanel>(*form);
  ASSERT_TRUE(panel.HandleAllocated());
  EXPECT_EQ(desktop.ClassNameOf(panel.Handle()), "AmpliformPanel");
  auto& edit = Child<vcl::TEdit>(panel);
  ASSERT_TRUE(edit.HandleAllocated());
  EXPECT_EQ(os::GetParent(edit.Handle()), panel.Handle());
  EXPECT_EQ(desktop.ClassNameOf(edit.Handle()), "Edit");
  // An edit has a client edge: its client area is smaller than its window.
  EXPECT_EQ(edit.ClientWidth(), edit.Width() - 2 * sim::kClientEdge);
  auto& shape = vcl::Make<vcl::TShape>(*form);
  shape.SetParent(&panel);  // no window of its own
  EXPECT_EQ(panel.ControlCount(), 2);
  EXPECT_EQ(panel.Controls(1), &shape);
  EXPECT_THROW((void)panel.Controls(2), std::out_of_range);
}

TEST_F(ControlsTest, AControlWithoutParentHasNoWindow) {
  auto& button = vcl::Make<vcl::TButton>(*form);
  EXPECT_THROW(button.Handle(), vcl::EInvalidOperation);
  EXPECT_EQ(button.ClientWidth(), button.Width());
  EXPECT_EQ(desktop.WindowCount(), 0U);
}

// A window procedure that narrows every size change of the window it
// subclasses to 50 pixels wide, as a control with a fixed width might.
WNDPROC g_previousProc = nullptr;
LRESULT CALLBACK FiftyWide(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_WINDOWPOSCHANGING) {
    auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
    if ((pos->flags & SWP_NOSIZE) == 0) pos->cx = 50;
  }
  return os::CallWindowProcW(g_previousProc, hwnd, msg, wParam, lParam);
}

TEST_F(ControlsTest, BoundsReadBackWhatTheWindowTook) {
  auto& button = Child<vcl::TButton>(*form);
  form->Handle();
  g_previousProc = reinterpret_cast<WNDPROC>(
      os::SetWindowLongPtrW(button.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FiftyWide)));
  button.SetBounds(5, 6, 200, 40);
  EXPECT_EQ(button.Width(), 50);
  EXPECT_EQ(button.Height(), 40);
  button.SetLeft(7);  // the other three as the window has them
  EXPECT_EQ(button.Left(), 7);
  EXPECT_EQ(button.Width(), 50);

  // A sizeable form cannot be made smaller than the track size.
  form->SetBounds(100, 100, 10, 10);
  EXPECT_EQ(form->Width(), sim::kMinTrackWidth);
  EXPECT_EQ(form->Height(), sim::kMinTrackHeight);
  // A form reports its window rectangle in screen coordinates, a child its
  // place in the parent's client area, wherever the parent is.
  form->SetBounds(300, 200, 640, 480);
  EXPECT_EQ(form->Left(), 300);
  EXPECT_EQ(form->Top(), 200);
  EXPECT_EQ(button.Left(), 7);
  EXPECT_EQ(button.Top(), 6);
  // Negative sizes are taken as 0, with or without a window.
  button.SetWidth(-5);
  auto& loose = vcl::Make<vcl::TButton>(*form);
  loose.SetBounds(1, 2, -3, -4);
  EXPECT_EQ(loose.Width(), 0);
  EXPECT_EQ(loose.Height(), 0);
}

TEST_F(ControlsTest, TextGoesToTheWindowAndBack) {
  auto& label = Child<vcl::TLabel>(*form);
  form->Handle();
  label.SetText(
      "Gr\xC3\xBC\xC3\x9F"
      "e \xF0\x9F\x98\x80");  // Grüße and an emoji
  EXPECT_EQ(label.GetText(),
            "Gr\xC3\xBC\xC3\x9F"
            "e \xF0\x9F\x98\x80");
  os::SetWindowTextW(label.Handle(), os::Utf8ToWide("set outside").c_str());
  EXPECT_EQ(label.GetText(), "set outside");
  label.SetText("");
  EXPECT_EQ(label.GetText(), "");
}

TEST_F(ControlsTest, ACaptionStillShowingTheNameFollowsARename) {
  auto& button = Child<vcl::TButton>(*form);
  button.SetName("Button1");
  EXPECT_EQ(button.GetText(), "") << "the first name gives no caption";
  button.SetText("Button1");
  button.SetName("Button2");
  EXPECT_EQ(button.GetText(), "Button2");
  button.SetText("OK");
  button.SetName("Button3");
  EXPECT_EQ(button.GetText(), "OK");

  auto& frame = Child<vcl::TFrame>(*form);
  frame.SetName("Frame1");  // frames have no caption to follow
  EXPECT_EQ(frame.GetText(), "");
}

// u8"..." literals are taken where text is: names, captions, font names.
TEST_F(ControlsTest, U8LiteralsAreTakenAsUtf8Text) {
  auto& button = Child<vcl::TButton>(*form);
  button.SetName(u8"Knopf1");
  button.SetText(u8"Gr\u00F6\u00DFe \u00E4ndern");
  button.Font().SetName(u8"Segoe UI");
  EXPECT_EQ(button.Name(), "Knopf1");
  EXPECT_EQ(button.GetText(),
            "Gr\xC3\xB6\xC3\x9F"
            "e \xC3\xA4ndern");
  EXPECT_EQ(button.Font().Name(), "Segoe UI");
  EXPECT_THROW(button.SetName(u8"kein Name"), vcl::EComponentError) << "still checked";
}

TEST_F(ControlsTest, ParentFontTakesTheParentsFontAndFollowsItsChanges) {
  form->Font().SetName("Verdana");
  form->Font().SetSize(10);
  auto& panel = Child<vcl::TPanel>(*form);
  auto& button = Child<vcl::TButton>(panel);
  EXPECT_TRUE(button.ParentFont());
  EXPECT_TRUE(button.Font().SameAs(form->Font()));  // taken when parented, through the panel
  form->Handle();

  form->Font().SetSize(16);
  EXPECT_EQ(panel.Font().Size(), 16);
  EXPECT_EQ(button.Font().Size(), 16);
  EXPECT_TRUE(button.ParentFont());  // following is no change of its own
  EXPECT_EQ(FontOfWindow(button), button.Font().Handle());
  LOGFONTW lf{};
  os::GetObjectW(FontOfWindow(button), sizeof lf, &lf);
  EXPECT_EQ(lf.lfHeight, vcl::FontHeightFromPoints(16, 96));
}

TEST_F(ControlsTest, AChangeOfTheControlsOwnFontSwitchesParentFontOff) {
  auto& button = Child<vcl::TButton>(*form);
  button.Font().SetBold(true);
  EXPECT_FALSE(button.ParentFont());
  form->Font().SetSize(20);
  EXPECT_NE(button.Font().Size(), 20);  // no longer follows
  EXPECT_TRUE(button.Font().Bold());

  button.SetParentFont(true);  // takes the parent's font at once
  EXPECT_TRUE(button.ParentFont());
  EXPECT_EQ(button.Font().Size(), 20);
  EXPECT_FALSE(button.Font().Bold());
  form->Font().SetSize(22);
  EXPECT_EQ(button.Font().Size(), 22);

  // Assigning a font that differs is a change of its own too.
  vcl::TFont other;
  other.SetSize(7);
  button.Font().Assign(other);
  EXPECT_FALSE(button.ParentFont());
}

TEST_F(ControlsTest, ParentingTheSameFontChangesNothing) {
  auto& edit = vcl::Make<vcl::TEdit>(*form);
  edit.SetParent(form.get());
  EXPECT_TRUE(edit.ParentFont());  // defaults match: nothing changed, still following
}

struct DestroyOrder {
  const char* what;
  bool panelFirst;  // panel made before or after its children
};

class PanelDestructionTest : public ControlsTest,
                             public ::testing::WithParamInterface<DestroyOrder> {};

TEST_P(PanelDestructionTest, DestroyingAPanelDestroysItsFormOwnedChildrenOnce) {
  vcl::TPanel* panel = nullptr;
  std::vector<vcl::TButton*> buttons;
  if (GetParam().panelFirst) panel = &Child<vcl::TPanel>(*form, "Panel1");
  for (const char* name : {"Button1", "Button2"}) {
    buttons.push_back(&vcl::Make<vcl::TButton>(*form));
    buttons.back()->SetName(name);
  }
  if (!GetParam().panelFirst) panel = &Child<vcl::TPanel>(*form, "Panel1");
  for (auto* b : buttons) b->SetParent(panel);
  auto& outside = Child<vcl::TLabel>(*form, "Label1");
  form->Show();
  HWND firstButton = buttons[0]->Handle();
  ASSERT_EQ(desktop.WindowCount(), 5U);

  panel->Free();
  EXPECT_EQ(form->ComponentCount(), 1);
  EXPECT_EQ(form->Components(0), &outside);
  EXPECT_EQ(form->ControlCount(), 1);
  EXPECT_FALSE(os::IsWindow(firstButton));
  EXPECT_EQ(desktop.WindowCount(), 2U);  // form and label

  form.reset();
  EXPECT_EQ(desktop.WindowCount(), 0U);
  EXPECT_EQ(desktop.LiveFontCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(BothCreationOrders, PanelDestructionTest,
                         ::testing::Values(DestroyOrder{"PanelFirst", true},
                                           DestroyOrder{"ChildrenFirst", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ControlsTest, DestroyingTheFormWithNestedContainersFreesEverything) {
  auto& panel = Child<vcl::TPanel>(*form, "Panel1");
  auto& inner = Child<vcl::TPanel>(panel, "Panel2");
  Child<vcl::TButton>(inner, "Button1");
  auto& frame = Child<vcl::TFrame>(panel, "Frame1");
  auto& framed = vcl::Make<vcl::TEdit>(frame);  // owned and parented by the frame
  framed.SetParent(&frame);
  Child<vcl::TLabeledEdit>(inner, "Labeled1");
  form->Show();
  EXPECT_GT(desktop.WindowCount(), 6U);
  form.reset();
  EXPECT_EQ(desktop.WindowCount(), 0U);
  EXPECT_EQ(desktop.LiveFontCount(), 0U);
}

TEST_F(ControlsTest, DestroyingAFrameDestroysTheControlsItOwns) {
  auto& frame = Child<vcl::TFrame>(*form, "Frame1");
  for (int i = 0; i < 3; ++i) vcl::Make<vcl::TButton>(frame).SetParent(&frame);
  form->Handle();
  EXPECT_EQ(form->ComponentCount(), 1);
  EXPECT_EQ(frame.ComponentCount(), 3);
  EXPECT_EQ(desktop.WindowCount(), 5U);
  frame.Free();
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(desktop.WindowCount(), 1U);
}

TEST_F(ControlsTest, AnUnownedChildOfADestroyedPanelIsOnlyDetached) {
  auto& panel = Child<vcl::TPanel>(*form);
  auto loose = std::make_unique<vcl::TButton>(nullptr);
  loose->SetParent(&panel);
  loose->SetBounds(3, 4, 50, 20);
  form->Handle();
  ASSERT_TRUE(loose->HandleAllocated());
  panel.Free();
  EXPECT_EQ(loose->Parent(), nullptr);
  EXPECT_FALSE(loose->HandleAllocated());
  EXPECT_EQ(loose->Left(), 3);  // kept from the window
  EXPECT_EQ(loose->Width(), 50);
  loose->SetParent(form.get());
  EXPECT_TRUE(loose->HandleAllocated());
  EXPECT_EQ(loose->Left(), 3);
  loose.reset();  // leaves the form's control list
  EXPECT_EQ(form->ControlCount(), 0);
}

TEST_F(ControlsTest, MovingAControlToAnotherParentRemakesItsWindowThere) {
  auto& panel = Child<vcl::TPanel>(*form);
  panel.SetBounds(50, 50, 200, 100);
  auto& button = Child<vcl::TButton>(*form);
  button.SetBounds(12, 13, 60, 22);
  button.SetText("Move me");
  form->Handle();
  HWND before = button.Handle();
  button.SetParent(&panel);
  ASSERT_TRUE(button.HandleAllocated());
  EXPECT_FALSE(os::IsWindow(before));
  EXPECT_EQ(os::GetParent(button.Handle()), panel.Handle());
  EXPECT_EQ(button.Left(), 12);
  EXPECT_EQ(button.Width(), 60);
  EXPECT_EQ(button.GetText(), "Move me");
  EXPECT_EQ(form->ControlCount(), 1);
  EXPECT_EQ(panel.ControlCount(), 1);
}

TEST_F(ControlsTest, ParentingCyclesAndParentedFormsAreRefused) {
  auto& outer = Child<vcl::TPanel>(*form);
  auto& inner = Child<vcl::TPanel>(outer);
  EXPECT_THROW(outer.SetParent(&inner), vcl::EInvalidOperation);
  EXPECT_THROW(outer.SetParent(&outer), vcl::EInvalidOperation);
  EXPECT_EQ(outer.Parent(), form.get());
  vcl::TForm other(nullptr);
  EXPECT_THROW(other.SetParent(&outer), vcl::EInvalidOperation);
}

TEST_F(ControlsTest, AFormWindowDestroyedFromOutsideIsForgottenAndMadeAgain) {
  auto& edit = Child<vcl::TEdit>(*form, "Edit1");
  edit.SetBounds(8, 9, 100, 21);
  edit.SetText("typed");
  form->SetBounds(40, 50, 400, 300);
  form->Show();
  HWND first = form->Handle();

  os::DestroyWindow(first);
  EXPECT_FALSE(form->HandleAllocated());
  EXPECT_FALSE(edit.HandleAllocated());
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(form->Left(), 40);  // kept from the window before it went
  EXPECT_EQ(edit.GetText(), "typed");
  edit.SetLeft(18);  // no window: stored
  EXPECT_EQ(desktop.WindowCount(), 0U);

  HWND second = form->Handle();
  EXPECT_NE(second, first);
  ASSERT_TRUE(edit.HandleAllocated());
  EXPECT_EQ(edit.Left(), 18);
  EXPECT_EQ(edit.GetText(), "typed");
  EXPECT_EQ(form->Width(), 400);
  form.reset();
  EXPECT_EQ(desktop.WindowCount(), 0U);
}

TEST_F(ControlsTest, ALabeledEditOwnsItsLabelAndKeepsItAbove) {
  auto& edit = Child<vcl::TLabeledEdit>(*form, "Labeled1");
  ASSERT_EQ(edit.ComponentCount(), 1);
  vcl::TBoundLabel& label = edit.EditLabel();
  EXPECT_EQ(edit.Components(0), &label);
  EXPECT_EQ(label.Name(), "SubLabel");
  EXPECT_EQ(label.Parent(), form.get());
  edit.SetBounds(20, 60, 120, 21);
  EXPECT_EQ(label.Left(), 20);
  EXPECT_EQ(label.Top(), 60 - label.Height() - vcl::TLabeledEdit::kLabelSpacing);
  form->Handle();
  EXPECT_TRUE(label.HandleAllocated());
  EXPECT_EQ(desktop.ClassNameOf(label.Handle()), "Static");

  auto& panel = Child<vcl::TPanel>(*form);
  edit.SetParent(&panel);
  EXPECT_EQ(label.Parent(), &panel);

  std::unique_ptr<vcl::TComponent> taken = edit.RemoveComponent(&label);
  EXPECT_THROW((void)edit.EditLabel(), vcl::EInvalidOperation);
  edit.SetBounds(1, 2, 3, 4);  // no label to move: fine
}

}  // namespace

namespace {

// A form file's visibility, input and layout values, as designers write them.
constexpr const char* kLayoutForm =
    "object frmLayout: TfrmLayout\r\n"
    "  ClientWidth = 300\r\n"
    "  ClientHeight = 200\r\n"
    "  object pnlTop: TPanel\r\n"
    "    Left = 0\r\n"
    "    Top = 0\r\n"
    "    Width = 300\r\n"
    "    Height = 41\r\n"
    "    Align = alTop\r\n"
    "    AlignWithMargins = True\r\n"
    "    Margins.Left = 0\r\n"
    "    Constraints.MinHeight = 30\r\n"
    "    Constraints.MaxWidth = 900\r\n"
    "  end\r\n"
    "  object btnHidden: TButton\r\n"
    "    Left = 8\r\n"
    "    Top = 50\r\n"
    "    Width = 75\r\n"
    "    Height = 25\r\n"
    "    Anchors = [akRight, akBottom]\r\n"
    "    Visible = False\r\n"
    "  end\r\n"
    "  object edtOff: TEdit\r\n"
    "    Left = 8\r\n"
    "    Top = 80\r\n"
    "    Width = 121\r\n"
    "    Height = 21\r\n"
    "    Enabled = False\r\n"
    "  end\r\n"
    "end\r\n";

DWORD StyleOf(HWND hwnd) {
  return static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
}

}  // namespace

// The values are understood (no note), reach the windows, and a form saved
// unchanged gives the same bytes.
TEST_F(ControlsTest, VisibleEnabledAndLayoutValuesOfAFormFileAreUnderstood) {
  std::vector<vcl::TFormNote> notes;
  auto read = vcl::ReadForm(kLayoutForm, "layout.dfm", vcl::TFormReadOptions{}, &notes);
  for (const vcl::TFormNote& n : notes) ADD_FAILURE() << n.ToString();
  auto& top = dynamic_cast<vcl::TControl&>(*read->FindComponent("pnlTop"));
  EXPECT_EQ(top.Align(), vcl::alTop);
  EXPECT_TRUE(top.AlignWithMargins());
  EXPECT_EQ(top.Margins().Left(), 0);
  EXPECT_EQ(top.Margins().Top(), vcl::TMargins::kDefault);
  EXPECT_EQ(top.Constraints().MinHeight(), 30);
  EXPECT_EQ(top.Constraints().MaxWidth(), 900);
  auto& hidden = dynamic_cast<vcl::TWinControl&>(*read->FindComponent("btnHidden"));
  EXPECT_EQ(hidden.Anchors(), vcl::AnchorBit(vcl::akRight) | vcl::AnchorBit(vcl::akBottom));
  EXPECT_FALSE(hidden.Visible());
  auto& off = dynamic_cast<vcl::TWinControl&>(*read->FindComponent("edtOff"));
  EXPECT_FALSE(off.Enabled());
  EXPECT_TRUE(off.Visible());

  read->Handle();
  EXPECT_FALSE(os::IsWindowVisible(hidden.Handle()));
  EXPECT_EQ(StyleOf(hidden.Handle()) & WS_VISIBLE, 0U);
  EXPECT_NE(StyleOf(off.Handle()) & WS_DISABLED, 0U);
  EXPECT_EQ(vcl::WriteForm(*read), kLayoutForm);

  // Changed at run time, the windows follow.
  hidden.SetVisible(true);
  off.SetEnabled(true);
  EXPECT_NE(StyleOf(hidden.Handle()) & WS_VISIBLE, 0U);
  EXPECT_EQ(StyleOf(off.Handle()) & WS_DISABLED, 0U);
}

// Written from code, each value is stored only when it differs from the
// control's default; out-of-range values are refused.
TEST_F(ControlsTest, LayoutValuesAreStoredOnlyAwayFromTheirDefaults) {
  auto& button = Child<vcl::TButton>(*form, "btn");
  auto stored = [&](const char* name) {
    const vcl::TPropInfo* p = vcl::GetPropInfo(button, name);
    return p != nullptr && p->IsStored && p->IsStored(button);
  };
  for (const char* name :
       {"Align", "AlignWithMargins", "Anchors", "Constraints", "Enabled", "Margins", "Visible"}) {
    EXPECT_FALSE(stored(name)) << name;
  }
  button.SetAlign(vcl::alClient);
  button.SetAnchors(vcl::kDefaultAnchors | vcl::AnchorBit(vcl::akRight));
  button.Constraints().SetMinWidth(-5);  // no bound
  EXPECT_EQ(button.Constraints().MinWidth(), 0);
  EXPECT_FALSE(stored("Constraints"));
  button.Constraints().SetMinWidth(40);
  button.Margins().SetBottom(0);
  button.SetVisible(false);
  button.SetEnabled(false);
  for (const char* name : {"Align", "Anchors", "Constraints", "Enabled", "Margins", "Visible"}) {
    EXPECT_TRUE(stored(name)) << name;
  }
  EXPECT_THROW(vcl::GetPropInfo(button, "Align")->SetOrd(button, 7), vcl::EInvalidOperation);
  EXPECT_THROW(vcl::GetPropInfo(button, "Anchors")->SetOrd(button, 16), vcl::EInvalidOperation);
}
