// Readable names of window messages.
#include <ampliform/os/message_names.h>

#include <array>
#include <cstdio>

namespace ampliform::os {
namespace {

struct NamedMessage {
  UINT value;
  const char* name;
};

// An entry whose name is the constant's own spelling.
#define AMPLIFORM_NAMED_MESSAGE(m) \
  NamedMessage {                   \
    m, #m                          \
  }

constexpr std::array kNames{
    // The messages win32_types.h declares on every host.
    AMPLIFORM_NAMED_MESSAGE(WM_NULL),
    AMPLIFORM_NAMED_MESSAGE(WM_CREATE),
    AMPLIFORM_NAMED_MESSAGE(WM_DESTROY),
    AMPLIFORM_NAMED_MESSAGE(WM_MOVE),
    AMPLIFORM_NAMED_MESSAGE(WM_SIZE),
    AMPLIFORM_NAMED_MESSAGE(WM_ACTIVATE),
    AMPLIFORM_NAMED_MESSAGE(WM_SETREDRAW),
    AMPLIFORM_NAMED_MESSAGE(WM_SETTEXT),
    AMPLIFORM_NAMED_MESSAGE(WM_GETTEXT),
    AMPLIFORM_NAMED_MESSAGE(WM_GETTEXTLENGTH),
    AMPLIFORM_NAMED_MESSAGE(WM_PAINT),
    AMPLIFORM_NAMED_MESSAGE(WM_CLOSE),
    AMPLIFORM_NAMED_MESSAGE(WM_ERASEBKGND),
    AMPLIFORM_NAMED_MESSAGE(WM_SHOWWINDOW),
    AMPLIFORM_NAMED_MESSAGE(WM_GETMINMAXINFO),
    AMPLIFORM_NAMED_MESSAGE(WM_SETFONT),
    AMPLIFORM_NAMED_MESSAGE(WM_GETFONT),
    AMPLIFORM_NAMED_MESSAGE(WM_WINDOWPOSCHANGING),
    AMPLIFORM_NAMED_MESSAGE(WM_WINDOWPOSCHANGED),
    AMPLIFORM_NAMED_MESSAGE(WM_NCCREATE),
    AMPLIFORM_NAMED_MESSAGE(WM_NCDESTROY),
    AMPLIFORM_NAMED_MESSAGE(WM_NCCALCSIZE),
    AMPLIFORM_NAMED_MESSAGE(WM_INITDIALOG),
    AMPLIFORM_NAMED_MESSAGE(WM_SYSCOMMAND),
    AMPLIFORM_NAMED_MESSAGE(WM_SIZING),
    AMPLIFORM_NAMED_MESSAGE(WM_ENTERSIZEMOVE),
    AMPLIFORM_NAMED_MESSAGE(WM_EXITSIZEMOVE),
    AMPLIFORM_NAMED_MESSAGE(WM_DPICHANGED),
    AMPLIFORM_NAMED_MESSAGE(WM_USER),
    // Messages the system itself sends real windows, which the OS layer
    // does not declare on other hosts: the values are those of the Windows
    // headers.
    NamedMessage{0x0007, "WM_SETFOCUS"},
    NamedMessage{0x0008, "WM_KILLFOCUS"},
    NamedMessage{0x000A, "WM_ENABLE"},
    NamedMessage{0x0012, "WM_QUIT"},
    NamedMessage{0x0013, "WM_QUERYOPEN"},
    NamedMessage{0x001C, "WM_ACTIVATEAPP"},
    NamedMessage{0x0020, "WM_SETCURSOR"},
    NamedMessage{0x0021, "WM_MOUSEACTIVATE"},
    NamedMessage{0x0022, "WM_CHILDACTIVATE"},
    NamedMessage{0x003D, "WM_GETOBJECT"},
    NamedMessage{0x007C, "WM_STYLECHANGING"},
    NamedMessage{0x007D, "WM_STYLECHANGED"},
    NamedMessage{0x007F, "WM_GETICON"},
    NamedMessage{0x0080, "WM_SETICON"},
    NamedMessage{0x0084, "WM_NCHITTEST"},
    NamedMessage{0x0085, "WM_NCPAINT"},
    NamedMessage{0x0086, "WM_NCACTIVATE"},
    NamedMessage{0x0088, "WM_SYNCPAINT"},
    NamedMessage{0x00A0, "WM_NCMOUSEMOVE"},
    NamedMessage{0x0113, "WM_TIMER"},
    NamedMessage{0x0210, "WM_PARENTNOTIFY"},
    NamedMessage{0x0215, "WM_CAPTURECHANGED"},
    NamedMessage{0x0216, "WM_MOVING"},
    NamedMessage{0x0281, "WM_IME_SETCONTEXT"},
    NamedMessage{0x0282, "WM_IME_NOTIFY"},
    NamedMessage{0x02A2, "WM_NCMOUSELEAVE"},
    NamedMessage{0x031A, "WM_THEMECHANGED"},
    NamedMessage{0x031F, "WM_DWMNCRENDERINGCHANGED"},
};

#undef AMPLIFORM_NAMED_MESSAGE

}  // namespace

std::string MessageName(UINT msg) {
  for (const NamedMessage& n : kNames) {
    if (n.value == msg) return n.name;
  }
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "0x%04X", msg);
  return text.data();
}

}  // namespace ampliform::os
