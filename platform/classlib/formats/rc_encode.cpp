// Laying a dialog template out in memory as DLGTEMPLATEEX.
#include <ampliform/classlib/resource_script.h>

#include <array>
#include <cstdint>
#include <string>

#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/utf8.h>

namespace ampliform::vcl {

namespace {

constexpr DWORD kDsSetFont = 0x40;

void PutDword(std::vector<WORD>& out, DWORD v) {
  out.push_back(static_cast<WORD>(v & 0xFFFF));
  out.push_back(static_cast<WORD>(v >> 16));
}
void PutShort(std::vector<WORD>& out, int v) {
  out.push_back(static_cast<WORD>(static_cast<std::uint32_t>(v) & 0xFFFF));
}
// The UTF-16 form of a UTF-8 string with its terminating NUL; a string ends
// at a NUL it holds, and a byte that is not UTF-8 becomes U+FFFD.
void PutString(std::vector<WORD>& out, const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t cp = 0;
    if (!utf8::Decode(text, pos, cp)) {
      cp = 0xFFFD;
      ++pos;
    }
    if (cp == 0) break;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<WORD>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<WORD>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<WORD>(cp));
    }
  }
  out.push_back(0);
}
void AlignDword(std::vector<WORD>& out) {
  if (out.size() % 2 != 0) out.push_back(0);
}

// The ordinal of a system control class, or 0 for another class.
WORD ClassOrdinal(const std::string& name) {
  static constexpr std::array<std::pair<std::string_view, WORD>, 6> kClasses = {{
      {"button", 0x0080},
      {"edit", 0x0081},
      {"static", 0x0082},
      {"listbox", 0x0083},
      {"scrollbar", 0x0084},
      {"combobox", 0x0085},
  }};
  std::string lower = name;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const auto& [cls, ordinal] : kClasses) {
    if (cls == lower) return ordinal;
  }
  return 0;
}

}  // namespace

std::vector<WORD> EncodeDialogTemplate(const TDialogTemplate& dialog) {
  if (dialog.items.size() > 0xFFFF) {
    throw EInvalidOperation("A dialog template holds at most 65535 controls");
  }
  std::vector<WORD> out;
  out.push_back(1);       // dlgVer
  out.push_back(0xFFFF);  // signature: extended
  PutDword(out, 0);       // helpID
  PutDword(out, dialog.exStyle);
  PutDword(out, dialog.style);
  out.push_back(static_cast<WORD>(dialog.items.size()));
  PutShort(out, dialog.x);
  PutShort(out, dialog.y);
  PutShort(out, dialog.cx);
  PutShort(out, dialog.cy);
  out.push_back(0);  // no menu
  out.push_back(0);  // the dialog class
  PutString(out, dialog.caption);
  if ((dialog.style & kDsSetFont) != 0) {
    PutShort(out, dialog.pointSize);
    PutShort(out, dialog.weight);
    out.push_back(static_cast<WORD>((dialog.italic ? 1 : 0) | ((dialog.charset & 0xFF) << 8)));
    PutString(out, dialog.typeface);
  }
  for (const TDialogItem& item : dialog.items) {
    AlignDword(out);
    PutDword(out, 0);  // helpID
    PutDword(out, item.exStyle);
    PutDword(out, item.style);
    PutShort(out, item.x);
    PutShort(out, item.y);
    PutShort(out, item.cx);
    PutShort(out, item.cy);
    PutDword(out, static_cast<DWORD>(item.id));
    if (const WORD ordinal = ClassOrdinal(item.windowClass); ordinal != 0) {
      out.push_back(0xFFFF);
      out.push_back(ordinal);
    } else {
      PutString(out, item.windowClass);
    }
    PutString(out, item.text);
    out.push_back(0);  // no creation data
  }
  return out;
}

}  // namespace ampliform::vcl
