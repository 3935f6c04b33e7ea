// TCustomForm and TForm: the top-level window, its styles, state and fields.
#include <utility>

#include <ampliform/classlib/control_props.h>
#include <ampliform/classlib/forms.h>

namespace ampliform::vcl {

namespace {

// Bits of the present style that belong to the window's state, not to the
// border style.
constexpr DWORD kStateStyles = WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE | WS_DISABLED;

bool IsStoredFalse(const TCustomForm& /*form*/) {
  return false;
}

}  // namespace

const TClassInfo& TCustomForm::StaticClassInfo() {
  static const TClassInfo info{
      "TCustomForm",
      &TWinControl::StaticClassInfo(),
      {// The client size is stored instead of the outer size.
       IntegerProperty<TCustomForm>("Width", &TCustomForm::Width, &TCustomForm::SetWidth,
                                    IsStoredFalse),
       IntegerProperty<TCustomForm>("Height", &TCustomForm::Height, &TCustomForm::SetHeight,
                                    IsStoredFalse),
       control_props::Text("Caption"),
       IntegerProperty<TCustomForm>("ClientWidth", &TCustomForm::ClientWidth,
                                    &TCustomForm::SetClientWidth),
       IntegerProperty<TCustomForm>("ClientHeight", &TCustomForm::ClientHeight,
                                    &TCustomForm::SetClientHeight),
       EnumProperty<TCustomForm, TFormBorderStyle>(
           "BorderStyle",
           {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"},
           &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle,
           [](const TCustomForm& f) { return f.BorderStyle() != bsSizeable; }),
       EnumProperty<TCustomForm, TWindowState>(
           "WindowState", {"wsNormal", "wsMinimized", "wsMaximized"}, &TCustomForm::WindowState,
           &TCustomForm::SetWindowState,
           [](const TCustomForm& f) { return f.WindowState() != wsNormal; }),
       EnumProperty<TCustomForm, TFormStyle>(
           "FormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"},
           &TCustomForm::FormStyle, &TCustomForm::SetFormStyle,
           [](const TCustomForm& f) { return f.FormStyle() != fsNormal; }),
       ClassProperty<TCustomForm>("Font", [](TCustomForm& f) -> TFont& { return f.Font(); }),
       EnumProperty<TCustomForm, TPosition>(
           "Position",
           {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
            "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"},
           &TCustomForm::Position, &TCustomForm::SetPosition,
           [](const TCustomForm& f) { return f.Position() != poDefaultPosOnly; }),
       // Kept in the form file.
       KeptProperty("AutoScroll"), KeptProperty("BorderIcons"), KeptProperty("DefaultMonitor"),
       KeptProperty("Icon"), KeptProperty("KeyPreview"), KeptProperty("Menu"),
       KeptProperty("OldCreateOrder"), KeptProperty("Scaled")},
      {}};
  return info;
}

const TClassInfo& TForm::StaticClassInfo() {
  static const TClassInfo info{
      "TForm", &TCustomForm::StaticClassInfo(), {}, ComponentFactory<TForm>()};
  return info;
}

TCustomForm::TCustomForm(TComponent* owner)
    : TWinControl(owner), TPublishedFields(static_cast<const TComponent&>(*this)) {
  SetParentFont(false);
  SetCaptionFollowsName(true);
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, kDefaultWidth, kDefaultHeight);
}

TCustomForm::~TCustomForm() {
  // The fields belong to the derived class, whose members are gone already.
  ClearFields();
  DestroyComponents();
}

void TCustomForm::CreateParams(TCreateParams& params) const {
  const FormWindowStyles s = FormStyles(borderStyle_, formStyle_);
  params.className = os::Utf8ToWide("AmpliformForm");
  params.style = s.style;
  params.exStyle = s.exStyle;
  params.ownClass = true;
}

void TCustomForm::ApplyStyles() {
  if (!HandleAllocated()) return;
  HWND hwnd = Handle();
  const FormWindowStyles s = FormStyles(borderStyle_, formStyle_);
  const auto present = static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
  os::SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(s.style | (present & kStateStyles)));
  os::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, static_cast<LONG_PTR>(s.exStyle));
  os::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  ApplyStyles();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
  if (style == formStyle_) return;
  formStyle_ = style;
  ApplyStyles();
}

void TCustomForm::SetWindowState(TWindowState state) {
  if (state == windowState_) return;
  windowState_ = state;
  if (!Visible()) return;  // applied by Show
  const int command = state == wsMaximized   ? SW_MAXIMIZE
                      : state == wsMinimized ? SW_MINIMIZE
                                             : SW_RESTORE;
  os::ShowWindow(Handle(), command);
}

void TCustomForm::Show() {
  if (Visible()) return;
  const int command = windowState_ == wsMaximized   ? SW_SHOWMAXIMIZED
                      : windowState_ == wsMinimized ? SW_SHOWMINIMIZED
                                                    : SW_SHOWNORMAL;
  os::ShowWindow(Handle(), command);
}

void TCustomForm::Hide() {
  if (HandleAllocated()) os::ShowWindow(Handle(), SW_HIDE);
}

bool TCustomForm::Visible() const {
  return HandleAllocated() && os::IsWindowVisible(const_cast<TCustomForm*>(this)->Handle());
}

void TCustomForm::ResizeForClient(int width, int height) {
  HWND hwnd = Handle();
  RECT window{};
  RECT client{};
  os::GetWindowRect(hwnd, &window);
  os::GetClientRect(hwnd, &client);
  // In 64 bits: a client size near INT_MAX plus the frame does not fit an int.
  const long long frameWidth =
      (0LL + window.right - window.left) - (0LL + client.right - client.left);
  const long long frameHeight =
      (0LL + window.bottom - window.top) - (0LL + client.bottom - client.top);
  SetBounds(window.left, window.top, ClampWindowCoordinate(width + frameWidth),
            ClampWindowCoordinate(height + frameHeight));
}

void TCustomForm::SetClientSize(int width, int height) {
  if ((ComponentState() & csLoading) != 0) {
    pendingClientWidth_ = width;
    pendingClientHeight_ = height;
    return;
  }
  ResizeForClient(width, height);
}

void TCustomForm::SetClientWidth(int width) {
  if ((ComponentState() & csLoading) != 0) {
    pendingClientWidth_ = width;
    return;
  }
  ResizeForClient(width, ClientHeight());
}

void TCustomForm::SetClientHeight(int height) {
  if ((ComponentState() & csLoading) != 0) {
    pendingClientHeight_ = height;
    return;
  }
  ResizeForClient(ClientWidth(), height);
}

int TCustomForm::ClientWidth() const {
  if ((ComponentState() & csLoading) != 0 && pendingClientWidth_ >= 0) return pendingClientWidth_;
  return TWinControl::ClientWidth();
}

int TCustomForm::ClientHeight() const {
  if ((ComponentState() & csLoading) != 0 && pendingClientHeight_ >= 0) {
    return pendingClientHeight_;
  }
  return TWinControl::ClientHeight();
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  const int width = std::exchange(pendingClientWidth_, -1);
  const int height = std::exchange(pendingClientHeight_, -1);
  if (width >= 0 || height >= 0) {
    // The form takes the size it was designed at: its controls are where
    // the file puts them, and their anchors count from there.
    struct Hold {
      TCustomForm& form;
      explicit Hold(TCustomForm& f) : form(f) { form.HoldLayout(true); }
      ~Hold() { form.HoldLayout(false); }
    } const hold(*this);
    ResizeForClient(width >= 0 ? width : ClientWidth(), height >= 0 ? height : ClientHeight());
  }
  SettleAnchorOrigins();
}

void TCustomForm::TrackWindowState(HWND hwnd, WPARAM sizeType) {
  // A hidden window is only being placed; its restored-size messages say
  // nothing about the state the form will be shown in.
  if (sizeType == SIZE_MAXIMIZED) {
    windowState_ = wsMaximized;
  } else if (sizeType == SIZE_MINIMIZED) {
    windowState_ = wsMinimized;
  } else if (sizeType == SIZE_RESTORED && os::IsWindowVisible(hwnd)) {
    windowState_ = wsNormal;
  }
}

LRESULT TCustomForm::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SIZE) TrackWindowState(hwnd, wParam);
  return TWinControl::WndProc(hwnd, msg, wParam, lParam);
}

}  // namespace ampliform::vcl
