// TWinControl: the window behind a control, created when first needed.
#include <algorithm>
#include <cstdint>
#include <climits>
#include <iterator>
#include <stdexcept>
#include <string>

#include <ampliform/classlib/controls.h>

#include "layout_engine.h"

namespace ampliform::vcl {

namespace {

// Registers one of the library's own window classes. Registration is asked
// for before every creation and a refusal (already registered) is ignored:
// the backend may have been replaced since the last window was made.
void RegisterOwnClass(const os::WString& className) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = WinControlWindowProc;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  // The system colour COLOR_BTNFACE (15) plus one names its brush: without a
  // background brush a real window erases nothing and keeps stale pixels.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(15 + 1));
  wc.lpszClassName = className.c_str();
  os::RegisterClassExW(&wc);
}

}  // namespace

const TClassInfo& TWinControl::StaticClassInfo() {
  // Kept in the form file: the tab order and the backgrounds.
  static const TClassInfo info{
      "TWinControl",
      &TControl::StaticClassInfo(),
      {KeptProperty("DoubleBuffered"), KeptProperty("ParentBackground"),
       KeptProperty("ParentDoubleBuffered"), KeptProperty("TabOrder"), KeptProperty("TabStop")},
      {}};
  return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  DropHostedBatch();
  DropPendingBounds();
  // The controls parented here go first. An owned one is destroyed through
  // its owner (which may be this control, its form or a frame), so nothing is
  // freed twice; an unowned one is only detached.
  while (!controls_.empty()) {
    TControl* child = controls_.back();
    TComponent* owner = child->Owner();
    std::unique_ptr<TComponent> held = owner != nullptr ? owner->RemoveComponent(child) : nullptr;
    if (held) {
      held.reset();
    } else {
      child->SetParent(nullptr);
    }
    // Never loop on an entry that did not leave (it would be a bug above).
    if (!controls_.empty() && controls_.back() == child) controls_.pop_back();
  }
  DestroyComponents();
  if (windowAdopted_) {
    window_.Release();
  } else {
    window_.Reset();
  }
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) {
    throw std::out_of_range("Control index out of bounds (" + std::to_string(index) + ")");
  }
  return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::AddControl(TControl* c) {
  controls_.push_back(c);
}

void TWinControl::RemoveControl(TControl* c) {
  // From the back: owners destroy their components last first, so the
  // control leaving is nearly always the last one (linear, not quadratic,
  // for a form of many controls).
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if (*it == c) {
      controls_.erase(std::next(it).base());
      return;
    }
  }
}

void TWinControl::CreateParams(TCreateParams& params) const {
  params.className = os::Utf8ToWide("AmpliformPanel");
  params.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  params.exStyle = 0;
  params.ownClass = true;
}

bool TWinControl::CanHaveHandle() const {
  if (windowAdopted_) return HandleAllocated();
  return Parent() != nullptr && Parent()->CanHaveHandle();
}

void TWinControl::AdoptWindow(HWND hwnd, TWinControl* parent) {
  if (HandleAllocated() || hwnd == nullptr) {
    throw EInvalidOperation("Control '" + Name() + "' cannot adopt that window");
  }
  if (parent != nullptr && Parent() == nullptr) {
    if (IsTopLevel()) throw EInvalidOperation("A form cannot have a parent");
    // Entered as it is: SetParent would make a window under the parent.
    parent_ = parent;
    parent->AddControl(this);
  }
  window_.Reset(hwnd);
  windowAdopted_ = true;
  originalFont_ = reinterpret_cast<HFONT>(os::SendMessageW(hwnd, WM_GETFONT, 0, 0));
  sentFont_ = originalFont_;
  StoreBounds(CurrentBounds());
  // A child shows and takes input as its window does.
  if (!IsTopLevel()) {
    const auto style = static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
    visible_ = (style & WS_VISIBLE) != 0;
    enabled_ = (style & WS_DISABLED) == 0;
  }
}

void TWinControl::GiveBackFont() {
  if (!windowAdopted_ || !HandleAllocated() || sentFont_ == originalFont_) return;
  sentFont_ = originalFont_;
  os::SendMessageW(window_.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(originalFont_), TRUE);
}

HWND TWinControl::Handle() {
  if (!HandleAllocated()) CreateHandle();
  return window_.Get();
}

void TWinControl::CreateHandle() {
  if (windowAdopted_) {
    throw EInvalidOperation("The window of '" + Name() + "' no longer exists");
  }
  if (!IsTopLevel()) {
    if (Parent() == nullptr) {
      throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    }
    // Making the parent's window makes the windows of its children, this one
    // among them.
    Parent()->Handle();
    if (HandleAllocated()) return;
  }
  TCreateParams params;
  CreateParams(params);
  if (!IsTopLevel()) {
    if (!Visible()) params.style &= ~static_cast<DWORD>(WS_VISIBLE);
    if (!Enabled()) params.style |= WS_DISABLED;
  }
  if (params.ownClass) RegisterOwnClass(params.className);
  const Bounds b = TControl::CurrentBounds();
  const os::WString text = os::Utf8ToWide(StoredText());
  HWND parentWindow = IsTopLevel() ? nullptr : Parent()->window_.Get();
  HWND hwnd = os::CreateWindowExW(
      params.exStyle, params.className.c_str(), text.c_str(), params.style,
      ClampWindowCoordinate(b.left), ClampWindowCoordinate(b.top), ClampWindowCoordinate(b.width),
      ClampWindowCoordinate(b.height), parentWindow, nullptr, os::GetModuleHandleW(nullptr),
      params.ownClass ? static_cast<LPVOID>(this) : nullptr);
  if (hwnd == nullptr) {
    throw EInvalidOperation("Cannot create a window for '" + Name() + "' (" + ClassName() + ")");
  }
  window_.Reset(hwnd);
  sentFont_ = Font().Handle();
  os::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(sentFont_), FALSE);
  StoreBounds(CurrentBounds());
  HandleCreated();
  CreateChildHandles();
  // The children's anchors count from the client area the window has now.
  if (!layoutHeld_ && (ComponentState() & csLoading) == 0) {
    int width = -1;
    int height = -1;
    TLayoutEngine::LayoutClientSize(*this, width, height);
    TLayoutEngine::SettleChildOrigins(*this, width, height);
  }
}

void TWinControl::CreateChildHandles() {
  // By index: creating a window may run code that parents or unparents controls.
  for (std::size_t i = 0; i < controls_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (auto* w = dynamic_cast<TWinControl*>(controls_[i]); w != nullptr && !w->HandleAllocated()) {
      w->CreateHandle();
    }
  }
}

TControl::Bounds TWinControl::CurrentBounds() const {
  if (!HandleAllocated() || PendingMove()) return TControl::CurrentBounds();
  RECT r{};
  if (!os::GetWindowRect(window_.Get(), &r)) return TControl::CurrentBounds();
  POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
  if (!IsTopLevel() && Parent() != nullptr && Parent()->HandleAllocated()) {
    os::MapWindowPoints(nullptr, Parent()->window_.Get(), corners, 2);
  }
  // In 64 bits: a window placed by someone else may span more than INT_MAX.
  const auto span = [](LONG from, LONG to) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(to) - from, 0, INT_MAX));
  };
  return {corners[0].x, corners[0].y, span(corners[0].x, corners[1].x),
          span(corners[0].y, corners[1].y)};
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  width = TLayoutEngine::ConstrainedWidth(*this, width);
  height = TLayoutEngine::ConstrainedHeight(*this, height);
  if (!HandleAllocated()) {
    // Without a window no WM_SIZE tells the children: the new size does.
    const Bounds before = TControl::CurrentBounds();
    TControl::SetBounds(left, top, width, height);
    const Bounds after = TControl::CurrentBounds();
    if (after.width != before.width || after.height != before.height) Realign();
    return;
  }
  if (!DeferBounds(left, top, width, height)) {
    // The window's WM_SIZE lays out the children.
    os::MoveWindow(window_.Get(), ClampWindowCoordinate(left), ClampWindowCoordinate(top),
                   ClampWindowCoordinate(width), ClampWindowCoordinate(height), TRUE);
    StoreBounds(CurrentBounds());
  }
  TLayoutEngine::BoundsGiven(*this);
}

std::string TWinControl::GetText() const {
  if (!HandleAllocated()) return TControl::GetText();
  const int length = os::GetWindowTextLengthW(window_.Get());
  if (length <= 0) return {};
  os::WString buffer(static_cast<std::size_t>(length) + 1, 0);
  const int copied = os::GetWindowTextW(window_.Get(), buffer.data(), length + 1);
  buffer.resize(static_cast<std::size_t>(std::max(0, std::min(copied, length))));
  return os::WideToUtf8(buffer);
}

void TWinControl::SetText(const std::string& text) {
  TControl::SetText(text);
  if (HandleAllocated()) os::SetWindowTextW(window_.Get(), os::Utf8ToWide(text).c_str());
}

int TWinControl::ClientWidth() const {
  if (!HandleAllocated() && !CanHaveHandle()) return Width();
  // Measuring needs the window; making it does not change what the control
  // shows, so this stays a const query.
  RECT r{};
  os::GetClientRect(const_cast<TWinControl*>(this)->Handle(), &r);
  return r.right - r.left;
}

int TWinControl::ClientHeight() const {
  if (!HandleAllocated() && !CanHaveHandle()) return Height();
  RECT r{};
  os::GetClientRect(const_cast<TWinControl*>(this)->Handle(), &r);
  return r.bottom - r.top;
}

void TWinControl::FontChanged() {
  if (HandleAllocated() && !DeferFont()) SendFontIfChanged();
  ParentFontChanged();
}

void TWinControl::VisibleChanged() {
  if (!HandleAllocated() || IsTopLevel()) return;
  os::ShowWindow(window_.Get(), Visible() ? SW_SHOW : SW_HIDE);
}

void TWinControl::EnabledChanged() {
  if (!HandleAllocated() || IsTopLevel()) return;
  // The style bit is what IsWindowEnabled reads and what the pictures show.
  HWND hwnd = window_.Get();
  auto style = static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
  style = Enabled() ? (style & ~static_cast<DWORD>(WS_DISABLED)) : (style | WS_DISABLED);
  os::SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
}

void TWinControl::SendFontIfChanged() {
  if (!HandleAllocated()) return;
  const HFONT font = Font().Handle();
  if (font == sentFont_) return;
  sentFont_ = font;
  os::SendMessageW(window_.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TWinControl::ParentFontChanged() {
  // The children take the same font: look it (and the screen resolution)
  // up once for all of them.
  const TFontKeepAlive sameFontForAll;
  // By index: a change handler may parent or unparent controls.
  for (std::size_t i = 0; i < controls_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (controls_[i]->ParentFont()) controls_[i]->TakeParentFont();
  }
}

void TWinControl::KeepWindowState() {
  if (!HandleAllocated()) return;
  StoreBounds(CurrentBounds());
  StoreText(GetText());
  for (TControl* c : controls_) {
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->KeepWindowState();
  }
}

void TWinControl::ForgetHandles() {
  DropPendingBounds();
  window_.Release();
  for (TControl* c : controls_) {
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->ForgetHandles();
  }
}

void TWinControl::DestroyHandle() {
  if (!HandleAllocated()) return;
  KeepWindowState();
  if (windowAdopted_) {
    ForgetHandles();
    return;
  }
  window_.Reset();
  // The children's windows went with this one.
  ForgetHandles();
}

LRESULT TWinControl::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only a destruction that did not come from this object finds window_
  // still set: keep what the windows hold, then forget them.
  if (msg == WM_DESTROY && window_.Get() == hwnd) KeepWindowState();
  if (msg == WM_NCDESTROY && window_.Get() == hwnd) ForgetHandles();
  // The default window procedure of Windows keeps no font (WM_GETFONT gives
  // 0 on a window of an application's own class), so the control keeps the
  // one it was sent, as the system's control classes do.
  if (msg == WM_SETFONT) {
    windowFont_ = reinterpret_cast<HFONT>(wParam);
    if (LOWORD(lParam) != 0) os::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    return 0;
  }
  if (msg == WM_GETFONT) return reinterpret_cast<LRESULT>(windowFont_);
  // A minimised window keeps its children where they are.
  if (msg == WM_SIZE && window_.Get() == hwnd && wParam != SIZE_MINIMIZED) Realign();
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK WinControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    os::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* control = reinterpret_cast<TWinControl*>(os::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (control == nullptr) return os::DefWindowProcW(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) os::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  return control->WndProc(hwnd, msg, wParam, lParam);
}

}  // namespace ampliform::vcl
