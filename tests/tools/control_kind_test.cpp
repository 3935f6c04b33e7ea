// The kinds of control the pictures tell apart: by a window's class and
// style, and by the class of a library control without a window.
#include <gtest/gtest.h>

#include <cstdint>

#include "preview_control_kind.h"
#include "preview_report.h"

namespace ampliform::preview {
namespace {

TEST(ControlKindRule, WindowsByClassAndStyle) {
  struct Case {
    const char* windowClass;
    std::uint32_t style;
    ControlKind kind;
  };
  constexpr std::uint32_t kChild = 0x50000000;  // WS_CHILD | WS_VISIBLE
  const Case cases[] = {
      {"Button", kChild | 0x0, ControlKind::Button},
      {"BUTTON", 0x1, ControlKind::Button},              // default push button
      {"Button", 0x3, ControlKind::CheckBox},            // BS_AUTOCHECKBOX
      {"Button", 0x2, ControlKind::CheckBox},            // BS_CHECKBOX
      {"Button", 0x6, ControlKind::CheckBox},            // BS_AUTO3STATE
      {"Button", 0x9, ControlKind::RadioButton},         // BS_AUTORADIOBUTTON
      {"Button", 0x4 | 0x20, ControlKind::RadioButton},  // with BS_LEFTTEXT
      {"Button", 0x3 | 0x1000, ControlKind::Button},     // BS_PUSHLIKE
      {"Button", 0x7, ControlKind::GroupBox},
      {"Button", 0xB, ControlKind::Button},  // owner-drawn
      {"Edit", 0x80, ControlKind::Edit},
      {"edit", 0x4 | 0x1000, ControlKind::Memo},  // ES_MULTILINE
      {"Static", 0x0, ControlKind::Label},
      {"Static", 0xC | 0x80, ControlKind::Label},
      {"Static", 0x3, ControlKind::Icon},    // SS_ICON
      {"Static", 0xE, ControlKind::Icon},    // SS_BITMAP
      {"Static", 0x12, ControlKind::Bevel},  // SS_ETCHEDFRAME
      {"Static", 0x10, ControlKind::Bevel},  // SS_ETCHEDHORZ
      {"Static", 0x4, ControlKind::Bevel},   // SS_BLACKRECT
      {"Static", 0xD, ControlKind::Other},   // SS_OWNERDRAW
      {"ListBox", 0, ControlKind::ListBox},
      {"COMBOBOX", 0x3, ControlKind::ComboBox},
      {"SysListView32", 0x1, ControlKind::ListView},
      {"SysTreeView32", 0, ControlKind::TreeView},
      {"SysTabControl32", 0, ControlKind::TabControl},
      {"msctls_statusbar32", 0, ControlKind::StatusBar},
      {"msctls_progress32", 0, ControlKind::ProgressBar},
      {"msctls_trackbar32", 0, ControlKind::TrackBar},
      // Classes drawn as the kind they look like.
      {"SysDateTimePick32", 0, ControlKind::ComboBox},
      {"msctls_updown32", 0x20, ControlKind::Button},
      {"ToolbarWindow32", 0x800, ControlKind::Panel},
      {"SysLink", 0, ControlKind::Label},
      {"RichEdit20W", 0, ControlKind::Edit},
      {"RICHEDIT50W", 0x4, ControlKind::Memo},
      {"RichEdit", 0x4, ControlKind::Other},  // the prefix alone names no class
      {"ScrollBar", 0, ControlKind::Other},
      {"AmpliformPanel", 0, ControlKind::Other},  // the library's: known by its class
      {"", 0, ControlKind::Other},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindName(KindOfWindow(c.windowClass, c.style)), std::string(KindName(c.kind)))
        << c.windowClass << " " << std::hex << c.style;
  }
}

TEST(ControlKindRule, LibraryControlsWithoutAWindowByTheirClass) {
  const struct {
    const char* className;
    ControlKind kind;
  } cases[] = {
      {"TBevel", ControlKind::Bevel},         {"TImage", ControlKind::Icon},
      {"TShape", ControlKind::Shape},         {"TSplitter", ControlKind::Splitter},
      {"TSpeedButton", ControlKind::Button},  {"TTabSheet", ControlKind::TabSheet},
      {"tpanel", ControlKind::Panel},         {"TPaintBox", ControlKind::Other},
      {"TStringGrid", ControlKind::ListView}, {"TToolButton", ControlKind::Button},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KindName(KindOfLibraryClass(c.className)), std::string(KindName(c.kind)))
        << c.className;
}

TEST(ControlKindRule, MnemonicsAndWrappingByClassAndStyle) {
  const struct {
    const char* windowClass;
    std::uint32_t style;
    bool mnemonics;
    bool wraps;
  } cases[] = {
      {"Button", 0x3, true, false}, {"Static", 0x0, true, true},   {"Static", 0x1, true, true},
      {"Static", 0x2, true, true},  {"Static", 0x80, false, true},  // SS_NOPREFIX
      {"Static", 0xB, true, false},                                 // SS_SIMPLE
      {"Static", 0xC, true, false},                                 // SS_LEFTNOWORDWRAP
      {"Static", 0x3, true, false},                                 // an icon shows no text to wrap
      {"Edit", 0x4, false, false},  {"ListBox", 0, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DrawsMnemonics(c.windowClass, c.style), c.mnemonics) << c.windowClass << c.style;
    EXPECT_EQ(WrapsText(c.windowClass, c.style), c.wraps) << c.windowClass << c.style;
  }
}

}  // namespace
}  // namespace ampliform::preview
