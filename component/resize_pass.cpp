// The resize pass: rescales the form's font and every recorded control.
#include <exception>

#include "component_internals.h"
#include "control_walk.h"
#include <ampliform/core/font_bounds.h>

namespace ampliform {
namespace {

// Locks drawing of the form's window for the control walk and always
// releases it, also when a control's setter throws in the middle. The form's
// redrawing is switched off as well (the lock alone does not spare the
// window system the work of each move), and on again at the end with one
// repaint of the whole form. Only for a visible form: redrawing is switched
// by the window's WS_VISIBLE bit, so switching it on again would show a
// hidden form (a pass before its first showing, a resize while hidden).
class WindowUpdateLock {
 public:
  explicit WindowUpdateLock(HWND window)
      : window_(window != nullptr && os::IsWindowVisible(window) ? window : nullptr) {
    os::LockWindowUpdate(window);
    if (window_ != nullptr) os::SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
  }
  ~WindowUpdateLock() {
    if (window_ != nullptr) {
      os::SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
      os::RedrawWindow(window_, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    os::LockWindowUpdate(nullptr);
  }
  WindowUpdateLock(const WindowUpdateLock&) = delete;
  WindowUpdateLock& operator=(const WindowUpdateLock&) = delete;

 private:
  HWND window_;
};

// Puts a control's ParentFont back to what the record saw on entry if the
// per-control steps are left by an exception.
class ParentFontRestorer {
 public:
  ParentFontRestorer(TCtrlInfo& info, vcl::TControl& control) : info_(info), control_(control) {}
  ~ParentFontRestorer() {
    if (armed_ && info_.Font) {
      try {
        control_.SetParentFont(info_.ParentFont);
      } catch (...) {  // the original failure is the one that matters
      }
    }
  }
  ParentFontRestorer(const ParentFontRestorer&) = delete;
  ParentFontRestorer& operator=(const ParentFontRestorer&) = delete;
  void Disarm() { armed_ = false; }

 private:
  TCtrlInfo& info_;
  vcl::TControl& control_;
  bool armed_ = true;
};

}  // namespace

void TAmpliform::HoldParentFont(bool Entering, TCtrlInfo& Info, vcl::TControl& Control) {
  if (!Info.Font) return;
  if (!Entering) {
    Control.SetParentFont(Info.ParentFont);
    return;
  }
  Info.ParentFont = Control.ParentFont();
  Control.SetParentFont(false);
  if (Info.ParentFont == Info.OrgParentFont) return;
  // The application switched ParentFont since the record last looked: take
  // the base font size anew from what the control shows now.
  if (FPrevScaleF != 0.0) {
    Info.Font->SetSize(core::RebaseFontSize(Control.Font().Size(), FPrevScaleF));
    Info.OldFontSize = Control.Font().Size();
  }
  Info.OrgParentFont = Info.ParentFont;
}

void TAmpliform::ScaleOneControl(TCtrlInfo& Info, vcl::TControl& Control, const core::Scales& S,
                                 bool TopLevel) {
  HoldParentFont(true, Info, Control);
  ParentFontRestorer restorer(Info, Control);

  if (FResizeFont && !FNoResizeFntCtls->Contains(Control.Name()) && Info.Font) {
    int size = core::ScaleControlFont(Info.Font->Size(), S.f);
    if (size == 0) size = 1;
    // MinFontSize and MaxFontSize bound the size the two rules above gave.
    // The font is set once: each change of size makes and sends a font.
    Control.Font().SetSize(core::BoundFontSize(size, FMinFontSize, FMaxFontSize));
  }

  Control.SetTop(core::ScaleBound(Info.Top, S.y));
  Control.SetLeft(core::ScaleBound(Info.Left, S.x));
  Control.SetWidth(core::ScaleBound(Info.Width, S.x));
  Control.SetHeight(core::ScaleBound(Info.Height, S.y));

  // Zero rule: nothing is left at 0, an edge at 0 included.
  if (Control.Top() == 0) Control.SetTop(1);
  if (Control.Left() == 0) Control.SetLeft(1);
  if (Control.Width() == 0) Control.SetWidth(1);
  if (Control.Height() == 0) Control.SetHeight(1);

  Info.OldTop = Control.Top();
  Info.OldLeft = Control.Left();
  Info.OldWidth = Control.Width();
  Info.OldHeight = Control.Height();
  if (Info.Font) Info.OldFontSize = Control.Font().Size();

  if (TopLevel) {
    FPrevScaleX = S.x;
    FPrevScaleY = S.y;
    FPrevScaleF = S.f;
  }

  restorer.Disarm();
  HoldParentFont(false, Info, Control);
}

core::Scales TAmpliform::ResizeControls(unsigned ClientWidth, unsigned ClientHeight) {
  const core::Scales scales =
      core::ComputeScales(ClientWidth, ClientHeight, FOwnerWidth, FOwnerHeight, FDesignDpiW,
                          FDesignDpiH, FRunDpiW, FRunDpiH);
  vcl::TCustomForm* form = OwnerForm();
  if (form == nullptr || !FCtrls || !FChildCtrls || !FNoResizeCtls || !FNoResizeFntCtls ||
      !FOwnerFont) {
    return scales;  // not loaded: nothing to scale against
  }

  SyncCtrls();

  // The controls' windows move once, when the walk is done, and reads during
  // the walk return the bounds they will take. The batch is opened before the
  // form's font is set, so that the font the form passes on to its controls
  // reaches their windows once, with their own changes, at the commit.
  vcl::TBoundsBatch batch(*form);
  // The pass sets the bounds and fonts: auto-sized labels keep what it gives.
  const vcl::TUpdatingScope updating(*form);

  if (FResizeFont && !FNoResizeFntCtls->Contains(form->Name())) {
    form->Font().SetSize(core::BoundFontSize(core::ScaleFormFont(FOwnerFont->Size(), scales.f),
                                             FMinFontSize, FMaxFontSize));
  }

  const WindowUpdateLock lock(FOwnerHandle);
  try {
    TControlWalk(*form, *FNoResizeCtls, form->ComponentCount())
        .RunRecorded(*FCtrls, *FChildCtrls,
                     [&](vcl::TControl& control, TCtrlInfo& record, bool inFrame) {
                       ScaleOneControl(record, control, scales, !inFrame);
                     });
  } catch (...) {
    // What was set is still applied, while drawing is locked.
    try {
      batch.Commit();
    } catch (...) {  // the original failure is the one that matters
    }
    throw;
  }
  batch.Commit();
  return scales;
}

}  // namespace ampliform
