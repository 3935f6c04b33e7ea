// What the standard control classes share: how a control over a system
// window class fills its create parameters, the properties text-showing
// controls publish, and the message a control hands its window once there is
// one.
#pragma once

#include <string>
#include <vector>

#include <ampliform/classlib/control_props.h>
#include <ampliform/classlib/controls.h>

namespace ampliform::vcl::standard {

inline constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

inline void SystemClass(TCreateParams& params, const char* className, DWORD extraStyle,
                        DWORD exStyle) {
  params.className = os::Utf8ToWide(className);
  params.style = kChildStyle | extraStyle;
  params.exStyle = exStyle;
  params.ownClass = false;
}

// Caption or Text, Font, ParentFont, then the class's own.
inline std::vector<TPropInfo> TextProps(const char* textName, std::vector<TPropInfo> own = {}) {
  std::vector<TPropInfo> props{control_props::Text(textName), control_props::Font(),
                               control_props::ParentFont()};
  for (TPropInfo& p : own) props.push_back(std::move(p));
  return props;
}

// Font and ParentFont, then the class's own.
inline std::vector<TPropInfo> FontProps(std::vector<TPropInfo> own = {}) {
  std::vector<TPropInfo> props{control_props::Font(), control_props::ParentFont()};
  for (TPropInfo& p : own) props.push_back(std::move(p));
  return props;
}

// Appends a kept property per name.
inline std::vector<TPropInfo> WithKept(std::vector<TPropInfo> props,
                                       std::initializer_list<const char*> kept) {
  for (const char* name : kept) props.push_back(KeptProperty(name));
  return props;
}

// Sends msg to the control's window when it has one; 0 otherwise.
inline LRESULT SendIfCreated(TWinControl& control, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!control.HandleAllocated()) return 0;
  return os::SendMessageW(control.Handle(), msg, wParam, lParam);
}

// The style bits that are on in a window's style now.
inline DWORD WindowStyle(TWinControl& control) {
  return control.HandleAllocated()
             ? static_cast<DWORD>(os::GetWindowLongPtrW(control.Handle(), GWL_STYLE))
             : 0;
}

}  // namespace ampliform::vcl::standard
