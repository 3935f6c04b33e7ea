// What the benchmark forms share: the design client size and the grid on
// which their controls are placed.
#pragma once

#include <string>

#include <ampliform/classlib/classes.h>

namespace ampliform::bench {

inline constexpr int kDesignWidth = 640;
inline constexpr int kDesignHeight = 480;

// Makes a control of class T owned by owner, parented to parent, at grid
// position slot (20 columns, 40 rows, then the grid repeats).
template <class T>
T& Place(vcl::TComponent& owner, vcl::TWinControl& parent, const std::string& name, int slot) {
  auto& c = vcl::Make<T>(owner);
  c.SetName(name);
  c.SetParent(&parent);
  c.SetBounds(8 + (slot % 20) * 30, 8 + (slot / 20 % 40) * 11, 28, 10);
  return c;
}

}  // namespace ampliform::bench
