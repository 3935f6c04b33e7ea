// The window styles of a form's border style and form style.
#include <ampliform/classlib/forms.h>

namespace ampliform::vcl {

FormWindowStyles FormStyles(TFormBorderStyle border, TFormStyle formStyle) {
  constexpr DWORD kSingle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  FormWindowStyles s{WS_OVERLAPPEDWINDOW, 0};
  switch (border) {
    case bsNone:
      s = {WS_POPUP, 0};
      break;
    case bsSingle:
      s = {kSingle, 0};
      break;
    case bsSizeable:
      s = {WS_OVERLAPPEDWINDOW, 0};
      break;
    case bsDialog:
      s = {WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME};
      break;
    case bsToolWindow:
      s = {kSingle, WS_EX_TOOLWINDOW};
      break;
    case bsSizeToolWin:
      s = {WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW};
      break;
  }
  // No real MDI: an MDI child is a top-level window marked as one.
  if (formStyle == fsStayOnTop) s.exStyle |= WS_EX_TOPMOST;
  if (formStyle == fsMDIChild) s.exStyle |= WS_EX_MDICHILD;
  return s;
}

}  // namespace ampliform::vcl
