// The fit check's measurements, made by the OS with the control's font.
#include "preview_text_measure.h"

#include <string_view>

#include <ampliform/os/screen_dc.h>

namespace ampliform::preview {
namespace {

// The screen's device context with a font selected into it for a scope.
class FontContext {
 public:
  explicit FontContext(HFONT font) : selection_(screen_.Get(), font) {}

  // Whether the font could be selected (a font deleted under the control's
  // window cannot).
  [[nodiscard]] bool Usable() const { return selection_.Selected(); }

  // One line's width, and the font's ascent plus descent.
  [[nodiscard]] TextSize Measure(std::u16string_view line) const {
    TEXTMETRICW metrics{};
    os::GetTextMetricsW(screen_.Get(), &metrics);
    const os::WString wide(line.begin(), line.end());
    SIZE extent{};
    os::GetTextExtentPoint32W(screen_.Get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
    return {static_cast<int>(extent.cx), static_cast<int>(metrics.tmAscent + metrics.tmDescent)};
  }

 private:
  os::ScreenDC screen_;
  os::ScopedSelection selection_;
};

// The font the control's window draws with (WM_GETFONT); the system font
// when the window has none, as such a window draws with it.
HFONT DrawingFont(vcl::TWinControl& control) {
  auto* font = reinterpret_cast<HFONT>(os::SendMessageW(control.Handle(), WM_GETFONT, 0, 0));
  return font != nullptr ? font : static_cast<HFONT>(os::GetStockObject(SYSTEM_FONT));
}

DWORD StyleOf(vcl::TWinControl& control) {
  return static_cast<DWORD>(os::GetWindowLongPtrW(control.Handle(), GWL_STYLE));
}

// How the control gives its own text room: by its window class and style
// for the controls that are windows of a system class.
TextRoom RoomOf(vcl::TWinControl& control) {
  if (const auto* adopted = dynamic_cast<const vcl::TAdoptedControl*>(&control)) {
    return TextRoomOfWindow(adopted->WindowClass(), StyleOf(control));
  }
  if (dynamic_cast<const vcl::TEdit*>(&control) != nullptr) return TextRoom::Edit;
  if (dynamic_cast<const vcl::TButton*>(&control) != nullptr) {
    return TextRoomOfWindow("Button", StyleOf(control));
  }
  if (dynamic_cast<const vcl::TLabel*>(&control) != nullptr) {
    return TextRoomOfWindow("Static", StyleOf(control));
  }
  if (dynamic_cast<const vcl::TPanel*>(&control) != nullptr) return TextRoom::Panel;
  return TextRoom::None;
}

// A static control draws '&' as a mnemonic prefix unless SS_NOPREFIX; a
// button always does; an edit and a panel draw their text as it is.
bool DrawsPrefixes(vcl::TWinControl& control, TextRoom room) {
  constexpr DWORD kNoPrefix = 0x80;  // SS_NOPREFIX
  switch (room) {
    case TextRoom::Label:
    case TextRoom::WrappedLabel:
      return (StyleOf(control) & kNoPrefix) == 0;
    case TextRoom::PushButton:
    case TextRoom::CheckBox:
    case TextRoom::GroupBox:
      return true;
    case TextRoom::None:
    case TextRoom::Panel:
    case TextRoom::Edit:
      break;
  }
  return false;
}

// Whether the control is an edit, which has a line to fit also without text.
bool IsEdit(vcl::TWinControl& control) {
  if (dynamic_cast<const vcl::TEdit*>(&control) != nullptr) return true;
  const auto* adopted = dynamic_cast<const vcl::TAdoptedControl*>(&control);
  return adopted != nullptr && vcl::SameText(adopted->WindowClass(), "Edit");
}

// The text of a control of that room, measured and checked.
std::optional<TextCase> MeasureOne(vcl::TWinControl& control, TextRoom room,
                                   const std::string& text, std::string part, int dpi) {
  if (room == TextRoom::None || !control.HandleAllocated()) return std::nullopt;
  const os::WString wide = os::Utf8ToWide(text);
  const std::u16string shown =
      DisplayedText(std::u16string(wide.begin(), wide.end()), DrawsPrefixes(control, room));
  // Nothing to measure: no device context is taken for it.
  if (shown.empty() && room != TextRoom::Edit) return std::nullopt;
  const FontContext context(DrawingFont(control));
  if (!context.Usable()) return std::nullopt;
  const std::optional<TextFit> fit =
      CheckTextFit(room, shown, control.Width(), control.Height(), dpi,
                   [&](std::u16string_view line) { return context.Measure(line); });
  if (!fit) return std::nullopt;
  return TextCase{std::move(part), text, *fit};
}

}  // namespace

std::vector<TextCase> MeasureControlText(vcl::TWinControl& control, const std::string& text,
                                         int dpi) {
  std::vector<TextCase> cases;
  vcl::TWinControl* const windowed = &control;
  // The text first: most controls without one are no edit, and are done
  // with without asking what else they are (a snapshot asks every control).
  if (text.empty() && !IsEdit(*windowed)) return cases;
  const TextRoom room = RoomOf(*windowed);
  if (auto own = MeasureOne(*windowed, room, text, "", dpi)) cases.push_back(std::move(*own));
  auto* labelled = room == TextRoom::Edit ? dynamic_cast<vcl::TLabeledEdit*>(windowed) : nullptr;
  if (labelled != nullptr) {
    try {
      vcl::TBoundLabel& label = labelled->EditLabel();
      if (auto fit = MeasureOne(label, RoomOf(label), label.GetText(), "EditLabel", dpi)) {
        cases.push_back(std::move(*fit));
      }
    } catch (const vcl::EInvalidOperation&) {
      // The label has been taken away: nothing of it to fit.
    }
  }
  return cases;
}

}  // namespace ampliform::preview
