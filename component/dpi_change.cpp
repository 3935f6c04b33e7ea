// Following a change of the form's resolution (WM_DPICHANGED).
#include <algorithm>
#include <climits>
#include <optional>

#include "component_internals.h"
#include "control_walk.h"
#include "instance_registry.h"

namespace ampliform {
namespace {

// Every record of a list (nil placeholders skipped).
template <class Visit>
void ForEachRecord(TCtrlList& list, Visit visit) {
  for (int i = 0; i < list.Count(); ++i) {
    if (!list.IsNil(i)) visit(*list[i]);
  }
}

// A rectangle the system could suggest: a positive size, and every edge
// within the 16-bit coordinates that WM_MOVE and WM_SIZE carry. Anything
// else came from elsewhere and is not taken.
bool IsPlausibleWindowRect(const RECT& r) {
  constexpr LONG kLow = -32768;
  constexpr LONG kHigh = 32767;
  const auto within = [](LONG v) { return v >= kLow && v <= kHigh; };
  return within(r.left) && within(r.top) && within(r.right) && within(r.bottom) &&
         r.right > r.left && r.bottom > r.top;
}

// The window's outer size, or nothing when it cannot be read.
std::optional<core::WindowSize> WindowSizeOf(HWND hWnd) {
  RECT r{};
  if (!os::GetWindowRect(hWnd, &r)) return std::nullopt;
  return core::WindowSize{r.right - r.left, r.bottom - r.top};
}

// The suggested rectangle's top-left corner with the given size, where that
// stays within the coordinates window messages carry; else the suggestion.
RECT AtSuggestedCorner(const RECT& suggested, core::WindowSize size) {
  const RECT r{suggested.left, suggested.top,
               static_cast<LONG>(std::min<long long>(
                   static_cast<long long>(suggested.left) + size.width, LONG_MAX)),
               static_cast<LONG>(std::min<long long>(
                   static_cast<long long>(suggested.top) + size.height, LONG_MAX))};
  return IsPlausibleWindowRect(r) ? r : suggested;
}

// Thrown out of a walk when a control's font handler destroyed the
// component: nothing of it, and nothing the walk holds, is touched again.
struct ComponentGone {};

}  // namespace

void TAmpliform::FollowResolution(int DpiX, int DpiY) {
  vcl::TCustomForm* form = OwnerForm();
  if (form == nullptr || !FDpi || !FCtrls || !FChildCtrls || !FOwnerFont) return;
  const int oldX = FRunDpiW;
  const int oldY = FRunDpiH;
  // Fonts set here reach the windows at once; their procedures may destroy
  // the window (and the component with it) or detach it.
  const std::uint64_t serial = FSerial;
  const auto gone = [serial] { return registry::FindBySerial(serial) == nullptr; };
  // Controls made since the last pass are recorded at the old resolution.
  SyncCtrls();

  TDpiState& d = *FDpi;
  // Without a design resolution the pass follows the client alone: the base
  // values stay, and the suggested rectangle scales the form.
  const bool designKnown = FDesignDpiW > 0 && FDesignDpiH > 0;
  if (designKnown) {
    const auto convert = [&](TCtrlInfo& r) {
      if (d.BoundsFollow) {
        r.Left = core::FollowDpi(r.LeftAnchor, r.Left, oldX, DpiX);
        r.Top = core::FollowDpi(r.TopAnchor, r.Top, oldY, DpiY);
        r.Width = core::FollowDpi(r.WidthAnchor, r.Width, oldX, DpiX);
        r.Height = core::FollowDpi(r.HeightAnchor, r.Height, oldY, DpiY);
      }
      if (r.Font) r.Font->SetSize(core::FollowDpi(r.FontAnchor, r.Font->Size(), oldX, DpiX));
    };
    ForEachRecord(*FCtrls, convert);
    ForEachRecord(*FChildCtrls, convert);
    FOwnerFont->SetSize(core::FollowDpi(d.FormFont, FOwnerFont->Size(), oldX, DpiX));
  }

  FRunDpiW = DpiX;
  FRunDpiH = DpiY;
  form->SetPixelsPerInch(DpiX);
  if (gone()) return;

  // The pass sets the fonts it scales; the rest take their converted size
  // here, as the load corrects them whatever ResizeFont says. A fixed
  // dialog's fonts also take their binding for the new resolution.
  const bool formFontScaled = FResizeFont && !FNoResizeFntCtls->Contains(form->Name());
  if (designKnown && !formFontScaled) {
    form->Font().SetSize(FOwnerFont->Size());
    if (gone()) return;
  }
  if (!d.BoundsFollow) {
    form->Font().SetPixelsPerInch(core::FontBindingDpi(d.FontDpi, DpiX, false));
    if (gone()) return;
  }
  const bool anyFontKept = !FResizeFont || !FNoResizeFntCtls->Empty();
  if ((designKnown && anyFontKept) || !d.BoundsFollow) {
    const auto apply = [&](vcl::TControl& control, TCtrlInfo& r) {
      if (!r.Font || control.ParentFont()) return;
      if (!d.BoundsFollow && r.FontDpi > 0) {
        control.Font().SetPixelsPerInch(core::FontBindingDpi(r.FontDpi, DpiX, false));
        if (gone()) throw ComponentGone{};
      }
      if (designKnown && (!FResizeFont || FNoResizeFntCtls->Contains(control.Name()))) {
        control.Font().SetSize(r.Font->Size());
        if (gone()) throw ComponentGone{};
      }
    };
    try {
      TControlWalk(*form, *FNoResizeCtls, form->ComponentCount())
          .RunRecorded(*FCtrls, *FChildCtrls,
                       [&](vcl::TControl& control, TCtrlInfo& r, bool) { apply(control, r); });
    } catch (const ComponentGone&) {
      return;
    }
  }

  // The size properties are pixels at the form's resolution. All six
  // convert by the same rounding, so their order among themselves holds.
  FFormWidth = core::FollowDpi(d.FormWidth, FFormWidth, oldX, DpiX);
  FFormHeight = core::FollowDpi(d.FormHeight, FFormHeight, oldY, DpiY);
  FFormMaxWidth = core::FollowDpi(d.MaxWidth, FFormMaxWidth, oldX, DpiX);
  FFormMaxHeight = core::FollowDpi(d.MaxHeight, FFormMaxHeight, oldY, DpiY);
  FFormMinWidth = core::FollowDpi(d.MinWidth, FFormMinWidth, oldX, DpiX);
  FFormMinHeight = core::FollowDpi(d.MinHeight, FFormMinHeight, oldY, DpiY);
  FDesignWindowW = core::FollowDpi(d.DesignWindowW, FDesignWindowW, oldX, DpiX);
  FDesignWindowH = core::FollowDpi(d.DesignWindowH, FDesignWindowH, oldY, DpiY);
}

// The form's window size follows the resolution from its capture
// (TDpiState::Window), not from the rectangle of the moment: the first change
// from a capture gives exactly the rectangle Windows suggests (its linear
// scaling of the window), and any sequence of changes that comes back to the
// capture's resolution gives back exactly the captured size, however the
// system clamped the window in between (to the screen, to FormMaxWidth).
// The capture is taken anew whenever the window's size is not the one the
// last change left: a resize by the user or the application since is a new
// start; a move is not. A maximised or minimised form takes the system's
// rectangle as it is, and its size when restored is a new start.
void TAmpliform::HandleDpiChanged(HWND hWnd, int DpiX, int DpiY, const RECT* Suggested) {
  const std::uint64_t serial = FSerial;
  // The pass of a change while the form is hidden is not its first show:
  // the form is still placed when it is shown.
  struct KeepFirstShow {
    std::uint64_t serial;
    bool resized;
    bool hidden;
    ~KeepFirstShow() {
      if (!hidden) return;
      if (TAmpliform* alive = registry::FindBySerial(serial)) alive->FIsResized = resized;
    }
  } const keep{serial, FIsResized, os::IsWindowVisible(hWnd) == FALSE};
  const bool changes = DpiX > 0 && DpiY > 0 && (DpiX != FRunDpiW || DpiY != FRunDpiH);
  // The window's size for the new resolution, from its capture; read before
  // anything moves the window.
  std::optional<core::WindowSize> anchored;
  if (changes && FDpi && FRunDpiW > 0 && FRunDpiH > 0 && !os::IsZoomed(hWnd) &&
      !os::IsIconic(hWnd)) {
    if (const std::optional<core::WindowSize> live = WindowSizeOf(hWnd)) {
      anchored = core::WindowSizeForDpi(FDpi->Window, *live, FRunDpiW, FRunDpiH, DpiX, DpiY);
    }
  }
  if (changes) {
    FollowResolution(DpiX, DpiY);
    if (registry::FindBySerial(serial) == nullptr) return;
  }
  // The suggested rectangle brings a WM_SIZE, and with it the pass; a
  // rectangle of the same size brings none, and the pass runs here.
  FPassDue = true;
  if (Suggested != nullptr && IsPlausibleWindowRect(*Suggested)) {
    const RECT r = anchored ? AtSuggestedCorner(*Suggested, *anchored) : *Suggested;
    os::SetWindowPos(hWnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
  }
  TAmpliform* alive = registry::FindBySerial(serial);
  if (alive == nullptr) return;
  // What the window came to (the size asked for, or the system's clamp of
  // it) is no new start for the next change.
  if (anchored && alive->FDpi) {
    if (const std::optional<core::WindowSize> now = WindowSizeOf(hWnd)) {
      core::SettleWindowSize(alive->FDpi->Window, *now);
    }
  }
  if (!alive->FPassDue) return;
  alive->FPassDue = false;
  if (os::IsIconic(hWnd)) return;
  RECT client{};
  if (!os::GetClientRect(hWnd, &client)) return;
  alive->HandleSize(hWnd, static_cast<unsigned>(client.right - client.left),
                    static_cast<unsigned>(client.bottom - client.top));
}

}  // namespace ampliform
