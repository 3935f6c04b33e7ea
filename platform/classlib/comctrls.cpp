// The common controls other than the page control: their windows, defaults
// and published properties.
#include <ampliform/classlib/comctrls.h>

#include <algorithm>

#include "control_styles.h"
#include "standard_windows.h"

namespace ampliform::vcl {

using standard::SendIfCreated;
using standard::SystemClass;
using standard::WithKept;

namespace {

// Wraps the Windows common controls as library controls and describes their published properties.
// A setter stores its value and, when a window exists, either sends it as a message or rebuilds
// the window if the value is a creation style. CreateParams turns the stored fields into the
// window class and styles, so the fields must be set before the window is made; contents follow by
// message. While a form file is loading, checks that depend on several properties wait for
// Loaded(). Toolbar buttons have no window of their own and are placed by their bar.
TPropInfo OrientationProperty(TOrientation (*get)(const TObject&),
                              void (*set)(TObject&, TOrientation), const char* horizontal,
                              const char* vertical, TOrientation byDefault) {
  // The test captures get and byDefault by value because the property outlives this call. It is
  // true for a value other than the control's default.
  return EnumProperty<TObject, TOrientation>(
      "Orientation", {horizontal, vertical}, get, set,
      [get, byDefault](const TObject& o) { return get(o) != byDefault; });
}

// The lambdas capture nothing, which lets them convert to the plain function pointers that
// OrientationProperty takes. The casts are unchecked, so the property belongs in the description
// of T and its descendants.
template <class T>
TPropInfo OrientationOf(const char* horizontal, const char* vertical, TOrientation byDefault) {
  return OrientationProperty(
      [](const TObject& o) { return static_cast<const T&>(o).Orientation(); },
      [](TObject& o, TOrientation v) { static_cast<T&>(o).SetOrientation(v); }, horizontal,
      vertical, byDefault);
}

}  // namespace

// --- TStatusBar -------------------------------------------------------------

const TClassInfo& TStatusPanel::StaticClassInfo() {
  // The names in the second list have no getter or setter here, unlike Text and Width.
  static const TClassInfo info{
      "TStatusPanel",
      &TCollectionItem::StaticClassInfo(),
      WithKept(
          {StringProperty<TStatusPanel>(
               "Text", &TStatusPanel::Text,
               [](TStatusPanel& p, const std::string& t) { p.SetText(t); },
               [](const TStatusPanel& p) { return !p.Text().empty(); }),
           IntegerProperty<TStatusPanel>("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth)},
          {"Alignment", "Bevel", "BiDiMode", "ParentBiDiMode", "Style"}),
      {}};
  return info;
}

// Changed() goes through the collection to the status bar, which then sends all its panels again.
void TStatusPanel::SetText(const std::string& text) {
  text_ = text;
  Changed();
}

void TStatusPanel::SetWidth(int width) {
  width_ = std::max(0, width);
  Changed();
}

// Turns panel widths into the right edges that the status bar expects: 50, 100 and 30 give 50, 150
// and -1. The -1 lets the last part reach the end of the bar, so the last width has no effect.
// Negative widths count as 0, and no widths give no edges.
std::vector<int> StatusPanelEdges(const std::vector<int>& widths) {
  std::vector<int> edges;
  edges.reserve(widths.size());
  // Summed in a wider type so that large widths cannot overflow int before the cap is applied.
  long long right = 0;
  for (const int w : widths) {
    right += std::max(0, w);
    edges.push_back(static_cast<int>(std::min<long long>(right, kMaxWindowCoordinate)));
  }
  if (!edges.empty()) edges.back() = -1;
  return edges;
}

const TClassInfo& TStatusBar::StaticClassInfo() {
  static const TClassInfo info{
      "TStatusBar", &TWinControl::StaticClassInfo(),
      WithKept(standard::FontProps(
                   {CollectionProperty<TStatusBar>(
                        "Panels", [](TStatusBar& b) -> TCollection& { return b.Panels(); },
                        [](const TStatusBar& b) { return b.Panels().Count() > 0; }),
                    BooleanProperty<TStatusBar>(
                        "SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel,
                        [](const TStatusBar& b) { return b.SimplePanel(); }),
                    StringProperty<TStatusBar>(
                        "SimpleText", &TStatusBar::SimpleText,
                        [](TStatusBar& b, const std::string& t) { b.SetSimpleText(t); },
                        [](const TStatusBar& b) { return !b.SimpleText().empty(); }),
                    BooleanProperty<TStatusBar>(
                        "SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip,
                        [](const TStatusBar& b) { return !b.SizeGrip(); })}),
               {"AutoHint", "UseSystemFont"}),
      ComponentFactory<TStatusBar>()};
  return info;
}

// The panel collection calls back into this object on a change. Before the window exists that call
// does nothing, and HandleCreated() sends the panels later.
TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner), panels_([this] { SendPanels(); }) {
  SetDefaultAlign(alBottom);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 150, 19);
}

void TStatusBar::SetSimplePanel(bool on) {
  simplePanel_ = on;
  SendPanels();
}

void TStatusBar::SetSimpleText(const std::string& text) {
  simpleText_ = text;
  SendPanels();
}

// The grip is a creation style, so an existing window is destroyed and made anew. The field is set
// first because CreateParams reads it, and HandleCreated() then restores the panels. Without a
// window, storing the value is enough.
void TStatusBar::SetSizeGrip(bool on) {
  if (on == sizeGrip_) return;
  sizeGrip_ = on;
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

void TStatusBar::CreateParams(TCreateParams& params) const {
  // The library places the bar (Align), not the window itself.
  SystemClass(
      params, "msctls_statusbar32",
      styles::kCcsNoParentAlign | styles::kCcsNoResize | (sizeGrip_ ? styles::kSbarsSizeGrip : 0),
      0);
}

void TStatusBar::HandleCreated() {
  SendPanels();
}

// Sends the whole state each time instead of a difference. The parts are set before the texts,
// because a text is addressed by the index of a part that must exist.
void TStatusBar::SendPanels() {
  if (!HandleAllocated()) return;
  std::vector<int> widths;
  widths.reserve(static_cast<std::size_t>(std::max(0, panels_.Count())));
  for (int i = 0; i < panels_.Count(); ++i) widths.push_back(panels_[i].Width());
  const std::vector<int> edges = StatusPanelEdges(widths);
  if (!edges.empty()) {
    SendIfCreated(*this, styles::kSbSetParts, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  }
  for (int i = 0; i < panels_.Count(); ++i) {
    // The converted text has to live until the message returns; the control takes the text during
    // the call.
    const os::WString text = os::Utf8ToWide(panels_[i].Text());
    SendIfCreated(*this, styles::kSbSetTextW, static_cast<WPARAM>(i),
                  reinterpret_cast<LPARAM>(text.c_str()));
  }
  SendIfCreated(*this, styles::kSbSimple, simplePanel_ ? 1 : 0, 0);
  // In simple mode the bar shows one text, addressed by kSbSimpleId in place of a panel index.
  if (simplePanel_) {
    const os::WString text = os::Utf8ToWide(simpleText_);
    SendIfCreated(*this, styles::kSbSetTextW, styles::kSbSimpleId,
                  reinterpret_cast<LPARAM>(text.c_str()));
  }
}

// --- TToolBar and TToolButton -----------------------------------------------

const TClassInfo& TToolButton::StaticClassInfo() {
  static const TClassInfo info{
      "TToolButton", &TGraphicControl::StaticClassInfo(),
      WithKept({control_props::Text("Caption"),
                EnumProperty<TToolButton, TToolButtonStyle>(
                    "Style",
                    {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider",
                     "tbsTextButton"},
                    &TToolButton::Style, &TToolButton::SetStyle,
                    [](const TToolButton& b) { return b.Style() != tbsButton; }),
                IntegerProperty<TToolButton>(
                    "ImageIndex", &TToolButton::ImageIndex, &TToolButton::SetImageIndex,
                    [](const TToolButton& b) { return b.ImageIndex() != -1; })},
               {"Action", "AllowAllUp", "AutoSize", "Down", "DropdownMenu", "Grouped", "Marked",
                "MenuItem", "Wrap"}),
      ComponentFactory<TToolButton>()};
  return info;
}

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 23, 22);
}

// A separator or divider has a different width from a button, so a new style can move the buttons
// after it. With no parent, or one that is not a toolbar, there is nothing to arrange.
void TToolButton::SetStyle(TToolButtonStyle style) {
  style_ = style;
  if (auto* bar = dynamic_cast<TToolBar*>(Parent())) bar->ArrangeButtons();
}

// The base runs first; the new bar then gives the button its place.
void TToolButton::ParentChanged() {
  TGraphicControl::ParentChanged();
  if (auto* bar = dynamic_cast<TToolBar*>(Parent())) bar->ArrangeButtons();
}

const TClassInfo& TToolBar::StaticClassInfo() {
  static const TClassInfo info{
      "TToolBar", &TWinControl::StaticClassInfo(),
      WithKept(
          standard::TextProps(
              "Caption", {IntegerProperty<TToolBar>(
                              "ButtonWidth", &TToolBar::ButtonWidth, &TToolBar::SetButtonWidth,
                              [](const TToolBar& b) { return b.ButtonWidth() != 23; }),
                          IntegerProperty<TToolBar>(
                              "ButtonHeight", &TToolBar::ButtonHeight, &TToolBar::SetButtonHeight,
                              [](const TToolBar& b) { return b.ButtonHeight() != 22; }),
                          BooleanProperty<TToolBar>("Flat", &TToolBar::Flat, &TToolBar::SetFlat,
                                                    [](const TToolBar& b) { return !b.Flat(); }),
                          BooleanProperty<TToolBar>(
                              "ShowCaptions", &TToolBar::ShowCaptions, &TToolBar::SetShowCaptions,
                              [](const TToolBar& b) { return b.ShowCaptions(); })}),
          {"AutoSize", "DisabledImages", "EdgeBorders", "EdgeInner", "EdgeOuter", "HotImages",
           "Images", "Indent", "List", "Transparent", "Wrapable"}),
      ComponentFactory<TToolBar>()};
  return info;
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  SetDefaultAlign(alTop);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 150, 29);
}

// A negative width becomes 0. The buttons move at once, except for separators, whose width is
// fixed.
void TToolBar::SetButtonWidth(int width) {
  buttonWidth_ = std::max(0, width);
  ArrangeButtons();
}

void TToolBar::SetButtonHeight(int height) {
  buttonHeight_ = std::max(0, height);
  ArrangeButtons();
}

// Flat is passed as a creation style, so a live window is rebuilt, after the field has been set
// for CreateParams to read.
void TToolBar::SetFlat(bool on) {
  if (on == flat_) return;
  flat_ = on;
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

// Arranges once more when the form file has been read, since styles and sizes may have arrived
// after the buttons. Positions the file gave the buttons are replaced.
void TToolBar::Loaded() {
  TWinControl::Loaded();
  ArrangeButtons();
}

// Places the buttons in one row, in control order and without wrapping. With the width at 23, a
// button, a separator and a button start at 0, 23 and 23 + kSeparatorWidth. Other child controls
// are skipped and reserve no room.
void TToolBar::ArrangeButtons() {
  int left = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    auto* button = dynamic_cast<TToolButton*>(Controls(i));
    if (button == nullptr) continue;
    const bool separator = button->Style() == tbsSeparator || button->Style() == tbsDivider;
    const int width = separator ? TToolButton::kSeparatorWidth : buttonWidth_;
    button->SetBounds(left, 0, width, buttonHeight_);
    left += width;
  }
}

void TToolBar::CreateParams(TCreateParams& params) const {
  // The library places the bar (Align) and its buttons.
  SystemClass(params, "ToolbarWindow32",
              styles::kCcsNoParentAlign | styles::kCcsNoResize | styles::kCcsNoDivider |
                  WS_CLIPCHILDREN | (flat_ ? styles::kTbstyleFlat : 0),
              0);
}

// --- TListView --------------------------------------------------------------

const TClassInfo& TListColumn::StaticClassInfo() {
  static const TClassInfo info{
      "TListColumn",
      &TCollectionItem::StaticClassInfo(),
      WithKept({StringProperty<TListColumn>(
                    "Caption", &TListColumn::Caption,
                    [](TListColumn& c, const std::string& t) { c.SetCaption(t); },
                    [](const TListColumn& c) { return !c.Caption().empty(); }),
                IntegerProperty<TListColumn>("Width", &TListColumn::Width, &TListColumn::SetWidth)},
               {"Alignment", "AutoSize", "ImageIndex", "MaxWidth", "MinWidth", "Tag"}),
      {}};
  return info;
}

void TListColumn::SetCaption(const std::string& caption) {
  caption_ = caption;
  Changed();
}

// Widths below 0 are stored as 0; the list view then rebuilds its columns.
void TListColumn::SetWidth(int width) {
  width_ = std::max(0, width);
  Changed();
}

const TClassInfo& TListView::StaticClassInfo() {
  static const TClassInfo info{
      "TListView", &TWinControl::StaticClassInfo(),
      WithKept(standard::FontProps(
                   {CollectionProperty<TListView>(
                        "Columns", [](TListView& v) -> TCollection& { return v.Columns(); },
                        [](const TListView& v) { return v.Columns().Count() > 0; }),
                    EnumProperty<TListView, TViewStyle>(
                        "ViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"},
                        &TListView::ViewStyle, &TListView::SetViewStyle,
                        [](const TListView& v) { return v.ViewStyle() != vsIcon; })}),
               {"Items", "Checkboxes", "ColumnClick", "GridLines", "HideSelection", "LargeImages",
                "MultiSelect", "ReadOnly", "RowSelect", "ShowColumnHeaders", "SmallImages",
                "SortType", "StateImages"}),
      ComponentFactory<TListView>()};
  return info;
}

// As with the status bar, a column change calls back into this object and waits for the window if
// there is none.
TListView::TListView(TComponent* owner) : TWinControl(owner), columns_([this] { SendColumns(); }) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 250, 150);
}

namespace {

DWORD ViewStyleBits(TViewStyle style) {
  switch (style) {
    case vsIcon:
      return styles::kLvsIcon;
    case vsSmallIcon:
      return styles::kLvsSmallIcon;
    case vsList:
      return styles::kLvsList;
    case vsReport:
      return styles::kLvsReport;
  }
  // Reached only by a value outside the enumeration, which is shown as icons.
  return styles::kLvsIcon;
}

}  // namespace

// Before the window exists the style is just stored, and CreateParams uses it later.
void TListView::SetViewStyle(TViewStyle style) {
  viewStyle_ = style;
  if (!HandleAllocated()) return;
  // The view is the style's low two bits; the list view takes a new one at once.
  HWND hwnd = Handle();
  auto bits = static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
  // The old view must be cleared before the new one is set: list view is 3 and report view is 1,
  // so or-ing alone would leave 3. From 0x50010003 the mask gives 0x50010000, and report view
  // makes it 0x50010001.
  bits = (bits & ~DWORD{0x3}) | ViewStyleBits(style);
  os::SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(bits));
}

void TListView::CreateParams(TCreateParams& params) const {
  SystemClass(params, "SysListView32",
              WS_TABSTOP | styles::kLvsShareImageLists | ViewStyleBits(viewStyle_),
              WS_EX_CLIENTEDGE);
}

void TListView::HandleCreated() {
  // A new window has no columns. A count left from the previous window would make SendColumns()
  // delete columns that do not exist.
  columnsSent_ = 0;
  SendColumns();
}

// Removes the columns the window has and inserts the current ones. columnsSent_ counts what the
// window holds, which can differ from columns_.Count() after an edit.
void TListView::SendColumns() {
  if (!HandleAllocated()) return;
  HWND hwnd = Handle();
  // Deletes index 0 each time because the remaining columns move down: three columns take three
  // deletions of the first.
  for (; columnsSent_ > 0; --columnsSent_) {
    os::SendMessageW(hwnd, styles::kLvmDeleteColumn, 0, 0);
  }
  for (int i = 0; i < columns_.Count(); ++i) {
    // Not const, since pszText is a pointer to writable text. It must stay alive until the insert
    // message returns.
    os::WString text = os::Utf8ToWide(columns_[i].Caption());
    styles::ListColumnW column;
    // The mask tells the control which fields to read; a new field needs its flag here as well.
    column.mask = styles::kLvcfText | styles::kLvcfWidth;
    column.cx = columns_[i].Width();
    column.pszText = text.data();
    column.cchTextMax = static_cast<int>(text.size());
    os::SendMessageW(hwnd, styles::kLvmInsertColumnW, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&column));
    // Counted one by one, so an exception halfway leaves a count that still matches the window.
    ++columnsSent_;
  }
}

// --- TTreeView --------------------------------------------------------------

const TClassInfo& TTreeView::StaticClassInfo() {
  static const TClassInfo info{
      "TTreeView", &TWinControl::StaticClassInfo(),
      WithKept(standard::FontProps(),
               {"Items", "AutoExpand", "HideSelection", "Images", "Indent", "ReadOnly", "RowSelect",
                "ShowButtons", "ShowLines", "ShowRoot", "SortType", "StateImages"}),
      ComponentFactory<TTreeView>()};
  return info;
}

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 121, 97);
}

void TTreeView::CreateParams(TCreateParams& params) const {
  SystemClass(params, "SysTreeView32",
              WS_TABSTOP | styles::kTvsHasButtons | styles::kTvsHasLines | styles::kTvsLinesAtRoot,
              WS_EX_CLIENTEDGE);
}

// --- TRangeControl: TProgressBar, TTrackBar, TUpDown ------------------------

const TClassInfo& TRangeControl::StaticClassInfo() {
  // Min and Position are tested against 0, while Max has no such test.
  static const TClassInfo info{
      "TRangeControl",
      &TWinControl::StaticClassInfo(),
      {IntegerProperty<TRangeControl>("Min", &TRangeControl::Min, &TRangeControl::SetMin,
                                      [](const TRangeControl& c) { return c.Min() != 0; }),
       IntegerProperty<TRangeControl>("Max", &TRangeControl::Max, &TRangeControl::SetMax),
       IntegerProperty<TRangeControl>("Position", &TRangeControl::Position,
                                      &TRangeControl::SetPosition,
                                      [](const TRangeControl& c) { return c.Position() != 0; })},
      {}};
  return info;
}

// Raising Min lifts a position that would fall below it: with Position 5, a Min of 20 gives 20.
// Nothing is adjusted during loading, when Max and Position may still be missing.
void TRangeControl::SetMin(int min) {
  min_ = min;
  if ((ComponentState() & csLoading) == 0) position_ = std::max(position_, min_);
  SendRange();
}

// The counterpart for the upper end: with Position 80, a Max of 50 gives 50.
void TRangeControl::SetMax(int max) {
  max_ = max;
  if ((ComponentState() & csLoading) == 0) position_ = std::min(position_, max_);
  SendRange();
}

// While loading, the value is stored as it comes. With Max still at 100, a Position of 150 read
// before a Max of 200 would otherwise be cut to 100 for good. The upper bound is at least min_,
// because std::clamp is undefined when its bounds are reversed: Min 10 and Max 5 give 10.
void TRangeControl::SetPosition(int position) {
  position_ = (ComponentState() & csLoading) != 0
                  ? position
                  : std::clamp(position, min_, std::max(min_, max_));
  SendRange();
}

// Applies the clamping put off during loading. It relies on the base call having ended the loading
// state; before that, SetPosition() would store the value unchanged.
void TRangeControl::Loaded() {
  TWinControl::Loaded();
  SetPosition(position_);
}

const TClassInfo& TProgressBar::StaticClassInfo() {
  static const TClassInfo info{
      "TProgressBar", &TRangeControl::StaticClassInfo(),
      WithKept({OrientationOf<TProgressBar>("pbHorizontal", "pbVertical", orHorizontal)},
               {"BarColor", "BackgroundColor", "Smooth", "State", "Step", "Style"}),
      ComponentFactory<TProgressBar>()};
  return info;
}

TProgressBar::TProgressBar(TComponent* owner) : TRangeControl(owner, 100) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 150, 17);
}

// Orientation is a creation style, so a live window has to be made again. The early return spares
// it that when nothing changes.
void TProgressBar::SetOrientation(TOrientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

void TProgressBar::CreateParams(TCreateParams& params) const {
  SystemClass(params, "msctls_progress32", orientation_ == orVertical ? styles::kPbsVertical : 0,
              0);
}

// The range goes before the position because the control confines a position to the range it has.
// Sent first, 150 would be cut to 100 by a bar still at its initial range of 0 to 100.
void TProgressBar::SendRange() {
  SendIfCreated(*this, styles::kPbmSetRange32, static_cast<WPARAM>(Min()),
                static_cast<LPARAM>(Max()));
  SendIfCreated(*this, styles::kPbmSetPos, static_cast<WPARAM>(Position()), 0);
}

const TClassInfo& TTrackBar::StaticClassInfo() {
  static const TClassInfo info{
      "TTrackBar", &TRangeControl::StaticClassInfo(),
      WithKept({OrientationOf<TTrackBar>("trHorizontal", "trVertical", orHorizontal)},
               {"Frequency", "LineSize", "PageSize", "SelEnd", "SelStart", "ShowSelRange",
                "TickMarks", "TickStyle"}),
      ComponentFactory<TTrackBar>()};
  return info;
}

TTrackBar::TTrackBar(TComponent* owner) : TRangeControl(owner, 10) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 150, 45);
}

// Rebuilds the window for the same reason as the progress bar: the direction is fixed by a
// creation style.
void TTrackBar::SetOrientation(TOrientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

void TTrackBar::CreateParams(TCreateParams& params) const {
  SystemClass(
      params, "msctls_trackbar32",
      WS_TABSTOP | styles::kTbsAutoTicks | (orientation_ == orVertical ? styles::kTbsVert : 0), 0);
}

// The two range messages ask for no redraw (FALSE); the position message comes last and redraws
// once with all three values.
void TTrackBar::SendRange() {
  SendIfCreated(*this, styles::kTbmSetRangeMin, FALSE, static_cast<LPARAM>(Min()));
  SendIfCreated(*this, styles::kTbmSetRangeMax, FALSE, static_cast<LPARAM>(Max()));
  SendIfCreated(*this, styles::kTbmSetPos, TRUE, static_cast<LPARAM>(Position()));
}

const TClassInfo& TUpDown::StaticClassInfo() {
  static const TClassInfo info{
      "TUpDown", &TRangeControl::StaticClassInfo(),
      WithKept({ReferenceProperty<TUpDown>(
                    "Associate", &TUpDown::AssociateName,
                    [](TUpDown& u, const std::string& name) { u.SetAssociateName(name); }),
                OrientationOf<TUpDown>("udHorizontal", "udVertical", orVertical)},
               {"AlignButton", "ArrowKeys", "Increment", "Thousands", "Wrap"}),
      ComponentFactory<TUpDown>()};
  return info;
}

TUpDown::TUpDown(TComponent* owner) : TRangeControl(owner, 100) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 17, 21);
}

// Outside loading, a name must belong to a windowed control of the same owner, and the exception
// leaves the old name in place. During loading the control may not have been read yet, so the name
// is taken unchecked. An empty name is accepted.
void TUpDown::SetAssociateName(const std::string& name) {
  if (!name.empty() && (ComponentState() & csLoading) == 0 && Owner() != nullptr &&
      dynamic_cast<TWinControl*>(Owner()->FindComponent(name)) == nullptr) {
    throw EInvalidOperation("No windowed control " + name + " to associate");
  }
  associateName_ = name;
  SendBuddy();
}

// Looked up by name on each call, so no pointer is left behind when the control is destroyed. The
// result is null without a name or an owner, or when the component is missing or has no window
// type.
TWinControl* TUpDown::Associate() const {
  if (associateName_.empty() || Owner() == nullptr) return nullptr;
  return dynamic_cast<TWinControl*>(Owner()->FindComponent(associateName_));
}

void TUpDown::SetOrientation(TOrientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

// The base call comes first because SendBuddy() returns at once while the control is loading.
void TUpDown::Loaded() {
  TRangeControl::Loaded();
  SendBuddy();
}

// The up-down control is vertical unless told otherwise, so the flag is added for horizontal, the
// reverse of the progress bar and track bar. kUdsSetBuddyInt makes the control write its position
// into the buddy's text.
void TUpDown::CreateParams(TCreateParams& params) const {
  SystemClass(params, "msctls_updown32",
              styles::kUdsSetBuddyInt | styles::kUdsAlignRight | styles::kUdsArrowKeys |
                  (orientation_ == orHorizontal ? styles::kUdsHorz : 0),
              0);
}

// The range message carries both limits, the lower in wParam and the upper in lParam. The position
// travels in lParam, with wParam 0.
void TUpDown::SendRange() {
  SendIfCreated(*this, styles::kUdmSetRange32, static_cast<WPARAM>(Min()),
                static_cast<LPARAM>(Max()));
  SendIfCreated(*this, styles::kUdmSetPos32, 0, static_cast<LPARAM>(Position()));
}

// Range and position are sent before the buddy is attached, so the control already has its own
// values when it first meets the buddy.
void TUpDown::HandleCreated() {
  SendRange();
  SendBuddy();
}

// Needs a window, finished loading and a buddy that has a parent; otherwise it leaves things as
// they are. HandleCreated(), Loaded() and SetAssociateName() all call it, so whichever comes last
// makes the connection.
void TUpDown::SendBuddy() {
  if (!HandleAllocated() || (ComponentState() & csLoading) != 0) return;
  TWinControl* buddy = Associate();
  if (buddy == nullptr || buddy->Parent() == nullptr) return;
  // The window takes room from its buddy and moves beside it; the form
  // file's bounds (already beside each other, as the designer left them)
  // are put back, as the library places its controls itself.
  const Bounds own{Left(), Top(), Width(), Height()};
  // Both sets of bounds must be copied before the message, which may change either window.
  const Bounds other{buddy->Left(), buddy->Top(), buddy->Width(), buddy->Height()};
  SendIfCreated(*this, styles::kUdmSetBuddy, reinterpret_cast<WPARAM>(buddy->Handle()), 0);
  buddy->SetBounds(other.left, other.top, other.width, other.height);
  SetBounds(own.left, own.top, own.width, own.height);
}

// --- TDateTimePicker --------------------------------------------------------

const TClassInfo& TDateTimePicker::StaticClassInfo() {
  static const TClassInfo info{
      "TDateTimePicker", &TWinControl::StaticClassInfo(),
      WithKept(standard::FontProps(
                   {EnumProperty<TDateTimePicker, TDateTimeKind>(
                        "Kind", {"dtkDate", "dtkTime"}, &TDateTimePicker::Kind,
                        &TDateTimePicker::SetKind,
                        [](const TDateTimePicker& p) { return p.Kind() != dtkDate; }),
                    EnumProperty<TDateTimePicker, TDTDateFormat>(
                        "DateFormat", {"dfShort", "dfLong"}, &TDateTimePicker::DateFormat,
                        &TDateTimePicker::SetDateFormat,
                        [](const TDateTimePicker& p) { return p.DateFormat() != dfShort; })}),
               {"Date", "Time", "Format", "MaxDate", "MinDate", "ShowCheckbox", "Checked",
                "DateMode", "ParseInput"}),
      ComponentFactory<TDateTimePicker>()};
  return info;
}

TDateTimePicker::TDateTimePicker(TComponent* owner) : TWinControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 186, 21);
}

// Kind and date format both enter through creation styles, so their setters share this. Without a
// window nothing is made; the next creation picks up the new fields.
void TDateTimePicker::Recreate() {
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

void TDateTimePicker::SetKind(TDateTimeKind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  Recreate();
}

void TDateTimePicker::SetDateFormat(TDTDateFormat format) {
  if (format == dateFormat_) return;
  dateFormat_ = format;
  Recreate();
}

// Time overrides the date format: with dtkTime and dfLong the style is kDtsTimeFormat alone. The
// stored date format is kept and applies again when Kind returns to dtkDate.
void TDateTimePicker::CreateParams(TCreateParams& params) const {
  DWORD format = dateFormat_ == dfLong ? styles::kDtsLongDateFormat : styles::kDtsShortDateFormat;
  if (kind_ == dtkTime) format = styles::kDtsTimeFormat;
  SystemClass(params, "SysDateTimePick32", WS_TABSTOP | format, 0);
}

}  // namespace ampliform::vcl
