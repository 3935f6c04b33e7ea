#include "form_values.h"

#include <cstdint>
#include <limits>
#include <utility>

#include <ampliform/classlib/strings.h>
#include <ampliform/classlib/utf8.h>

namespace ampliform::vcl {

namespace {

// The value is unsigned because the system colours, from 0xFF000000 up, do not fit a signed 32-bit
// integer.
struct NamedColor {
  const char* name;
  std::uint32_t value;
};

// Colours as BGR integers; the system colours as 0xFF000000 plus the index
// of the system colour.
constexpr NamedColor kColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", 0xFF000000},
    {"clBackground", 0xFF000001},
    {"clActiveCaption", 0xFF000002},
    {"clInactiveCaption", 0xFF000003},
    {"clMenu", 0xFF000004},
    {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006},
    {"clMenuText", 0xFF000007},
    {"clWindowText", 0xFF000008},
    {"clCaptionText", 0xFF000009},
    {"clActiveBorder", 0xFF00000A},
    {"clInactiveBorder", 0xFF00000B},
    {"clAppWorkSpace", 0xFF00000C},
    {"clHighlight", 0xFF00000D},
    {"clHighlightText", 0xFF00000E},
    {"clBtnFace", 0xFF00000F},
    {"clBtnShadow", 0xFF000010},
    {"clGrayText", 0xFF000011},
    {"clBtnText", 0xFF000012},
    {"clInactiveCaptionText", 0xFF000013},
    {"clBtnHighlight", 0xFF000014},
    {"cl3DDkShadow", 0xFF000015},
    {"cl3DLight", 0xFF000016},
    {"clInfoText", 0xFF000017},
    {"clInfoBk", 0xFF000018},
    {"clHotLight", 0xFF00001A},
    {"clGradientActiveCaption", 0xFF00001B},
    {"clGradientInactiveCaption", 0xFF00001C},
    {"clMenuHighlight", 0xFF00001D},
    {"clMenuBar", 0xFF00001E},
};

}  // namespace

// Decodes one code point after another, with Decode moving pos past each; the first failure ends
// the scan. An empty string is valid.
bool IsValidUtf8(const std::string& s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    char32_t cp = 0;
    if (!utf8::Decode(s, pos, cp)) return false;
  }
  return true;
}

std::optional<int> ColorByName(const std::string& name) {
  for (const NamedColor& c : kColors) {
    // The cast keeps the 32 bits, so system colours come out negative: clWindow, 0xFF000005, is
    // -16777211.
    if (SameText(name, c.name)) return static_cast<int>(c.value);
  }
  return std::nullopt;
}

ClassValue ToClassValue(const formats::FormValue& value, bool integerWanted) {
  using Kind = formats::FormValue::Kind;
  ClassValue out;
  TFormValue v;
  switch (value.kind) {
    case Kind::Integer:
      // Hex is read as the 32 bits written ($FF000008 is a system colour).
      if (value.hex && value.integer >= 0 && value.integer <= 0xFFFFFFFFLL) {
        // Going through uint32_t keeps the bit pattern: $FF000008 becomes -16777208. The same
        // number written in decimal, 4278190088, fails the range check below, as does hex wider
        // than 32 bits.
        v.integer = static_cast<int>(static_cast<std::uint32_t>(value.integer));
      } else if (value.integer < std::numeric_limits<int>::min() ||
                 value.integer > std::numeric_limits<int>::max()) {
        out.error = "Integer value out of range";
        return out;
      } else {
        v.integer = static_cast<int>(value.integer);
      }
      v.kind = TFormValue::Kind::Integer;
      break;
    case Kind::Identifier:
      // A name that is not in the colour table is no error here: it falls through and is kept as
      // an identifier, just as when no integer is wanted.
      if (integerWanted) {
        if (const std::optional<int> color = ColorByName(value.text)) {
          v.kind = TFormValue::Kind::Integer;
          v.integer = *color;
          break;
        }
      }
      v.kind = TFormValue::Kind::Identifier;
      v.text = value.text;
      break;
    case Kind::String:
      // Checked before the text is taken over, so a String value handed to the library holds only
      // valid UTF-8.
      if (!IsValidUtf8(value.text)) {
        out.error = "Invalid UTF-8 in string";
        return out;
      }
      v.kind = TFormValue::Kind::String;
      v.text = value.text;
      break;
    case Kind::Set:
      v.kind = TFormValue::Kind::Set;
      // The element names are passed on in document order, without a check that the property knows
      // them.
      v.items = value.elements;
      break;
    default:
      out.error = "Invalid property value";
      return out;
  }
  // Reached only when a case succeeded; the error cases return earlier and leave value empty, so a
  // caller can tell failure by that.
  out.value = std::move(v);
  return out;
}

formats::FormValue ToDocumentValue(const TFormValue& value) {
  switch (value.kind) {
    case TFormValue::Kind::Integer:
      return formats::FormValue::Int(value.integer);
    case TFormValue::Kind::Identifier:
      return formats::FormValue::Ident(value.text);
    case TFormValue::Kind::String:
      return formats::FormValue::Str(value.text);
    case TFormValue::Kind::Set:
      return formats::FormValue::SetOf(value.items);
  }
  // Reached only if kind holds none of the four enumerators; the result is then a
  // default-constructed document value.
  return {};
}

}  // namespace ampliform::vcl
