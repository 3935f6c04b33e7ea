// The extra controls and the string grid: their windows, defaults and
// published properties.
#include <ampliform/classlib/extctrls.h>

#include <algorithm>

#include "control_styles.h"
#include "standard_windows.h"

namespace ampliform::vcl {

using standard::WithKept;

// --- TSplitter --------------------------------------------------------------

const TClassInfo& TSplitter::StaticClassInfo() {
  // The 30 in the test must equal the initial MinSize of a new splitter; otherwise a form would
  // leave out a value that loading does not restore.
  static const TClassInfo info{
      "TSplitter", &TGraphicControl::StaticClassInfo(),
      WithKept({IntegerProperty<TSplitter>("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize,
                                           [](const TSplitter& s) { return s.MinSize() != 30; })},
               {"AutoSnap", "Beveled", "ResizeStyle"}),
      ComponentFactory<TSplitter>()};
  return info;
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  // Also moves the point of comparison for the Align property: a splitter at alLeft counts as
  // unchanged, while one at alNone differs from its default and is written.
  SetDefaultAlign(alLeft);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 3, 100);
}

// --- TImage -----------------------------------------------------------------

const TClassInfo& TImage::StaticClassInfo() {
  static const TClassInfo info{
      "TImage", &TGraphicControl::StaticClassInfo(),
      WithKept(
          {BooleanProperty<TImage>("Center", &TImage::Center, &TImage::SetCenter,
                                   [](const TImage& i) { return i.Center(); }),
           BooleanProperty<TImage>("Proportional", &TImage::Proportional, &TImage::SetProportional,
                                   [](const TImage& i) { return i.Proportional(); }),
           BooleanProperty<TImage>("Stretch", &TImage::Stretch, &TImage::SetStretch,
                                   [](const TImage& i) { return i.Stretch(); })},
          {"Picture", "AutoSize", "IncrementalDisplay", "Transparent"}),
      ComponentFactory<TImage>()};
  return info;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 105, 105);
}

// --- TBevel -----------------------------------------------------------------

const TClassInfo& TBevel::StaticClassInfo() {
  static const TClassInfo info{
      "TBevel",
      &TGraphicControl::StaticClassInfo(),
      {EnumProperty<TBevel, TBevelShape>("Shape",
                                         {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine",
                                          "bsLeftLine", "bsRightLine", "bsSpacer"},
                                         &TBevel::Shape, &TBevel::SetShape,
                                         [](const TBevel& b) { return b.Shape() != bsBox; }),
       EnumProperty<TBevel, TBevelStyle>("Style", {"bsLowered", "bsRaised"}, &TBevel::Style,
                                         &TBevel::SetStyle,
                                         [](const TBevel& b) { return b.Style() != bsLowered; })},
      ComponentFactory<TBevel>()};
  return info;
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 50, 50);
}

// --- TScrollBox -------------------------------------------------------------

TScrollBarsNeeded ScrollBarsNeeded(int clientWidth, int clientHeight, int contentRight,
                                   int contentBottom, int barWidth, int barHeight) {
  // One bar takes room from the other direction, which may then need its
  // bar too: two rounds settle it.
  bool horizontal = contentRight > clientWidth;
  // The first guess takes the full client area for both directions. Content that fits exactly
  // needs no bar, since the comparison is strict.
  bool vertical = contentBottom > clientHeight;
  // With a client area of 100 by 100, bars of 17 and content reaching 90 by 120, the first guess
  // is a vertical bar alone. That leaves 83 across, less than 90, so the horizontal bar is needed
  // too. The vertical test then uses the horizontal result of the same round.
  for (int round = 0; round < 2; ++round) {
    horizontal = contentRight > clientWidth - (vertical ? barWidth : 0);
    vertical = contentBottom > clientHeight - (horizontal ? barHeight : 0);
  }
  return {horizontal, vertical};
}

const TClassInfo& TScrollBox::StaticClassInfo() {
  static const TClassInfo info{
      "TScrollBox", &TWinControl::StaticClassInfo(),
      WithKept(standard::FontProps(), {"AutoScroll", "BorderStyle", "HorzScrollBar",
                                       "VertScrollBar", "BevelInner", "BevelOuter", "BevelKind"}),
      ComponentFactory<TScrollBox>()};
  return info;
}

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 185, 41);
}

// Measures how far the visible children reach from the origin. Both extents start at 0, so an
// empty box, or children wholly left of or above the origin, ask for no bar.
TScrollBarsNeeded TScrollBox::BarsNeeded() const {
  int right = 0;
  int bottom = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* c = Controls(i);
    // A hidden child must not keep a scroll bar on screen for room that nobody sees used.
    if (!c->Visible()) continue;
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  // The client area without bars: the size less the client edge.
  constexpr int kEdges = 4;
  // A box of the initial size, 185 by 41, offers 181 by 37. The lower bound of 0 covers boxes
  // smaller than their edges. The room is worked out from the outer size and not from the window's
  // client area, which would already be reduced by bars now showing.
  return ScrollBarsNeeded(std::max(0, Width() - kEdges), std::max(0, Height() - kEdges), right,
                          bottom, os::GetSystemMetrics(styles::kSmCxVScroll),
                          os::GetSystemMetrics(styles::kSmCyHScroll));
}

// Brings the window's scroll bar styles in line with BarsNeeded. It is called when the window is
// created, when the bounds change and when loading ends.
void TScrollBox::UpdateScrollBars() {
  // Must come before Handle(), which makes the window if there is none.
  if (!HandleAllocated()) return;
  const TScrollBarsNeeded bars = BarsNeeded();
  HWND hwnd = Handle();
  const auto style = static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
  // Both bars are cleared first and the needed ones put back, so a bar that is no longer needed
  // goes away while the other style bits stay.
  DWORD wanted = style & ~static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL);
  if (bars.horizontal) wanted |= WS_HSCROLL;
  if (bars.vertical) wanted |= WS_VSCROLL;
  // Skips the frame update when the bars are already right, which avoids needless redrawing on
  // each resize.
  if (wanted == style) return;
  os::SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
  // A changed GWL_STYLE does not alter the frame by itself; SWP_FRAMECHANGED makes the system work
  // it out again. The zeros for position and size are ignored because of SWP_NOMOVE and
  // SWP_NOSIZE.
  os::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TScrollBox::SetBounds(int left, int top, int width, int height) {
  // Comes first because BarsNeeded reads Width() and Height(), which must already be the new,
  // constrained size.
  TWinControl::SetBounds(left, top, width, height);
  UpdateScrollBars();
}

void TScrollBox::Loaded() {
  TWinControl::Loaded();
  // Measures again once the form has been read, when children and their bounds are in place.
  UpdateScrollBars();
}

void TScrollBox::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.className = os::Utf8ToWide("AmpliformScrollBox");
  params.style |= WS_CLIPCHILDREN;
  // This edge is what kEdges in BarsNeeded allows for, so the two must change together. No scroll
  // bar style is set here; HandleCreated adds the bars afterwards.
  params.exStyle |= WS_EX_CLIENTEDGE;
}

void TScrollBox::HandleCreated() {
  UpdateScrollBars();
}

// --- TStringGrid ------------------------------------------------------------

const TClassInfo& TStringGrid::StaticClassInfo() {
  // The numbers in the tests, such as 5 columns and a row height of 24, must match the initial
  // values of a new grid, since a value equal to them counts as not changed.
  static const TClassInfo info{
      "TStringGrid", &TWinControl::StaticClassInfo(),
      WithKept(standard::FontProps(
                   {IntegerProperty<TStringGrid>(
                        "ColCount", &TStringGrid::ColCount, &TStringGrid::SetColCount,
                        [](const TStringGrid& g) { return g.ColCount() != 5; }),
                    IntegerProperty<TStringGrid>(
                        "DefaultColWidth", &TStringGrid::DefaultColWidth,
                        &TStringGrid::SetDefaultColWidth,
                        [](const TStringGrid& g) { return g.DefaultColWidth() != 64; }),
                    IntegerProperty<TStringGrid>(
                        "DefaultRowHeight", &TStringGrid::DefaultRowHeight,
                        &TStringGrid::SetDefaultRowHeight,
                        [](const TStringGrid& g) { return g.DefaultRowHeight() != 24; }),
                    IntegerProperty<TStringGrid>(
                        "FixedCols", &TStringGrid::FixedCols, &TStringGrid::SetFixedCols,
                        [](const TStringGrid& g) { return g.FixedCols() != 1; }),
                    IntegerProperty<TStringGrid>(
                        "FixedRows", &TStringGrid::FixedRows, &TStringGrid::SetFixedRows,
                        [](const TStringGrid& g) { return g.FixedRows() != 1; }),
                    SetProperty<TStringGrid>(
                        "Options",
                        {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine",
                         "goRangeSelect", "goDrawFocusSelected", "goRowSizing", "goColSizing",
                         "goRowMoving", "goColMoving", "goEditing", "goTabs", "goRowSelect",
                         "goAlwaysShowEditor", "goThumbTracking"},
                        &TStringGrid::Options, &TStringGrid::SetOptions,
                        [](const TStringGrid& g) { return g.Options() != kDefaultGridOptions; }),
                    IntegerProperty<TStringGrid>(
                        "RowCount", &TStringGrid::RowCount, &TStringGrid::SetRowCount,
                        [](const TStringGrid& g) { return g.RowCount() != 5; }),
                    EnumProperty<TStringGrid, TGridScrollStyle>(
                        "ScrollBars", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"},
                        &TStringGrid::ScrollBars, &TStringGrid::SetScrollBars,
                        [](const TStringGrid& g) { return g.ScrollBars() != gssBoth; })}),
               {"ColWidths", "RowHeights", "GridLineWidth", "DefaultDrawing", "BorderStyle"}),
      ComponentFactory<TStringGrid>()};
  return info;
}

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 320, 120);
}

// Keeps at least one column and one row that are not fixed. The upper ends cannot fall below 0, as
// std::clamp requires, because the count setters allow no count under 1.
void TStringGrid::HoldFixed() {
  // While a form is read, the counts may arrive in any order. With the default 5 columns, a
  // FixedCols of 6 read before a ColCount of 10 would be cut to 4 for good.
  if ((ComponentState() & csLoading) != 0) return;
  fixedCols_ = std::clamp(fixedCols_, 0, colCount_ - 1);
  fixedRows_ = std::clamp(fixedRows_, 0, rowCount_ - 1);
}

// A smaller count can lower the fixed columns too: going from 5 columns with 3 fixed to 2 columns
// leaves 1 fixed. Raising the count again does not bring the old number back.
void TStringGrid::SetColCount(int count) {
  colCount_ = std::max(1, count);
  HoldFixed();
}

void TStringGrid::SetRowCount(int count) {
  rowCount_ = std::max(1, count);
  HoldFixed();
}

// Outside loading the result is held to the column count at once: 10 asked for in a grid of 5
// columns gives 4. During loading just the lower bound of 0 applies.
void TStringGrid::SetFixedCols(int count) {
  fixedCols_ = std::max(0, count);
  HoldFixed();
}

void TStringGrid::SetFixedRows(int count) {
  fixedRows_ = std::max(0, count);
  HoldFixed();
}

void TStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = std::max(0, width);
}

void TStringGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = std::max(0, height);
}

// CreateParams turns the setting into window styles, so an existing window is destroyed and made
// again. The new value has to be stored before that. Without a window, storing it is enough.
void TStringGrid::SetScrollBars(TGridScrollStyle bars) {
  if (bars == scrollBars_) return;
  scrollBars_ = bars;
  if (HandleAllocated()) {
    DestroyHandle();
    (void)Handle();
  }
}

void TStringGrid::Loaded() {
  TWinControl::Loaded();
  // Applies the limits put off during loading: a form with ColCount 1 and the default single fixed
  // column ends with none fixed. It follows the inherited Loaded because HoldFixed does nothing
  // while csLoading is set.
  HoldFixed();
}

void TStringGrid::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.className = os::Utf8ToWide("AmpliformGrid");
  params.style |= WS_TABSTOP;
  // The scroll styles are compared as whole values, so gssBoth is named in both tests and gssNone
  // matches neither.
  if (scrollBars_ == gssHorizontal || scrollBars_ == gssBoth) params.style |= WS_HSCROLL;
  if (scrollBars_ == gssVertical || scrollBars_ == gssBoth) params.style |= WS_VSCROLL;
  params.exStyle |= WS_EX_CLIENTEDGE;
}

}  // namespace ampliform::vcl
