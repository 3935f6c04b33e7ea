// The standard list and text controls: combo boxes, list boxes, memos and
// masked edits, each a thin class over its system window ("COMBOBOX",
// "LISTBOX", "EDIT") that hands its items or lines to the window.
#pragma once

#include <string>

#include <ampliform/classlib/collections.h>
#include <ampliform/classlib/stdctrls.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// A "COMBOBOX" with a vertical scroll bar for its list: CBS_DROPDOWN,
// CBS_SIMPLE or CBS_DROPDOWNLIST by Style. Items (Items.Strings) are the
// list; ItemIndex the selection (-1: none). Default size 145 x 21.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TComboBoxStyle Style() const { return style_; }
  // Remakes the window when there is one.
  void SetStyle(TComboBoxStyle style);
  [[nodiscard]] TStrings& Items() { return items_; }
  [[nodiscard]] const TStrings& Items() const { return items_; }
  [[nodiscard]] int ItemIndex() const { return itemIndex_; }
  // -1 or an index of Items (any while loading, checked once loaded);
  // another is taken as -1.
  void SetItemIndex(int index);

  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;

 private:
  void SendItems();

  TStrings items_;
  TComboBoxStyle style_ = csDropDown;
  int itemIndex_ = -1;
};

// A "LISTBOX" with LBS_NOTIFY and a vertical scroll bar, and
// LBS_NOINTEGRALHEIGHT unless IntegralHeight (as the window then keeps the
// height it is given). Default size 121 x 97.
class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TStrings& Items() { return items_; }
  [[nodiscard]] const TStrings& Items() const { return items_; }
  [[nodiscard]] int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  [[nodiscard]] bool IntegralHeight() const { return integralHeight_; }
  // Remakes the window when there is one.
  void SetIntegralHeight(bool on);

  void Loaded() override;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void HandleCreated() override;

 private:
  void SendItems();

  TStrings items_;
  int itemIndex_ = -1;
  bool integralHeight_ = false;
};

// The ssAuto kinds (Lazarus form files) show a bar only when needed; the
// window gets the bar's style all the same.
enum TScrollStyle {
  ssNone,
  ssHorizontal,
  ssVertical,
  ssBoth,
  ssAutoHorizontal,
  ssAutoVertical,
  ssAutoBoth
};

// The window style bits of a scroll bar setting.
DWORD ScrollBarStyle(TScrollStyle bars);

// A multi-line "EDIT" (ES_MULTILINE | ES_AUTOVSCROLL, ES_AUTOHSCROLL unless
// WordWrap, the scroll bars of ScrollBars, ES_READONLY when ReadOnly) whose
// text is Lines joined by CR LF. Default size 185 x 89.
class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] TStrings& Lines() { return lines_; }
  [[nodiscard]] const TStrings& Lines() const { return lines_; }
  [[nodiscard]] TScrollStyle ScrollBars() const { return scrollBars_; }
  // ScrollBars and WordWrap remake the window when there is one.
  void SetScrollBars(TScrollStyle bars);
  [[nodiscard]] bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  [[nodiscard]] bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);

 protected:
  void CreateParams(TCreateParams& params) const override;

 private:
  void Recreate();

  TStrings lines_;
  TScrollStyle scrollBars_ = ssNone;
  bool wordWrap_ = true;
  bool readOnly_ = false;
};

// An edit with an input mask: the mask (EditMask) is kept, the window is
// TEdit's.
class TMaskEdit : public TEdit {
 public:
  explicit TMaskEdit(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] const std::string& EditMask() const { return editMask_; }
  void SetEditMask(const std::string& mask) { editMask_ = mask; }

 private:
  std::string editMask_;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
