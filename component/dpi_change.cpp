// Following a change of the form's resolution (WM_DPICHANGED).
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
  if (designKnown && !formFontScaled) form->Font().SetSize(FOwnerFont->Size());
  if (gone()) return;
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
      }
      if (designKnown && (!FResizeFont || FNoResizeFntCtls->Contains(control.Name()))) {
        control.Font().SetSize(r.Font->Size());
      }
    };
    TRecordCursor records(*FCtrls);
    TRecordCursor childRecords(*FChildCtrls);
    TControlWalk(*form, *FNoResizeCtls, form->ComponentCount())
        .Run(
            [&](vcl::TControl& control, int) {
              if (gone()) return false;
              const int index = records.IndexOf({}, control.Name());
              if (index < 0) return false;
              apply(control, *(*FCtrls)[index]);
              return true;
            },
            [&](vcl::TFrame& frame, vcl::TControl& child) {
              if (gone()) return;
              const int index = childRecords.IndexOf(frame.Name(), child.Name());
              if (index >= 0) apply(child, *(*FChildCtrls)[index]);
            });
    if (gone()) return;
  }

  // The size properties are pixels at the form's resolution. All six
  // convert by the same rounding, so their order among themselves holds.
  FFormWidth = core::FollowDpi(d.FormWidth, FFormWidth, oldX, DpiX);
  FFormHeight = core::FollowDpi(d.FormHeight, FFormHeight, oldY, DpiY);
  FFormMaxWidth = core::FollowDpi(d.MaxWidth, FFormMaxWidth, oldX, DpiX);
  FFormMaxHeight = core::FollowDpi(d.MaxHeight, FFormMaxHeight, oldY, DpiY);
  FFormMinWidth = core::FollowDpi(d.MinWidth, FFormMinWidth, oldX, DpiX);
  FFormMinHeight = core::FollowDpi(d.MinHeight, FFormMinHeight, oldY, DpiY);
}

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
  if (DpiX > 0 && DpiY > 0 && (DpiX != FRunDpiW || DpiY != FRunDpiH)) {
    FollowResolution(DpiX, DpiY);
    if (registry::FindBySerial(serial) == nullptr) return;
  }
  // The suggested rectangle brings a WM_SIZE, and with it the pass; a
  // rectangle of the same size brings none, and the pass runs here.
  FPassDue = true;
  if (Suggested != nullptr && IsPlausibleWindowRect(*Suggested)) {
    os::SetWindowPos(hWnd, nullptr, Suggested->left, Suggested->top,
                     Suggested->right - Suggested->left, Suggested->bottom - Suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
  }
  TAmpliform* alive = registry::FindBySerial(serial);
  if (alive == nullptr || !alive->FPassDue) return;
  alive->FPassDue = false;
  if (os::IsIconic(hWnd)) return;
  RECT client{};
  if (!os::GetClientRect(hWnd, &client)) return;
  alive->HandleSize(hWnd, static_cast<unsigned>(client.right - client.left),
                    static_cast<unsigned>(client.bottom - client.top));
}

}  // namespace ampliform
