// Readable names of window messages.
#include "sim/sim_message_names.h"

#include <array>
#include <cstdio>
#include <utility>

namespace ampliform::os::sim {
namespace {

constexpr std::array<std::pair<UINT, const char*>, 30> kNames{{
    {WM_NULL, "WM_NULL"},
    {WM_CREATE, "WM_CREATE"},
    {WM_DESTROY, "WM_DESTROY"},
    {WM_MOVE, "WM_MOVE"},
    {WM_SIZE, "WM_SIZE"},
    {WM_ACTIVATE, "WM_ACTIVATE"},
    {WM_SETREDRAW, "WM_SETREDRAW"},
    {WM_SETTEXT, "WM_SETTEXT"},
    {WM_GETTEXT, "WM_GETTEXT"},
    {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
    {WM_PAINT, "WM_PAINT"},
    {WM_CLOSE, "WM_CLOSE"},
    {WM_ERASEBKGND, "WM_ERASEBKGND"},
    {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
    {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
    {WM_SETFONT, "WM_SETFONT"},
    {WM_GETFONT, "WM_GETFONT"},
    {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
    {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
    {WM_NCCREATE, "WM_NCCREATE"},
    {WM_NCDESTROY, "WM_NCDESTROY"},
    {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
    {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
    {WM_SIZING, "WM_SIZING"},
    {WM_ENTERSIZEMOVE, "WM_ENTERSIZEMOVE"},
    {WM_EXITSIZEMOVE, "WM_EXITSIZEMOVE"},
    {0x0210, "WM_PARENTNOTIFY"},
    {0x001C, "WM_ACTIVATEAPP"},
    {0x0007, "WM_SETFOCUS"},
    {0x0008, "WM_KILLFOCUS"},
}};

}  // namespace

std::string MessageName(UINT msg) {
  for (const auto& [value, name] : kNames) {
    if (value == msg) return name;
  }
  if (msg >= WM_USER) return "WM_USER+" + std::to_string(msg - WM_USER);
  std::array<char, 16> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "0x%04X", msg);
  return buffer.data();
}

}  // namespace ampliform::os::sim
