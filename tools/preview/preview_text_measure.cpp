// The fit check's measurements, made by the OS with the control's font.
#include "preview_text_measure.h"

#include <string_view>

#include <ampliform/os/screen_dc.h>
#include "preview_window_contents.h"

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

DWORD ExStyleOf(vcl::TWinControl& control) {
  return static_cast<DWORD>(os::GetWindowLongPtrW(control.Handle(), GWL_EXSTYLE));
}

// How the control gives its own text room: by its window's class and style
// for a window of a system class (a form's controls and a dialog's alike);
// a panel of the library gives its caption a panel's room.
TextRoom RoomOf(vcl::TWinControl& control) {
  if (!control.HandleAllocated()) return TextRoom::None;
  const TextRoom room =
      TextRoomOfWindow(WindowClassName(control.Handle()), StyleOf(control), ExStyleOf(control));
  if (room != TextRoom::None) return room;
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
    case TextRoom::BareEdit:
    case TextRoom::ListItem:
      break;
  }
  return false;
}

// Whether the control is an edit, which has a line to fit also without text.
bool IsEdit(vcl::TWinControl& control) {
  if (dynamic_cast<const vcl::TEdit*>(&control) != nullptr) return true;
  return control.HandleAllocated() && vcl::SameText(WindowClassName(control.Handle()), "Edit");
}

// The text of a control of that room, measured and checked.
std::optional<TextCase> MeasureOne(vcl::TWinControl& control, TextRoom room,
                                   const std::string& text, std::string part, int dpi) {
  if (room == TextRoom::None || !control.HandleAllocated()) return std::nullopt;
  const os::WString wide = os::Utf8ToWide(text);
  const std::u16string shown =
      DisplayedText(std::u16string(wide.begin(), wide.end()), DrawsPrefixes(control, room));
  // Nothing to measure: no device context is taken for it.
  if (shown.empty() && room != TextRoom::Edit && room != TextRoom::BareEdit) return std::nullopt;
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
  auto* labelled = room == TextRoom::Edit || room == TextRoom::BareEdit
                       ? dynamic_cast<vcl::TLabeledEdit*>(windowed)
                       : nullptr;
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

std::vector<TextCase> MeasureItemTexts(vcl::TWinControl& control,
                                       const std::vector<ItemState>& items, int dpi) {
  std::vector<TextCase> cases;
  if (items.empty() || !control.HandleAllocated()) return cases;
  const FontContext context(DrawingFont(control));
  if (!context.Usable()) return cases;
  const auto measure = [&](std::u16string_view line) { return context.Measure(line); };
  for (std::size_t i = 0; i < items.size(); ++i) {
    const os::WString wide = os::Utf8ToWide(items[i].text);
    const std::optional<TextFit> fit =
        CheckTextFit(TextRoom::ListItem, std::u16string(wide.begin(), wide.end()), control.Width(),
                     control.Height(), dpi, measure);
    if (fit) cases.push_back({"Items[" + std::to_string(i) + "]", items[i].text, *fit});
  }
  return cases;
}

void MeasureDrawnText(vcl::TWinControl& control, const std::string& text, bool mnemonics, bool wrap,
                      ControlState& state) {
  if (!control.HandleAllocated()) return;
  const FontContext context(DrawingFont(control));
  if (!context.Usable()) return;
  const auto measure = [&](std::u16string_view line) { return context.Measure(line); };
  state.lineHeight = measure(u"").height;
  if (text.empty()) return;
  const os::WString wide = os::Utf8ToWide(text);
  const ShownText shown = ShowMnemonic(std::u16string(wide.begin(), wide.end()), mnemonics);
  for (const LineSpan& span : LineSpans(shown.text, wrap, control.Width(), measure)) {
    const std::u16string_view line =
        std::u16string_view(shown.text).substr(span.start, span.length);
    DrawnLine drawn;
    drawn.text = os::WideToUtf8(os::WString(line.begin(), line.end()));
    drawn.width = measure(line).width;
    if (shown.mnemonic && *shown.mnemonic >= span.start &&
        *shown.mnemonic < span.start + span.length) {
      const std::size_t at = *shown.mnemonic - span.start;
      drawn.mnemonicLeft = measure(line.substr(0, at)).width;
      drawn.mnemonicWidth = measure(line.substr(at, 1)).width;
    }
    state.lines.push_back(std::move(drawn));
  }
}

}  // namespace ampliform::preview
