// Loads the common controls and the rich edits for the real backend.
#include "win32/control_libraries.h"

#include <ampliform/os/control_types.h>

namespace ampliform::os::win32 {
namespace {

// Every class the system makes: list and tree views, tabs, status bars,
// toolbars, track bars, up-downs, progress bars, date pickers and links.
constexpr DWORD kClasses = ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_LINK_CLASS | ICC_TAB_CLASSES |
                           ICC_BAR_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS |
                           ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES;

using InitCommonControlsExFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

}  // namespace

// comctl32 is bound at run time, as dwmapi is, so that nothing links it.
ControlLibraries::ControlLibraries()
    : comctl32_(L"comctl32.dll"), msftedit_(L"Msftedit.dll"), riched20_(L"Riched20.dll") {
  const auto init = comctl32_.Find<InitCommonControlsExFn>("InitCommonControlsEx");
  if (init == nullptr) return;
  INITCOMMONCONTROLSEX icc{};
  icc.dwSize = sizeof(icc);
  icc.dwICC = kClasses;
  commonControlsRegistered_ = init(&icc) != FALSE;
}

}  // namespace ampliform::os::win32
