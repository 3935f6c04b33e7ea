// What the benchmark forms share: the design client size and the grid on
// which their controls are placed.
#pragma once

#include <string>

#include <ampliform/classlib/classes.h>

namespace ampliform::bench {

inline constexpr int kDesignWidth = 640;
inline constexpr int kDesignHeight = 480;
// The forms' font, in points.
inline constexpr int kFormFontSize = 9;

// A window's bounds in its parent's client.
struct SlotBounds {
  int left, top, width, height;
};

// Grid position slot: 20 columns, 40 rows, then the grid repeats.
constexpr SlotBounds GridSlot(int slot) {
  return {8 + (slot % 20) * 30, 8 + (slot / 20 % 40) * 11, 28, 10};
}

// The frame of the real-window forms, at grid position 0 and larger than a
// slot, and its buttons in a row.
inline constexpr int kFrameWidth = 60, kFrameHeight = 40;
inline constexpr int kFrameChildren = 3;
constexpr SlotBounds FrameChildSlot(int k) {
  return {2 + k * 18, 2, 16, 10};
}

// Makes a control of class T owned by owner, parented to parent, at grid
// position slot.
template <class T>
T& Place(vcl::TComponent& owner, vcl::TWinControl& parent, const std::string& name, int slot) {
  auto& c = vcl::Make<T>(owner);
  c.SetName(name);
  c.SetParent(&parent);
  const SlotBounds b = GridSlot(slot);
  c.SetBounds(b.left, b.top, b.width, b.height);
  return c;
}

}  // namespace ampliform::bench
