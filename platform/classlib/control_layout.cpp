// The layout values of a control: size constraints and margins.
#include <ampliform/classlib/control_layout.h>

#include <algorithm>

namespace ampliform::vcl {

// Holds the size limits and margins of a control and reports each real change to whoever set
// OnChange, which for a TControl is the control itself. The public setters pass their own field to
// a shared Set, which stores the value and then calls OnChange, so the handler already reads the
// new value. Setting the value a field already has reports nothing.
const TClassInfo& TSizeConstraints::StaticClassInfo() {
  static const TClassInfo info{
      "TSizeConstraints",
      &TObject::StaticClassInfo(),
      {IntegerProperty<TSizeConstraints>(
           "MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight,
           [](const TSizeConstraints& c) { return c.MaxHeight() != 0; }),
       IntegerProperty<TSizeConstraints>(
           "MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth,
           [](const TSizeConstraints& c) { return c.MaxWidth() != 0; }),
       IntegerProperty<TSizeConstraints>(
           "MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight,
           [](const TSizeConstraints& c) { return c.MinHeight() != 0; }),
       IntegerProperty<TSizeConstraints>(
           "MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth,
           [](const TSizeConstraints& c) { return c.MinWidth() != 0; })},
      {}};
  return info;
}

// Negative input becomes 0 before the comparison, so setting -5 on a field that holds 0 counts as
// no change and calls no handler. The minimum is not compared with the maximum here: MinWidth 200
// and MaxWidth 100 are both stored as given.
void TSizeConstraints::Set(int& field, int value) {
  value = std::max(0, value);
  if (field == value) return;
  field = value;
  if (OnChange) OnChange();
}

void TSizeConstraints::SetMinWidth(int value) {
  Set(minWidth_, value);
}
void TSizeConstraints::SetMinHeight(int value) {
  Set(minHeight_, value);
}
void TSizeConstraints::SetMaxWidth(int value) {
  Set(maxWidth_, value);
}
void TSizeConstraints::SetMaxHeight(int value) {
  Set(maxHeight_, value);
}

// Each side has its own test against kDefault, so a form that changes just the left margin needs
// to record that one side.
const TClassInfo& TMargins::StaticClassInfo() {
  static const TClassInfo info{
      "TMargins",
      &TObject::StaticClassInfo(),
      {IntegerProperty<TMargins>("Left", &TMargins::Left, &TMargins::SetLeft,
                                 [](const TMargins& m) { return m.Left() != kDefault; }),
       IntegerProperty<TMargins>("Top", &TMargins::Top, &TMargins::SetTop,
                                 [](const TMargins& m) { return m.Top() != kDefault; }),
       IntegerProperty<TMargins>("Right", &TMargins::Right, &TMargins::SetRight,
                                 [](const TMargins& m) { return m.Right() != kDefault; }),
       IntegerProperty<TMargins>("Bottom", &TMargins::Bottom, &TMargins::SetBottom,
                                 [](const TMargins& m) { return m.Bottom() != kDefault; })},
      {}};
  return info;
}

// Unlike the constraints, margins take negative values as they are. The early return spares the
// owner a new layout when nothing changed.
void TMargins::Set(int& field, int value) {
  if (field == value) return;
  field = value;
  if (OnChange) OnChange();
}

void TMargins::SetLeft(int value) {
  Set(left_, value);
}
void TMargins::SetTop(int value) {
  Set(top_, value);
}
void TMargins::SetRight(int value) {
  Set(right_, value);
}
void TMargins::SetBottom(int value) {
  Set(bottom_, value);
}

}  // namespace ampliform::vcl
