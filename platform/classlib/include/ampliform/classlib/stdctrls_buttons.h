// The standard buttons and boxes: check boxes, radio buttons, group boxes,
// radio groups, bitmap buttons, speed buttons and static text. Each is a
// thin class over its system window ("BUTTON", "STATIC"), except the speed
// button, which has no window of its own.
#pragma once

#include <vector>

#include <ampliform/classlib/collections.h>
#include <ampliform/classlib/stdctrls.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A "BUTTON" of style BS_AUTOCHECKBOX (BS_AUTO3STATE when AllowGrayed).
// Default size 97 x 17.
class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool on) { SetState(on ? cbChecked : cbUnchecked); }
  [[nodiscard]] TCheckBoxState State() const { return state_; }
  // cbGrayed needs AllowGrayed: refused with EInvalidOperation otherwise.
  void SetState(TCheckBoxState state);
  [[nodiscard]] bool AllowGrayed() const { return allowGrayed_; }
  // Switching it off takes a grayed box to unchecked.
  void SetAllowGrayed(bool on);

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
};

// A "BUTTON" of style BS_AUTORADIOBUTTON. Default size 113 x 17.
class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] bool Checked() const { return checked_; }
  // Checking one unchecks the radio buttons beside it (same parent).
  void SetChecked(bool on);

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;

 private:
  bool checked_ = false;
};

// A container drawn as a captioned frame: a "BUTTON" of style BS_GROUPBOX.
// Default size 185 x 105.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

 protected:
  void CreateParams(TCreateParams& params) const override;
};

// Where a radio group's button of that index goes, for count buttons in
// columns columns (at least 1), in a group of that size whose caption takes
// captionHeight pixels: the buttons fill each column top down, the columns
// share the width less 10 pixels from 8 pixels in.
struct TRadioButtonPlace {
  int left;
  int top;
  int width;
  int height;
};
TRadioButtonPlace RadioGroupButtonPlace(int index, int count, int columns, int width, int height,
                                        int captionHeight);

// A group box holding one radio button per item (Items.Strings), arranged in
// Columns; ItemIndex is the checked one (-1: none). The buttons are the
// group's own components (ComponentCount), not written to form files.
class TRadioGroup : public TGroupBox {
 public:
  explicit TRadioGroup(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TStrings& Items() { return items_; }
  [[nodiscard]] const TStrings& Items() const { return items_; }
  [[nodiscard]] int Columns() const { return columns_; }
  // Taken as 1 below 1 and as 16 above it.
  void SetColumns(int columns);
  [[nodiscard]] int ItemIndex() const { return itemIndex_; }
  // -1 or an index of Items; another is taken as -1.
  void SetItemIndex(int index);
  [[nodiscard]] int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  // Throws std::out_of_range outside [0, ButtonCount()).
  [[nodiscard]] TRadioButton& Buttons(int index) const;

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void FontChanged() override;

 private:
  void RebuildButtons();
  void ArrangeButtons();

  TStrings items_;
  std::vector<TRadioButton*> buttons_;
  int columns_ = 1;
  int itemIndex_ = -1;
};

enum TBitBtnKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};

// A push button with a picture: a "BUTTON" like TButton; Kind is kept, and
// the picture (Glyph) is kept in the form file, not drawn.
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind kind) { kind_ = kind; }

 private:
  TBitBtnKind kind_ = bkCustom;
};

// A button without a window of its own (tool bars, flat rows of buttons).
// Default size 23 x 22.
class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] bool Flat() const { return flat_; }
  void SetFlat(bool on) { flat_ = on; }
  [[nodiscard]] int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index) { groupIndex_ = index; }
  [[nodiscard]] bool Down() const { return down_; }
  void SetDown(bool on) { down_ = on; }

 private:
  bool flat_ = false;
  bool down_ = false;
  int groupIndex_ = 0;
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

// A "STATIC" with SS_NOTIFY (it tells its parent of clicks); a single border
// is WS_BORDER, a sunken one SS_SUNKEN. Default size 65 x 17.
class TStaticText : public TWinControl {
 public:
  explicit TStaticText(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TStaticBorderStyle BorderStyle() const { return borderStyle_; }
  // Remakes the window when there is one.
  void SetBorderStyle(TStaticBorderStyle style);

 protected:
  void CreateParams(TCreateParams& params) const override;

 private:
  TStaticBorderStyle borderStyle_ = sbsNone;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
