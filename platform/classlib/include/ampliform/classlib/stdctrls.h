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
class TLabel : public TWinControl {
 public:
  explicit TLabel(TComponent* owner);
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

 protected:
  void CreateParams(TCreateParams& params) const override;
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
