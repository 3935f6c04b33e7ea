// The extra controls: splitters, images, bevels and scroll boxes, and the
// string grid. The splitter, image and bevel have no window of their own;
// the scroll box and the grid are windows of the library's own classes.
#pragma once

#include <ampliform/classlib/controls.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// A bar the user drags to resize the control beside it: aligned to the left
// by default, 3 pixels wide (default size 3 x 100).
class TSplitter : public TGraphicControl {
 public:
  explicit TSplitter(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // The least size the resized control keeps (30 by default).
  [[nodiscard]] int MinSize() const { return minSize_; }
  void SetMinSize(int size) { minSize_ = size < 0 ? 0 : size; }

 private:
  int minSize_ = 30;
};

// A picture: its data (Picture.Data) is kept in the form file, not drawn;
// Stretch, Center and Proportional are kept. Default size 105 x 105.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] bool Stretch() const { return stretch_; }
  void SetStretch(bool on) { stretch_ = on; }
  [[nodiscard]] bool Center() const { return center_; }
  void SetCenter(bool on) { center_ = on; }
  [[nodiscard]] bool Proportional() const { return proportional_; }
  void SetProportional(bool on) { proportional_ = on; }

 private:
  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// A drawn frame or line. Default size 50 x 50.
class TBevel : public TGraphicControl {
 public:
  explicit TBevel(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape) { shape_ = shape; }
  [[nodiscard]] TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style) { style_ = style; }

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

// Which scroll bars a client area of that size needs for content reaching
// contentRight and contentBottom, when a vertical bar takes barWidth of the
// width and a horizontal one barHeight of the height.
struct TScrollBarsNeeded {
  bool horizontal;
  bool vertical;
  friend bool operator==(const TScrollBarsNeeded&, const TScrollBarsNeeded&) = default;
};
TScrollBarsNeeded ScrollBarsNeeded(int clientWidth, int clientHeight, int contentRight,
                                   int contentBottom, int barWidth, int barHeight);

// A container that scrolls: a window of the library's "AmpliformScrollBox"
// class with a client edge, showing WS_HSCROLL and WS_VSCROLL when its
// controls reach beyond it. Default size 185 x 41.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // The bars the controls need now.
  [[nodiscard]] TScrollBarsNeeded BarsNeeded() const;
  // Shows or hides the window's bars as the controls need them (after the
  // controls moved).
  void UpdateScrollBars();

  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;
};

enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking
};
using TGridOptions = unsigned;  // bit i = TGridOption i
inline constexpr TGridOptions kDefaultGridOptions = 0x1F;

enum TGridScrollStyle { gssNone, gssHorizontal, gssVertical, gssBoth };

// A grid of text cells: a window of the library's "AmpliformGrid" class with
// a client edge and the scroll bars of ScrollBars. Default size 320 x 120,
// 5 x 5 cells of 64 x 24, one fixed column and row.
class TStringGrid : public TWinControl {
 public:
  explicit TStringGrid(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Counts are taken as at least 1, fixed counts as fewer than the counts
  // once loaded; sizes as at least 0.
  [[nodiscard]] int ColCount() const { return colCount_; }
  void SetColCount(int count);
  [[nodiscard]] int RowCount() const { return rowCount_; }
  void SetRowCount(int count);
  [[nodiscard]] int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int count);
  [[nodiscard]] int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int count);
  [[nodiscard]] int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int width);
  [[nodiscard]] int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int height);
  [[nodiscard]] TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options) { options_ = options; }
  [[nodiscard]] TGridScrollStyle ScrollBars() const { return scrollBars_; }
  // Remakes the window when there is one.
  void SetScrollBars(TGridScrollStyle bars);

  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) const override;

 private:
  void HoldFixed();

  int colCount_ = 5;
  int rowCount_ = 5;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  TGridOptions options_ = kDefaultGridOptions;
  TGridScrollStyle scrollBars_ = gssBoth;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
