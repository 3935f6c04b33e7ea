// Reading an in-memory dialog template, DLGTEMPLATE or DLGTEMPLATEEX, as
// Windows lays them out. Internal to the simulated desktop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <ampliform/os/os.h>

namespace ampliform::os::sim {

// A window class or a title: a string, or an ordinal (0xFFFF then a WORD).
struct NameOrOrdinal {
  WString name;  // empty for an ordinal
  std::optional<WORD> ordinal;
};

struct DialogItem {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
  DWORD id = 0;
  NameOrOrdinal windowClass;
  NameOrOrdinal title;
  // The creation data as the template holds it (its size WORD first), or
  // null when there is none; passed to the control as its creation parameter.
  const void* creationData = nullptr;
};

struct DialogTemplate {
  bool extended = false;
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
  NameOrOrdinal menu;
  NameOrOrdinal windowClass;
  WString title;
  // With DS_SETFONT.
  bool hasFont = false;
  WORD pointSize = 0;
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 0;
  WString face;
  std::vector<DialogItem> items;
};

// Why a template was not read: its fields say something Windows refuses
// (a null template, a DLGTEMPLATEEX version other than 1, an ordinal as the
// title), or it goes on past the size it was read within.
enum class TemplateFault { None, Malformed, PastTheSize };

struct ReadTemplateResult {
  std::optional<DialogTemplate> dialog;  // with fault None
  TemplateFault fault = TemplateFault::None;
};

// Reads the template at data, never more than size bytes of it.
ReadTemplateResult ReadDialogTemplate(const void* data, std::size_t size);

}  // namespace ampliform::os::sim
