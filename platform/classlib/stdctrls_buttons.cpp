// The standard buttons and boxes: their windows, defaults and published
// properties.
#include <ampliform/classlib/stdctrls_buttons.h>

#include <algorithm>
#include <stdexcept>

#include "control_styles.h"
#include "standard_windows.h"

namespace ampliform::vcl {

using standard::SystemClass;
using standard::TextProps;
using standard::WithKept;

// --- TCheckBox --------------------------------------------------------------

const TClassInfo& TCheckBox::StaticClassInfo() {
  // A plain checked box is covered by Checked, so State counts as changed only for cbGrayed.
  // SetState refuses cbGrayed while AllowGrayed is off, so AllowGrayed has to be set before State.
  static const TClassInfo info{
      "TCheckBox", &TWinControl::StaticClassInfo(),
      WithKept(TextProps("Caption",
                         {BooleanProperty<TCheckBox>(
                              "AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed,
                              [](const TCheckBox& c) { return c.AllowGrayed(); }),
                          BooleanProperty<TCheckBox>(
                              "Checked", &TCheckBox::Checked, &TCheckBox::SetChecked,
                              [](const TCheckBox& c) { return c.Checked(); }),
                          EnumProperty<TCheckBox, TCheckBoxState>(
                              "State", {"cbUnchecked", "cbChecked", "cbGrayed"}, &TCheckBox::State,
                              &TCheckBox::SetState,
                              [](const TCheckBox& c) { return c.State() == cbGrayed; })}),
               {"Alignment", "WordWrap"}),
      ComponentFactory<TCheckBox>()};
  return info;
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  SetCaptionFollowsName(true);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 97, 17);
}

// Throws before anything is changed, so a refused call leaves both the field and the window as
// they were.
void TCheckBox::SetState(TCheckBoxState state) {
  if (state == cbGrayed && !allowGrayed_) {
    throw EInvalidOperation("A check box is grayed only with AllowGrayed");
  }
  state_ = state;
  // The enum value goes out as the message's wParam, so TCheckBoxState must keep the numbering of
  // BM_SETCHECK: 0 unchecked, 1 checked, 2 indeterminate. Without a window nothing is sent, and
  // HandleCreated passes the state on later.
  standard::SendIfCreated(*this, styles::kBmSetCheck, static_cast<WPARAM>(state_), 0);
}

void TCheckBox::SetAllowGrayed(bool on) {
  if (on == allowGrayed_) return;
  allowGrayed_ = on;
  // Keeps the rule that SetState enforces: no grayed state without AllowGrayed. The field is set
  // directly, and if there is a window, its replacement below gets the new state from
  // HandleCreated.
  if (!on && state_ == cbGrayed) state_ = cbUnchecked;
  if (HandleAllocated()) {
    // Two-state and three-state boxes differ in their button style, which CreateParams chooses, so
    // the window is made again.
    DestroyHandle();
    (void)Handle();
  }
}

void TCheckBox::CreateParams(TCreateParams& params) const {
  SystemClass(params, "BUTTON",
              WS_TABSTOP | (allowGrayed_ ? styles::kBsAuto3State : styles::kBsAutoCheckBox), 0);
}

void TCheckBox::HandleCreated() {
  // A new button window starts out unchecked, so the state held in the object is sent to it each
  // time one is made.
  standard::SendIfCreated(*this, styles::kBmSetCheck, static_cast<WPARAM>(state_), 0);
}

// --- TRadioButton -----------------------------------------------------------

const TClassInfo& TRadioButton::StaticClassInfo() {
  static const TClassInfo info{
      "TRadioButton", &TWinControl::StaticClassInfo(),
      WithKept(
          TextProps("Caption", {BooleanProperty<TRadioButton>(
                                   "Checked", &TRadioButton::Checked, &TRadioButton::SetChecked,
                                   [](const TRadioButton& c) { return c.Checked(); })}),
          {"Alignment", "WordWrap"}),
      ComponentFactory<TRadioButton>()};
  return info;
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) {
  SetCaptionFollowsName(true);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 113, 17);
}

// Checking a button unchecks the other radio buttons on the same parent, as the system does for a
// click, but here it also works before there are windows.
void TRadioButton::SetChecked(bool on) {
  checked_ = on;
  standard::SendIfCreated(*this, styles::kBmSetCheck, on ? 1 : 0, 0);
  // Unchecking stops here, which also ends the recursion below. If A is checked and B is being
  // checked, the loop calls A's SetChecked(false), and that call returns at this test without a
  // loop of its own.
  if (!on || Parent() == nullptr) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
    // The parent may hold controls of other kinds; for those the cast gives null and they are
    // passed over.
    if (other != nullptr && other != this && other->checked_) other->SetChecked(false);
  }
}

void TRadioButton::CreateParams(TCreateParams& params) const {
  SystemClass(params, "BUTTON", WS_TABSTOP | styles::kBsAutoRadioButton, 0);
}

void TRadioButton::HandleCreated() {
  standard::SendIfCreated(*this, styles::kBmSetCheck, checked_ ? 1 : 0, 0);
}

// --- TGroupBox --------------------------------------------------------------

const TClassInfo& TGroupBox::StaticClassInfo() {
  static const TClassInfo info{"TGroupBox", &TWinControl::StaticClassInfo(), TextProps("Caption"),
                               ComponentFactory<TGroupBox>()};
  return info;
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
  SetCaptionFollowsName(true);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 185, 105);
}

void TGroupBox::CreateParams(TCreateParams& params) const {
  // A group box is a BUTTON window with its own style. It gets no WS_TABSTOP, as it takes no input
  // itself, and WS_CLIPCHILDREN keeps its painting off the controls inside it.
  SystemClass(params, "BUTTON", styles::kBsGroupBox | WS_CLIPCHILDREN, 0);
}

// --- TRadioGroup ------------------------------------------------------------

TRadioButtonPlace RadioGroupButtonPlace(int index, int count, int columns, int width, int height,
                                        int captionHeight) {
  // Both clamps keep the divisions below from dividing by zero: with count and columns at least 1,
  // perColumn is at least 1 too.
  columns = std::max(1, columns);
  count = std::max(1, count);
  // Rounds up, so that a remainder still gets a row: 5 buttons in 2 columns give (5 + 2 - 1) / 2 =
  // 3 per column.
  const int perColumn = (count + columns - 1) / columns;
  const int buttonWidth = std::max(0, (width - 10) / columns);
  const int buttonHeight = std::max(0, (height - captionHeight - 5) / perColumn);
  // Fills each column from top to bottom before the next. With 5 buttons, 2 columns, size 185 by
  // 105 and captionHeight 14, a cell is 87 wide and 28 high, so index 3 starts the second column
  // at left 95, top 14, and is 79 wide.
  return {8 + (index / perColumn) * buttonWidth, captionHeight + (index % perColumn) * buttonHeight,
          std::max(0, buttonWidth - 8), buttonHeight};
}

const TClassInfo& TRadioGroup::StaticClassInfo() {
  static const TClassInfo info{
      "TRadioGroup",
      &TGroupBox::StaticClassInfo(),
      {ClassProperty<TRadioGroup>(
           "Items", [](TRadioGroup& g) -> TStrings& { return g.Items(); },
           [](const TRadioGroup& g) { return g.Items().Count() > 0; }),
       IntegerProperty<TRadioGroup>("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns,
                                    [](const TRadioGroup& g) { return g.Columns() != 1; }),
       IntegerProperty<TRadioGroup>("ItemIndex", &TRadioGroup::ItemIndex,
                                    &TRadioGroup::SetItemIndex,
                                    [](const TRadioGroup& g) { return g.ItemIndex() != -1; })},
      ComponentFactory<TRadioGroup>()};
  return info;
}

// The list's callback captures this, so each change that items_ reports ends in RebuildButtons.
TRadioGroup::TRadioGroup(TComponent* owner)
    : TGroupBox(owner), items_([this] { RebuildButtons(); }) {}

void TRadioGroup::SetColumns(int columns) {
  // Out-of-range values are pulled in and not refused: 0 becomes 1 and 20 becomes 16.
  columns_ = std::clamp(columns, 1, 16);
  ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
  // While loading the items may come after the index.
  const bool known = index >= 0 && index < items_.Count();
  // With 3 items, index 5 becomes -1, but during loading it is kept as it is, and RebuildButtons
  // checks the matching button once the items arrive.
  itemIndex_ = known || (ComponentState() & csLoading) != 0 ? index : -1;
  if (itemIndex_ < 0) {
    // With no new choice to push the old one out, each button has to be unchecked by hand.
    for (TRadioButton* b : buttons_) b->SetChecked(false);
  } else if (itemIndex_ < ButtonCount()) {
    // Unchecking the rest is left to TRadioButton::SetChecked, which works because all these
    // buttons have the group as their parent.
    buttons_[static_cast<std::size_t>(itemIndex_)]->SetChecked(true);
  }
}

TRadioButton& TRadioGroup::Buttons(int index) const {
  if (index < 0 || index >= ButtonCount()) throw std::out_of_range("Radio button index");
  return *buttons_[static_cast<std::size_t>(index)];
}

void TRadioGroup::RebuildButtons() {
  // Buttons beyond the items go; each remaining one takes its item's text.
  while (ButtonCount() > items_.Count()) {
    // The loop depends on Free leading to Notification, which erases the pointer and so lowers
    // ButtonCount. If the pointer stayed on the list, the loop would go on with a freed button.
    TRadioButton* last = buttons_.back();
    last->Free();  // Notification takes it off the list
  }
  while (ButtonCount() < items_.Count()) {
    // The group owns the button through InsertComponent, while buttons_ only points to it.
    // SetParent is a separate step that places the button on the group.
    auto button = std::make_unique<TRadioButton>(this);
    TRadioButton* made = button.get();
    InsertComponent(std::move(button));
    buttons_.push_back(made);
    made->SetParent(this);
  }
  // Buttons are matched to items by position, so all texts are set again. An item inserted at the
  // front adds a button at the end and shifts every text by one, while itemIndex_ keeps its
  // number.
  for (int i = 0; i < ButtonCount(); ++i) {
    buttons_[static_cast<std::size_t>(i)]->SetText(items_[i]);
    buttons_[static_cast<std::size_t>(i)]->SetChecked(i == itemIndex_);
  }
  ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
  // The space for the caption follows the font size, worked out at a fixed 96 dots per inch, with
  // one pixel added.
  const int captionHeight = FontHeightFromPoints(Font().Size(), 96) + 1;
  for (int i = 0; i < ButtonCount(); ++i) {
    const TRadioButtonPlace p =
        RadioGroupButtonPlace(i, ButtonCount(), columns_, Width(), Height(), captionHeight);
    buttons_[static_cast<std::size_t>(i)]->SetBounds(p.left, p.top, p.width, p.height);
  }
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
  // The base goes first, because ArrangeButtons reads the new Width and Height.
  TGroupBox::SetBounds(left, top, width, height);
  ArrangeButtons();
}

void TRadioGroup::FontChanged() {
  TGroupBox::FontChanged();
  ArrangeButtons();
}

// Also called for components that are not buttons of this group; erase finds no match for them and
// the list stays as it is.
void TRadioGroup::Notification(TComponent* component, TOperation operation) {
  TGroupBox::Notification(component, operation);
  if (operation != opRemove) return;
  std::erase(buttons_, component);
}

// --- TBitBtn ----------------------------------------------------------------

const TClassInfo& TBitBtn::StaticClassInfo() {
  // The names stand for the enum's values by position, so their order must match that of
  // TBitBtnKind. Caption and the other button properties come from TButton's info, the parent
  // here.
  static const TClassInfo info{
      "TBitBtn", &TButton::StaticClassInfo(),
      WithKept({EnumProperty<TBitBtn, TBitBtnKind>(
                   "Kind",
                   {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose", "bkAbort",
                    "bkRetry", "bkIgnore", "bkAll"},
                   &TBitBtn::Kind, &TBitBtn::SetKind,
                   [](const TBitBtn& b) { return b.Kind() != bkCustom; })},
               {"Glyph", "NumGlyphs", "Layout", "Margin", "Spacing"}),
      ComponentFactory<TBitBtn>()};
  return info;
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

// --- TSpeedButton -----------------------------------------------------------

const TClassInfo& TSpeedButton::StaticClassInfo() {
  // The parent is TGraphicControl, so there is no window of its own, and the class has no
  // CreateParams or HandleCreated.
  static const TClassInfo info{
      "TSpeedButton", &TGraphicControl::StaticClassInfo(),
      WithKept(
          TextProps(
              "Caption",
              {BooleanProperty<TSpeedButton>("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat,
                                             [](const TSpeedButton& b) { return b.Flat(); }),
               IntegerProperty<TSpeedButton>(
                   "GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex,
                   [](const TSpeedButton& b) { return b.GroupIndex() != 0; }),
               BooleanProperty<TSpeedButton>("Down", &TSpeedButton::Down, &TSpeedButton::SetDown,
                                             [](const TSpeedButton& b) { return b.Down(); })}),
          {"Glyph", "NumGlyphs", "Layout", "Margin", "Spacing", "AllowAllUp", "Transparent"}),
      ComponentFactory<TSpeedButton>()};
  return info;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 23, 22);
}

// --- TStaticText ------------------------------------------------------------

const TClassInfo& TStaticText::StaticClassInfo() {
  static const TClassInfo info{
      "TStaticText", &TWinControl::StaticClassInfo(),
      WithKept(TextProps("Caption",
                         {EnumProperty<TStaticText, TStaticBorderStyle>(
                             "BorderStyle", {"sbsNone", "sbsSingle", "sbsSunken"},
                             &TStaticText::BorderStyle, &TStaticText::SetBorderStyle,
                             [](const TStaticText& t) { return t.BorderStyle() != sbsNone; })}),
               {"Alignment", "AutoSize", "FocusControl", "ShowAccelChar", "Transparent"}),
      ComponentFactory<TStaticText>()};
  return info;
}

TStaticText::TStaticText(TComponent* owner) : TWinControl(owner) {
  SetCaptionFollowsName(true);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 65, 17);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  // The border is part of the window's creation style, so an existing window is replaced. One not
  // yet made picks up the field in CreateParams.
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

void TStaticText::CreateParams(TCreateParams& params) const {
  // A single border is the general window style, a sunken one a style of the static control
  // itself. SS_NOTIFY makes the control report clicks to its parent, which it does not do by
  // default.
  const DWORD border = borderStyle_ == sbsSingle   ? static_cast<DWORD>(WS_BORDER)
                       : borderStyle_ == sbsSunken ? styles::kSsSunken
                                                   : 0;
  SystemClass(params, "STATIC", styles::kSsNotify | border, 0);
}

}  // namespace ampliform::vcl
