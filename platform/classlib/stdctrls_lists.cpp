// The standard list and text controls: their windows, defaults and
// published properties.
#include <ampliform/classlib/stdctrls_lists.h>

#include "control_styles.h"
#include "standard_windows.h"

namespace ampliform::vcl {

using standard::SendIfCreated;
using standard::SystemClass;
using standard::TextProps;
using standard::WithKept;

namespace {

// Items, published as "Items" (Items.Strings in form files).
template <class T>
TPropInfo ItemsProperty() {
  // The second lambda is the test for a changed value, so an empty list counts as the default.
  return ClassProperty<T>(
      "Items", [](T& c) -> TStrings& { return c.Items(); },
      [](const T& c) { return c.Items().Count() > 0; });
}

// Expects T to have ItemIndex and SetItemIndex, with -1 for no selection, which counts as the
// default.
template <class T>
TPropInfo ItemIndexProperty() {
  return IntegerProperty<T>("ItemIndex", &T::ItemIndex, &T::SetItemIndex,
                            [](const T& c) { return c.ItemIndex() != -1; });
}

// Empties the list window and adds every item, then selects one.
void SendList(TWinControl& control, const TStrings& items, UINT reset, UINT add, UINT select,
              int index) {
  // SendIfCreated makes the same test, but leaving here saves converting every item for nothing.
  if (!control.HandleAllocated()) return;
  // Clearing the window's list drops its selection as well, which is why the selection is sent
  // last, after all the items are back.
  SendIfCreated(control, reset, 0, 0);
  for (const std::string& item : items.Items()) {
    const os::WString wide = os::Utf8ToWide(item);
    // The buffer lives only for this turn of the loop. That is enough, as SendMessageW returns
    // only after the window has handled the message.
    SendIfCreated(control, add, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
  // An index of -1 is passed on as it is; both combo boxes and list boxes take it as the request
  // to clear the selection.
  SendIfCreated(control, select, static_cast<WPARAM>(index), 0);
}

// Turns an index without an item into -1, except during loading, when the items may still follow.
// Index 2 with no items is kept while loading; if only two items arrive, the check made from
// Loaded turns it into -1.
int CheckedIndex(int index, const TStrings& items, const TComponent& c) {
  if ((c.ComponentState() & csLoading) != 0) return index;
  return index >= 0 && index < items.Count() ? index : -1;
}

}  // namespace

// --- TComboBox --------------------------------------------------------------

const TClassInfo& TComboBox::StaticClassInfo() {
  static const TClassInfo info{
      "TComboBox", &TWinControl::StaticClassInfo(),
      WithKept(TextProps("Text", {EnumProperty<TComboBox, TComboBoxStyle>(
                                      "Style",
                                      {"csDropDown", "csSimple", "csDropDownList",
                                       "csOwnerDrawFixed", "csOwnerDrawVariable"},
                                      &TComboBox::Style, &TComboBox::SetStyle,
                                      [](const TComboBox& c) { return c.Style() != csDropDown; }),
                                  ItemIndexProperty<TComboBox>(), ItemsProperty<TComboBox>()}),
               {"AutoComplete", "CharCase", "DropDownCount", "ItemHeight", "MaxLength", "Sorted"}),
      ComponentFactory<TComboBox>()};
  return info;
}

// The list's callback captures this, so each change that items_ reports sends the whole list to
// the window again.
TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), items_([this] { SendItems(); }) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 145, 21);
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style == style_) return;
  style_ = style;
  // The kind of combo box is fixed when its window is made, so a change of style needs a new
  // window. HandleCreated then fills it with the items, the selection or the text.
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

void TComboBox::SetItemIndex(int index) {
  itemIndex_ = CheckedIndex(index, items_, *this);
  SendIfCreated(*this, styles::kCbSetCurSel, static_cast<WPARAM>(itemIndex_), 0);
}

void TComboBox::Loaded() {
  TWinControl::Loaded();
  // Looks like a call without effect, but it runs the index kept during loading through
  // CheckedIndex now that the items are there.
  SetItemIndex(itemIndex_);
}

void TComboBox::CreateParams(TCreateParams& params) const {
  // Starts from the csDropDown case. Both owner-draw styles share the drop-down list's kind, in
  // which the user picks an item and cannot type.
  DWORD kind = styles::kCbsDropDown;
  if (style_ == csSimple) kind = styles::kCbsSimple;
  if (style_ == csDropDownList || style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable) {
    kind = styles::kCbsDropDownList;
  }
  SystemClass(params, "COMBOBOX", WS_TABSTOP | WS_VSCROLL | styles::kCbsAutoHScroll | kind, 0);
}

void TComboBox::HandleCreated() {
  // A drop-down list shows its selection, not the text set.
  const std::string text = StoredText();
  // Emptying a combo box also clears its edit field, so the text is read before this call and put
  // back after it.
  SendItems();
  // The text is restored only if no item is selected, since a selected item supplies the text
  // itself.
  if (itemIndex_ < 0 && style_ != csDropDownList && !text.empty()) SetText(text);
}

void TComboBox::SendItems() {
  SendList(*this, items_, styles::kCbResetContent, styles::kCbAddString, styles::kCbSetCurSel,
           itemIndex_);
}

// --- TListBox ---------------------------------------------------------------

const TClassInfo& TListBox::StaticClassInfo() {
  // Uses FontProps and not TextProps, so a list box publishes neither Caption nor Text.
  static const TClassInfo info{
      "TListBox", &TWinControl::StaticClassInfo(),
      WithKept(standard::FontProps(
                   {BooleanProperty<TListBox>("IntegralHeight", &TListBox::IntegralHeight,
                                              &TListBox::SetIntegralHeight,
                                              [](const TListBox& l) { return l.IntegralHeight(); }),
                    ItemIndexProperty<TListBox>(), ItemsProperty<TListBox>()}),
               {"Columns", "ExtendedSelect", "ItemHeight", "MultiSelect", "Sorted", "Style"}),
      ComponentFactory<TListBox>()};
  return info;
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner), items_([this] { SendItems(); }) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 121, 97);
}

void TListBox::SetItemIndex(int index) {
  itemIndex_ = CheckedIndex(index, items_, *this);
  SendIfCreated(*this, styles::kLbSetCurSel, static_cast<WPARAM>(itemIndex_), 0);
}

void TListBox::SetIntegralHeight(bool on) {
  if (on == integralHeight_) return;
  integralHeight_ = on;
  // Whole-row sizing is a creation style, read in CreateParams, so an existing window has to be
  // made again.
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

void TListBox::Loaded() {
  TWinControl::Loaded();
  SetItemIndex(itemIndex_);
}

void TListBox::CreateParams(TCreateParams& params) const {
  // The system's flag is the negative of the property: by default a list box trims its height so
  // that no item shows in part, and the flag switches that off.
  const DWORD integral = integralHeight_ ? 0 : styles::kLbsNoIntegralHeight;
  SystemClass(params, "LISTBOX", WS_TABSTOP | WS_VSCROLL | styles::kLbsNotify | integral,
              WS_EX_CLIENTEDGE);
}

void TListBox::HandleCreated() {
  // A new window is empty, so the items and the selection held by the object are sent each time
  // one is made.
  SendItems();
}

void TListBox::SendItems() {
  SendList(*this, items_, styles::kLbResetContent, styles::kLbAddString, styles::kLbSetCurSel,
           itemIndex_);
}

// --- TMemo ------------------------------------------------------------------

DWORD ScrollBarStyle(TScrollStyle bars) {
  // The automatic kinds give the same bits as the plain ones, so ssAutoVertical and ssVertical
  // both yield WS_VSCROLL. The return after the switch covers a value outside the enum.
  switch (bars) {
    case ssNone:
      return 0;
    case ssHorizontal:
    case ssAutoHorizontal:
      return WS_HSCROLL;
    case ssVertical:
    case ssAutoVertical:
      return WS_VSCROLL;
    case ssBoth:
    case ssAutoBoth:
      return WS_HSCROLL | WS_VSCROLL;
  }
  return 0;
}

const TClassInfo& TMemo::StaticClassInfo() {
  // The scroll bar names stand for the enum's values by position and must keep the order of
  // TScrollStyle. WordWrap is on by default, so it counts as changed when off.
  static const TClassInfo info{
      "TMemo", &TWinControl::StaticClassInfo(),
      WithKept(standard::FontProps(
                   {ClassProperty<TMemo>(
                        "Lines", [](TMemo& m) -> TStrings& { return m.Lines(); },
                        [](const TMemo& m) { return m.Lines().Count() > 0; }),
                    BooleanProperty<TMemo>("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly,
                                           [](const TMemo& m) { return m.ReadOnly(); }),
                    EnumProperty<TMemo, TScrollStyle>(
                        "ScrollBars",
                        {"ssNone", "ssHorizontal", "ssVertical", "ssBoth", "ssAutoHorizontal",
                         "ssAutoVertical", "ssAutoBoth"},
                        &TMemo::ScrollBars, &TMemo::SetScrollBars,
                        [](const TMemo& m) { return m.ScrollBars() != ssNone; }),
                    BooleanProperty<TMemo>("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap,
                                           [](const TMemo& m) { return !m.WordWrap(); })}),
               {"Alignment", "BorderStyle", "CharCase", "MaxLength", "WantReturns", "WantTabs"}),
      ComponentFactory<TMemo>()};
  return info;
}

// Each change that lines_ reports replaces the whole text of the memo. The lambda names lines_
// while that member is being constructed, but reads it only when called.
TMemo::TMemo(TComponent* owner) : TWinControl(owner), lines_([this] { SetText(lines_.Text()); }) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 185, 89);
}

// Shared by the setters whose values end up in style bits that a living edit window does not take
// over. Each sets its field first, because CreateParams reads it for the new window.
void TMemo::Recreate() {
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

void TMemo::SetScrollBars(TScrollStyle bars) {
  if (bars == scrollBars_) return;
  scrollBars_ = bars;
  Recreate();
}

void TMemo::SetWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  Recreate();
}

void TMemo::SetReadOnly(bool on) {
  readOnly_ = on;
  // Unlike wrapping and scroll bars, this can be changed in a living edit window by a message, so
  // the window is kept. CreateParams adds the same setting for windows made later.
  SendIfCreated(*this, styles::kEmSetReadOnly, on ? 1 : 0, 0);
}

void TMemo::CreateParams(TCreateParams& params) const {
  DWORD extraStyle =
      WS_TABSTOP | styles::kEsMultiLine | styles::kEsAutoVScroll | ScrollBarStyle(scrollBars_);
  // A multi-line edit control wraps its lines unless it may scroll sideways by itself, so this bit
  // is what turns wrapping off.
  if (!wordWrap_) extraStyle |= styles::kEsAutoHScroll;
  if (readOnly_) extraStyle |= styles::kEsReadOnly;
  SystemClass(params, "EDIT", extraStyle, WS_EX_CLIENTEDGE);
}

// --- TMaskEdit --------------------------------------------------------------

const TClassInfo& TMaskEdit::StaticClassInfo() {
  // The four kept names also appear in the list of TEdit, the parent class, so a change to them
  // concerns both places.
  static const TClassInfo info{
      "TMaskEdit", &TEdit::StaticClassInfo(),
      WithKept({StringProperty<TMaskEdit>(
                   "EditMask", &TMaskEdit::EditMask,
                   [](TMaskEdit& e, const std::string& m) { e.SetEditMask(m); },
                   [](const TMaskEdit& e) { return !e.EditMask().empty(); })},
               {"CharCase", "MaxLength", "PasswordChar", "ReadOnly"}),
      ComponentFactory<TMaskEdit>()};
  return info;
}

// Size and caption handling come from TEdit's constructor.
TMaskEdit::TMaskEdit(TComponent* owner) : TEdit(owner) {}

}  // namespace ampliform::vcl
