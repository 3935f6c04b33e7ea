// The standard controls: buttons, edits, labels, panels, shapes and the
// labelled edit. Each publishes its bounds and, except TShape, Font,
// ParentFont and its Caption or Text.
#pragma once

#include <ampliform/classlib/controls.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// A push button: a "BUTTON" child window. Default size 75 x 25.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

 protected:
  void CreateParams(TCreateParams& params) const override;
};

// A single-line edit: an "EDIT" child window with a client edge. Default
// size 121 x 21.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

 protected:
  void CreateParams(TCreateParams& params) const override;
};

// A text label: a "STATIC" child window. Default size 65 x 13.
//
// With AutoSize (the default) the label takes the size of its text, measured
// with its font on the screen's device context: the widest line by the
// lines' height (CR LF, LF or CR ending a line, a mnemonic's '&' not counted
// while ShowAccelChar is on); with WordWrap it keeps its width and takes the
// height of the lines its text breaks into at that width. It measures itself
// when its text, its font (its own, or the parent's it follows), AutoSize,
// WordWrap or ShowAccelChar changes, but not while it, an owner or a parent
// of it is loading (a form file keeps the bounds the designer stored) or
// updating (csUpdating: the component's load correction and resize passes
// scale bounds and fonts themselves). Bounds given in code stay until the
// next such change. An aligned label keeps the side its alignment gives it
// (alTop/alBottom: the width; alLeft/alRight: the height; alClient: both);
// one anchored right and not left keeps its right edge.
class TLabel : public TWinControl {
 public:
  explicit TLabel(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] bool AutoSize() const { return autoSize_; }
  // Switching it on measures the label at once.
  void SetAutoSize(bool on);
  // Off (the default): one line per line of text, window style
  // SS_LEFTNOWORDWRAP; on: words wrap at the label's width, SS_LEFT.
  [[nodiscard]] bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  // On (the default): '&' marks a mnemonic; off: SS_NOPREFIX, drawn as it is.
  [[nodiscard]] bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool on);

  void SetText(const std::string& text) override;
  using TWinControl::SetText;

  // Measures the label now when AutoSize is on (whatever the loading and
  // updating states), moving its window.
  void AdjustBounds();

 protected:
  void CreateParams(TCreateParams& params) const override;
  void FontChanged() override;

 private:
  // AdjustBounds when AutoSize is on and no owner is loading or updating.
  void AdjustIfFree();
  // Makes the window again when it exists, for a new style.
  void RecreateWindow();

  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool showAccelChar_ = true;
};

// A container: a child window of the library's panel class. Default size
// 185 x 41.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

 protected:
  void CreateParams(TCreateParams& params) const override;
};

// A drawn shape without a window of its own; publishes no Font. Default size
// 65 x 65.
class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

// The label of a TLabeledEdit, owned by the edit (named "SubLabel") and
// parented to the edit's parent, kept just above the edit.
class TBoundLabel : public TLabel {
 public:
  explicit TBoundLabel(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

// An edit with a label of its own: ComponentCount() == 1 (the label).
class TLabeledEdit : public TEdit {
 public:
  static constexpr int kLabelSpacing = 3;  // pixels between label and edit

  explicit TLabeledEdit(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  // Throws EInvalidOperation once the label has been taken away.
  [[nodiscard]] TBoundLabel& EditLabel();
  [[nodiscard]] const TBoundLabel& EditLabel() const;

  // Moves the label along with the edit.
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void ParentChanged() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void PlaceLabel();

  TBoundLabel* label_;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
