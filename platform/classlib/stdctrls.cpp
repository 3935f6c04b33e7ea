// The standard controls: their windows, defaults and published properties.
#include <ampliform/classlib/stdctrls.h>

#include <ampliform/classlib/control_props.h>
#include <ampliform/os/screen_dc.h>

#include "control_styles.h"
#include "label_extent.h"

namespace ampliform::vcl {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// Caption or Text, Font, ParentFont: what the text-showing controls publish;
// then the values of the class kept in the form file.
std::vector<TPropInfo> TextControlProps(const char* textName,
                                        std::initializer_list<const char*> kept = {}) {
  std::vector<TPropInfo> props{control_props::Text(textName), control_props::Font(),
                               control_props::ParentFont()};
  for (const char* name : kept) props.push_back(KeptProperty(name));
  return props;
}

void SystemClass(TCreateParams& params, const char* className, DWORD extraStyle, DWORD exStyle) {
  params.className = os::Utf8ToWide(className);
  params.style = kChildStyle | extraStyle;
  params.exStyle = exStyle;
  params.ownClass = false;
}

}  // namespace

// --- TButton ---------------------------------------------------------------

const TClassInfo& TButton::StaticClassInfo() {
  static const TClassInfo info{"TButton", &TWinControl::StaticClassInfo(),
                               TextControlProps("Caption", {"Cancel", "Default", "ModalResult"}),
                               ComponentFactory<TButton>()};
  return info;
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  SetCaptionFollowsName(true);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 75, 25);
}

void TButton::CreateParams(TCreateParams& params) const {
  SystemClass(params, "BUTTON", WS_TABSTOP, 0);
}

// --- TEdit -----------------------------------------------------------------

const TClassInfo& TEdit::StaticClassInfo() {
  static const TClassInfo info{
      "TEdit", &TWinControl::StaticClassInfo(),
      TextControlProps("Text", {"AutoSelect", "AutoSize", "BorderStyle", "CharCase", "MaxLength",
                                "NumbersOnly", "PasswordChar", "ReadOnly", "TextHint"}),
      ComponentFactory<TEdit>()};
  return info;
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  SetCaptionFollowsName(true);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 121, 21);
}

void TEdit::CreateParams(TCreateParams& params) const {
  SystemClass(params, "EDIT", WS_TABSTOP, WS_EX_CLIENTEDGE);
}

// --- TLabel ----------------------------------------------------------------

const TClassInfo& TLabel::StaticClassInfo() {
  static const TClassInfo info{
      "TLabel", &TWinControl::StaticClassInfo(),
      [] {
        std::vector<TPropInfo> props =
            TextControlProps("Caption", {"Alignment", "FocusControl", "Layout", "Transparent"});
        props.push_back(BooleanProperty<TLabel>("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize,
                                                [](const TLabel& l) { return !l.AutoSize(); }));
        props.push_back(BooleanProperty<TLabel>(
            "ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar,
            [](const TLabel& l) { return !l.ShowAccelChar(); }));
        props.push_back(BooleanProperty<TLabel>("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap,
                                                [](const TLabel& l) { return l.WordWrap(); }));
        return props;
      }(),
      ComponentFactory<TLabel>()};
  return info;
}

TLabel::TLabel(TComponent* owner) : TWinControl(owner) {
  SetCaptionFollowsName(true);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 65, 13);
}

void TLabel::CreateParams(TCreateParams& params) const {
  SystemClass(params, "STATIC",
              (wordWrap_ ? styles::kSsLeft : styles::kSsLeftNoWordWrap) |
                  (showAccelChar_ ? 0 : styles::kSsNoPrefix),
              0);
}

void TLabel::SetAutoSize(bool on) {
  if (on == autoSize_) return;
  autoSize_ = on;
  AdjustIfFree();
}

void TLabel::SetWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  RecreateWindow();
  AdjustIfFree();
}

void TLabel::SetShowAccelChar(bool on) {
  if (on == showAccelChar_) return;
  showAccelChar_ = on;
  RecreateWindow();
  AdjustIfFree();
}

void TLabel::SetText(const std::string& text) {
  TWinControl::SetText(text);
  AdjustIfFree();
}

void TLabel::FontChanged() {
  TWinControl::FontChanged();
  AdjustIfFree();
}

void TLabel::RecreateWindow() {
  if (!HandleAllocated()) return;
  DestroyHandle();
  (void)Handle();
}

void TLabel::AdjustIfFree() {
  if (!autoSize_) return;
  constexpr TComponentState kHeld = csLoading | csUpdating;
  // Its owners, and its parents (a label made without an owner still lies
  // on the form being updated).
  for (const TComponent* c = this; c != nullptr; c = c->Owner()) {
    if ((c->ComponentState() & kHeld) != 0) return;
  }
  for (const TControl* p = Parent(); p != nullptr; p = p->Parent()) {
    if ((p->ComponentState() & kHeld) != 0) return;
  }
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  const TAlign align = Align();
  if (align == alClient) return;
  const os::ScreenDC screen;
  const os::ScopedSelection selection(screen.Get(), Font().Handle());
  if (!selection.Selected()) return;  // no font to measure with: keep the bounds
  TEXTMETRICW metrics{};
  os::GetTextMetricsW(screen.Get(), &metrics);
  const auto measure = [&screen](std::u16string_view line) {
    const os::WString wide(line.begin(), line.end());
    SIZE extent{};
    os::GetTextExtentPoint32W(screen.Get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
    return static_cast<int>(extent.cx);
  };
  const os::WString wideText = os::Utf8ToWide(GetText());
  const std::u16string text(wideText.begin(), wideText.end());
  const label_text::Extent extent = label_text::LabelExtent(
      text, showAccelChar_, wordWrap_, Width(), static_cast<int>(metrics.tmHeight), measure);
  int left = Left();
  int width = Width();
  int height = Height();
  if (align != alLeft && align != alRight) height = extent.height;
  if (align != alTop && align != alBottom) {
    // Anchored to the right edge alone, the label grows to the left.
    const TAnchors anchors = Anchors();
    if ((anchors & AnchorBit(akRight)) != 0 && (anchors & AnchorBit(akLeft)) == 0) {
      left += width - extent.width;
    }
    width = extent.width;
  }
  if (left == Left() && width == Width() && height == Height()) return;
  SetBounds(left, Top(), width, height);
}

// --- TPanel ----------------------------------------------------------------

const TClassInfo& TPanel::StaticClassInfo() {
  static const TClassInfo info{
      "TPanel", &TWinControl::StaticClassInfo(),
      TextControlProps("Caption", {"Alignment", "BevelInner", "BevelOuter", "BevelWidth",
                                   "BorderStyle", "BorderWidth", "FullRepaint"}),
      ComponentFactory<TPanel>()};
  return info;
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  SetCaptionFollowsName(true);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 185, 41);
}

void TPanel::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.className = os::Utf8ToWide("AmpliformPanel");
}

// --- TShape ----------------------------------------------------------------

const TClassInfo& TShape::StaticClassInfo() {
  static const TClassInfo info{"TShape",
                               &TGraphicControl::StaticClassInfo(),
                               {KeptProperty("Brush"), KeptProperty("Pen"), KeptProperty("Shape")},
                               ComponentFactory<TShape>()};
  return info;
}

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 65, 65);
}

// --- TBoundLabel and TLabeledEdit --------------------------------------------

const TClassInfo& TBoundLabel::StaticClassInfo() {
  static const TClassInfo info{"TBoundLabel", &TLabel::StaticClassInfo(), {}, {}};
  return info;
}

TBoundLabel::TBoundLabel(TComponent* owner) : TLabel(owner) {
  SetCaptionFollowsName(false);
}

const TClassInfo& TLabeledEdit::StaticClassInfo() {
  static const TClassInfo info{
      "TLabeledEdit",
      &TEdit::StaticClassInfo(),
      {ClassProperty<TLabeledEdit>("EditLabel",
                                   [](TLabeledEdit& e) -> TBoundLabel& { return e.EditLabel(); })},
      ComponentFactory<TLabeledEdit>()};
  return info;
}

TLabeledEdit::TLabeledEdit(TComponent* owner) : TEdit(owner) {
  auto label = std::make_unique<TBoundLabel>(this);
  label_ = label.get();
  label_->SetName("SubLabel");
  InsertComponent(std::move(label));
}

TBoundLabel& TLabeledEdit::EditLabel() {
  if (label_ == nullptr) throw EInvalidOperation("The edit's label has been removed");
  return *label_;
}

const TBoundLabel& TLabeledEdit::EditLabel() const {
  if (label_ == nullptr) throw EInvalidOperation("The edit's label has been removed");
  return *label_;
}

void TLabeledEdit::Notification(TComponent* component, TOperation operation) {
  TEdit::Notification(component, operation);
  if (operation == opRemove && component == label_) label_ = nullptr;
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height) {
  TEdit::SetBounds(left, top, width, height);
  PlaceLabel();
}

void TLabeledEdit::ParentChanged() {
  TEdit::ParentChanged();
  if (label_ == nullptr) return;
  label_->SetParent(Parent());
  PlaceLabel();
}

void TLabeledEdit::PlaceLabel() {
  if (label_ == nullptr) return;
  label_->SetBounds(Left(), Top() - label_->Height() - kLabelSpacing, label_->Width(),
                    label_->Height());
}

}  // namespace ampliform::vcl
