// What a control says about its own place in its parent: its alignment, the
// edges it is anchored to, the bounds of its size and the margins kept
// around it when it aligns with margins. Plain values; the rules that apply
// them to a parent's controls live with the controls.
#pragma once

#include <functional>

#include <ampliform/classlib/component.h>
#include <ampliform/classlib/rtti.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// Where a control sits in its parent's client area: alNone keeps its
// bounds; alTop, alBottom, alLeft and alRight stick it to that edge across
// the remaining width or height; alClient fills what is left. alCustom is
// left to the application.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// The edges a control keeps its distance to when its parent is resized, as a
// bit mask (bit i = the i-th kind); [akLeft, akTop] by default.
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = unsigned;
inline constexpr TAnchors AnchorBit(TAnchorKind kind) {
  return 1U << static_cast<unsigned>(kind);
}
inline constexpr TAnchors kDefaultAnchors = AnchorBit(akLeft) | AnchorBit(akTop);

// The smallest and largest width and height a control may be given; 0 means
// no bound on that side.
class TSizeConstraints : public TObject {
 public:
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] int MinWidth() const { return minWidth_; }
  [[nodiscard]] int MinHeight() const { return minHeight_; }
  [[nodiscard]] int MaxWidth() const { return maxWidth_; }
  [[nodiscard]] int MaxHeight() const { return maxHeight_; }
  // A negative value is taken as 0 (no bound).
  void SetMinWidth(int value);
  void SetMinHeight(int value);
  void SetMaxWidth(int value);
  void SetMaxHeight(int value);
  // True when any bound is set.
  [[nodiscard]] bool Any() const {
    return minWidth_ != 0 || minHeight_ != 0 || maxWidth_ != 0 || maxHeight_ != 0;
  }

  // Fired after every change.
  std::function<void()> OnChange;

 private:
  void Set(int& field, int value);

  int minWidth_ = 0;
  int minHeight_ = 0;
  int maxWidth_ = 0;
  int maxHeight_ = 0;
};

// The space kept around a control that aligns with margins: 3 pixels on each
// side unless set.
class TMargins : public TObject {
 public:
  static constexpr int kDefault = 3;

  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] int Left() const { return left_; }
  [[nodiscard]] int Top() const { return top_; }
  [[nodiscard]] int Right() const { return right_; }
  [[nodiscard]] int Bottom() const { return bottom_; }
  void SetLeft(int value);
  void SetTop(int value);
  void SetRight(int value);
  void SetBottom(int value);
  [[nodiscard]] bool IsDefault() const {
    return left_ == kDefault && top_ == kDefault && right_ == kDefault && bottom_ == kDefault;
  }

  // Fired after every change.
  std::function<void()> OnChange;

 private:
  void Set(int& field, int value);

  int left_ = kDefault;
  int top_ = kDefault;
  int right_ = kDefault;
  int bottom_ = kDefault;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
