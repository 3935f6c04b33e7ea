// The standard controls: their windows, defaults and published properties.
#include <ampliform/classlib/stdctrls.h>

#include <ampliform/classlib/control_props.h>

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
      TextControlProps("Caption", {"Alignment", "AutoSize", "FocusControl", "Layout",
                                   "ShowAccelChar", "Transparent", "WordWrap"}),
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
  SystemClass(params, "STATIC", 0, 0);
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
