// The common controls: page controls with their tab sheets, status bars,
// tool bars with their buttons, list views, tree views, progress bars,
// track bars, up-down buttons and date-time pickers. Each is a thin class
// over its common-control window ("SysTabControl32", "msctls_statusbar32",
// ...); a tool button and a tab sheet's page are the library's own.
#pragma once

#include <string>
#include <vector>

#include <ampliform/classlib/collections.h>
#include <ampliform/classlib/controls.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

class TPageControl;

// One page of a page control: a container whose Caption is its tab's text.
// Only the active page's window is shown. Its bounds are its page control's
// display area, not stored.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* owner);
  // Leaves its page control.
  ~TTabSheet() override;
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // The page control it is a page of (its parent), or nullptr.
  [[nodiscard]] TPageControl* PageControl() const { return pageControl_; }
  // Its position among the pages, -1 outside a page control.
  [[nodiscard]] int PageIndex() const;

  void SetText(const std::string& text) override;
  using TWinControl::SetText;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void ParentChanged() override;
  void VisibleChanged() override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
};

// A "SysTabControl32" holding pages (TTabSheet children), one tab each. The
// active page fills the display area (TCM_ADJUSTRECT of the client area) and
// is the one shown; ActivePage names it in form files. Default size 289 x
// 193.
class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* owner);
  // Lets its pages go first: they are destroyed after it.
  ~TPageControl() override;
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] int PageCount() const;
  // Throws std::out_of_range outside [0, PageCount()).
  [[nodiscard]] TTabSheet& Pages(int index) const;
  // The page shown (the first page until another is chosen), or nullptr.
  [[nodiscard]] TTabSheet* ActivePage() const;
  // Shows page and hides the others; a page of another control is refused
  // with EInvalidOperation, nullptr hides them all.
  void SetActivePage(TTabSheet* page);
  // The active page's name; setting it while loading is resolved in Loaded,
  // else at once (an unknown name: EInvalidOperation).
  [[nodiscard]] std::string ActivePageName() const;
  void SetActivePageName(const std::string& name);
  [[nodiscard]] int ActivePageIndex() const;

  // Where the pages go: the display area inside the tabs, in client
  // coordinates (the client area while there is no window).
  [[nodiscard]] RECT DisplayRect();

  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;

 private:
  friend class TTabSheet;
  void PageAdded(TTabSheet& page);
  void PageRemoved(TTabSheet& page);
  void PageTextChanged();
  // The tabs, the current tab, each page's bounds and which is shown.
  void Refresh();
  void SendTabs();
  void PlacePages();
  void ShowActive();

  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
  std::string pendingActive_;
};

// One part of a status bar.
class TStatusPanel : public TCollectionItem {
 public:
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  [[nodiscard]] int Width() const { return width_; }
  void SetWidth(int width);

 private:
  std::string text_;
  int width_ = 50;
};

// The right edges of status bar parts of those widths, as SB_SETPARTS takes
// them: each the sum of the widths up to it, the last -1 (to the bar's end).
std::vector<int> StatusPanelEdges(const std::vector<int>& widths);

// A "msctls_statusbar32" aligned to the bottom by default, its parts from
// Panels (or one part of SimpleText when SimplePanel). Default height 19.
class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TTypedCollection<TStatusPanel>& Panels() { return panels_; }
  [[nodiscard]] const TTypedCollection<TStatusPanel>& Panels() const { return panels_; }
  [[nodiscard]] bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool on);
  [[nodiscard]] const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& text);
  [[nodiscard]] bool SizeGrip() const { return sizeGrip_; }
  // Remakes the window when there is one.
  void SetSizeGrip(bool on);

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;

 private:
  void SendPanels();

  TTypedCollection<TStatusPanel> panels_;
  std::string simpleText_;
  bool simplePanel_ = false;
  bool sizeGrip_ = true;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider, tbsTextButton };

// A button of a tool bar, without a window of its own: the tool bar places
// it. A separator or divider is 8 pixels wide.
class TToolButton : public TGraphicControl {
 public:
  static constexpr int kSeparatorWidth = 8;

  explicit TToolButton(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle style);
  [[nodiscard]] int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index) { imageIndex_ = index; }

 protected:
  void ParentChanged() override;

 private:
  TToolButtonStyle style_ = tbsButton;
  int imageIndex_ = -1;
};

// A "ToolbarWindow32" aligned to the top by default, placing its tool
// buttons in a row from the left, each ButtonWidth x ButtonHeight (a
// separator its own width). Default size 150 x 29.
class TToolBar : public TWinControl {
 public:
  explicit TToolBar(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int width);
  [[nodiscard]] int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int height);
  [[nodiscard]] bool Flat() const { return flat_; }
  void SetFlat(bool on);
  [[nodiscard]] bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool on) { showCaptions_ = on; }
  // Places the buttons again (a button's style or the sizes changed).
  void ArrangeButtons();

  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) const override;

 private:
  int buttonWidth_ = 23;
  int buttonHeight_ = 22;
  bool flat_ = true;
  bool showCaptions_ = false;
};

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

// One column of a list view in report style.
class TListColumn : public TCollectionItem {
 public:
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  [[nodiscard]] const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  [[nodiscard]] int Width() const { return width_; }
  void SetWidth(int width);

 private:
  std::string caption_;
  int width_ = 50;
};

// A "SysListView32" of the style ViewStyle gives (LVS_ICON, LVS_SMALLICON,
// LVS_LIST, LVS_REPORT), with its Columns; the items a form file gives are
// kept in it. Default size 250 x 150.
class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TViewStyle ViewStyle() const { return viewStyle_; }
  // Changes the window's style when there is one.
  void SetViewStyle(TViewStyle style);
  [[nodiscard]] TTypedCollection<TListColumn>& Columns() { return columns_; }
  [[nodiscard]] const TTypedCollection<TListColumn>& Columns() const { return columns_; }

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;

 private:
  void SendColumns();

  TTypedCollection<TListColumn> columns_;
  TViewStyle viewStyle_ = vsIcon;
  int columnsSent_ = 0;
};

// A "SysTreeView32" with buttons, lines and lines at the root; the items a
// form file gives are kept in it. Default size 121 x 97.
class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

 protected:
  void CreateParams(TCreateParams& params) const override;
};

enum TOrientation { orHorizontal, orVertical };

// Min, Max and Position, kept and handed to the window.
class TRangeControl : public TWinControl {
 public:
  TRangeControl(TComponent* owner, int max) : TWinControl(owner), max_(max) {}
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] int Min() const { return min_; }
  void SetMin(int min);
  [[nodiscard]] int Max() const { return max_; }
  void SetMax(int max);
  // Held within [Min, Max] once loaded.
  [[nodiscard]] int Position() const { return position_; }
  void SetPosition(int position);

  void Loaded() override;

 protected:
  // Sends the range and position to the window.
  virtual void SendRange() = 0;
  void HandleCreated() override { SendRange(); }

 private:
  int min_ = 0;
  int max_;
  int position_ = 0;
};

// A "msctls_progress32" (PBS_VERTICAL when vertical). Default size 150 x 17,
// range 0 to 100.
class TProgressBar : public TRangeControl {
 public:
  explicit TProgressBar(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  [[nodiscard]] TOrientation Orientation() const { return orientation_; }
  void SetOrientation(TOrientation orientation);

 protected:
  void CreateParams(TCreateParams& params) const override;
  void SendRange() override;

 private:
  TOrientation orientation_ = orHorizontal;
};

// A "msctls_trackbar32" with ticks (TBS_VERT when vertical). Default size
// 150 x 45, range 0 to 10.
class TTrackBar : public TRangeControl {
 public:
  explicit TTrackBar(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  [[nodiscard]] TOrientation Orientation() const { return orientation_; }
  void SetOrientation(TOrientation orientation);

 protected:
  void CreateParams(TCreateParams& params) const override;
  void SendRange() override;

 private:
  TOrientation orientation_ = orHorizontal;
};

// A "msctls_updown32" (UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS)
// whose buddy is the control Associate names. Default size 17 x 21, range 0
// to 100.
class TUpDown : public TRangeControl {
 public:
  explicit TUpDown(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // The associated control's name (empty: none). Resolved among the owner's
  // components once loaded, else at once.
  [[nodiscard]] const std::string& AssociateName() const { return associateName_; }
  void SetAssociateName(const std::string& name);
  [[nodiscard]] TWinControl* Associate() const;
  [[nodiscard]] TOrientation Orientation() const { return orientation_; }
  void SetOrientation(TOrientation orientation);

  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void SendRange() override;
  void HandleCreated() override;

 private:
  void SendBuddy();

  std::string associateName_;
  TOrientation orientation_ = orVertical;
};

enum TDateTimeKind { dtkDate, dtkTime };
enum TDTDateFormat { dfShort, dfLong };

// A "SysDateTimePick32" showing a date (short or long format) or a time;
// the Date and Time a form file gives are kept. Default size 186 x 21.
class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TDateTimeKind Kind() const { return kind_; }
  void SetKind(TDateTimeKind kind);
  [[nodiscard]] TDTDateFormat DateFormat() const { return dateFormat_; }
  void SetDateFormat(TDTDateFormat format);

 protected:
  void CreateParams(TCreateParams& params) const override;

 private:
  void Recreate();

  TDateTimeKind kind_ = dtkDate;
  TDTDateFormat dateFormat_ = dfShort;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
