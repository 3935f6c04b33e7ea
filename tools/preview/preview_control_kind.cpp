// The kinds of control, by window class and style or by library class.
#include "preview_control_kind.h"

#include <array>
#include <utility>

#include <ampliform/classlib/strings.h>

namespace ampliform::preview {
namespace {

// Style bits, with their values as the system documents them.
constexpr std::uint32_t kButtonTypeMask = 0xF;   // BS_TYPEMASK
constexpr std::uint32_t kPushLike = 0x1000;      // BS_PUSHLIKE
constexpr std::uint32_t kMultiLine = 0x4;        // ES_MULTILINE
constexpr std::uint32_t kStaticTypeMask = 0x1F;  // SS_TYPEMASK
constexpr std::uint32_t kNoPrefix = 0x80;        // SS_NOPREFIX

ControlKind ButtonKind(std::uint32_t style) {
  switch (style & kButtonTypeMask) {
    case 0x2:  // BS_CHECKBOX
    case 0x3:  // BS_AUTOCHECKBOX
    case 0x5:  // BS_3STATE
    case 0x6:  // BS_AUTO3STATE
      return (style & kPushLike) != 0 ? ControlKind::Button : ControlKind::CheckBox;
    case 0x4:  // BS_RADIOBUTTON
    case 0x9:  // BS_AUTORADIOBUTTON
      return (style & kPushLike) != 0 ? ControlKind::Button : ControlKind::RadioButton;
    case 0x7:  // BS_GROUPBOX
      return ControlKind::GroupBox;
    default:
      return ControlKind::Button;  // push buttons, and those drawn by their owner
  }
}

ControlKind StaticKind(std::uint32_t style) {
  switch (style & kStaticTypeMask) {
    case 0x3:  // SS_ICON
    case 0xE:  // SS_BITMAP
    case 0xF:  // SS_ENHMETAFILE
      return ControlKind::Icon;
    case 0x4:   // SS_BLACKRECT
    case 0x5:   // SS_GRAYRECT
    case 0x6:   // SS_WHITERECT
    case 0x7:   // SS_BLACKFRAME
    case 0x8:   // SS_GRAYFRAME
    case 0x9:   // SS_WHITEFRAME
    case 0x10:  // SS_ETCHEDHORZ
    case 0x11:  // SS_ETCHEDVERT
    case 0x12:  // SS_ETCHEDFRAME
      return ControlKind::Bevel;
    case 0xD:  // SS_OWNERDRAW
      return ControlKind::Other;
    default:
      return ControlKind::Label;
  }
}

// The classes known by name alone. Those without a drawing of their own are
// drawn as the kind they look like: a date and time picker is a field with
// a drop-down button, as a drop-down combo box; an up-down a pair of
// buttons; a tool bar a strip of the face colour; a link a line of text.
constexpr std::array<std::pair<std::string_view, ControlKind>, 12> kCommonClasses{{
    {"ListBox", ControlKind::ListBox},
    {"ComboBox", ControlKind::ComboBox},
    {"SysListView32", ControlKind::ListView},
    {"SysTreeView32", ControlKind::TreeView},
    {"SysTabControl32", ControlKind::TabControl},
    {"msctls_statusbar32", ControlKind::StatusBar},
    {"msctls_progress32", ControlKind::ProgressBar},
    {"msctls_trackbar32", ControlKind::TrackBar},
    {"SysDateTimePick32", ControlKind::ComboBox},
    {"msctls_updown32", ControlKind::Button},
    {"ToolbarWindow32", ControlKind::Panel},
    {"SysLink", ControlKind::Label},
}};

// The rich edit classes of every version, told apart from each other by
// what follows the prefix: an edit, multi-line or not by ES_MULTILINE.
constexpr std::string_view kRichEditPrefix = "RichEdit";

// A grid of rows and columns is drawn as a list in report view; a tool
// button (no window of its own) as a button.
constexpr std::array<std::pair<std::string_view, ControlKind>, 17> kLibraryClasses{{
    {"TPanel", ControlKind::Panel},
    {"TScrollBox", ControlKind::Panel},
    {"TFrame", ControlKind::Frame},
    {"TGroupBox", ControlKind::GroupBox},
    {"TRadioGroup", ControlKind::GroupBox},
    {"TTabSheet", ControlKind::TabSheet},
    {"TBevel", ControlKind::Bevel},
    {"TImage", ControlKind::Icon},
    {"TShape", ControlKind::Shape},
    {"TSplitter", ControlKind::Splitter},
    {"TSpeedButton", ControlKind::Button},
    {"TBitBtn", ControlKind::Button},
    {"TCheckBox", ControlKind::CheckBox},
    {"TRadioButton", ControlKind::RadioButton},
    {"TStringGrid", ControlKind::ListView},
    {"TDrawGrid", ControlKind::ListView},
    {"TToolButton", ControlKind::Button},
}};

}  // namespace

ControlKind KindOfWindow(std::string_view windowClass, std::uint32_t style) {
  if (vcl::SameText(windowClass, "Button")) return ButtonKind(style);
  const bool richEdit =
      windowClass.size() > kRichEditPrefix.size() &&
      vcl::SameText(windowClass.substr(0, kRichEditPrefix.size()), kRichEditPrefix);
  if (vcl::SameText(windowClass, "Edit") || richEdit)
    return (style & kMultiLine) != 0 ? ControlKind::Memo : ControlKind::Edit;
  if (vcl::SameText(windowClass, "Static")) return StaticKind(style);
  for (const auto& [name, kind] : kCommonClasses) {
    if (vcl::SameText(windowClass, name)) return kind;
  }
  return ControlKind::Other;
}

ControlKind KindOfLibraryClass(std::string_view className) {
  for (const auto& [name, kind] : kLibraryClasses) {
    if (vcl::SameText(className, name)) return kind;
  }
  return ControlKind::Other;
}

bool DrawsMnemonics(std::string_view windowClass, std::uint32_t style) {
  if (vcl::SameText(windowClass, "Button")) return true;
  return vcl::SameText(windowClass, "Static") && (style & kNoPrefix) == 0;
}

bool WrapsText(std::string_view windowClass, std::uint32_t style) {
  if (!vcl::SameText(windowClass, "Static")) return false;
  switch (style & kStaticTypeMask) {
    case 0x0:  // SS_LEFT
    case 0x1:  // SS_CENTER
    case 0x2:  // SS_RIGHT
      return true;
    default:
      return false;
  }
}

}  // namespace ampliform::preview
