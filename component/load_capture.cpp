// Load-time capture: the one-time snapshot of the form once it has been read.
#include "component_internals.h"
#include "control_walk.h"
#include "instance_registry.h"
#include <ampliform/os/screen_dc.h>

namespace ampliform {

void TAmpliform::CaptureControl(vcl::TControl& Control, TCtrlInfo& Info, double FontFactor) {
  Info.Name = Control.Name();
  Info.Font = GetFontSetting(Control);
  Info.ParentFont = true;
  Info.OrgParentFont = true;
  if (Info.Font) {
    Info.ParentFont = Control.ParentFont();
    Info.OrgParentFont = Info.ParentFont;
    // A control that inherits its font is not corrected itself: it takes the
    // corrected size of its parent.
    const int designed = Control.Font().Size();
    if (!Control.ParentFont()) {
      Control.Font().SetSize(core::DivideRounded(designed, FontFactor));
      Info.FontAnchor = core::AnchorAtLoad(designed, Control.Font().Size(), FDesignDpiW, FRunDpiW);
    }
    Info.Font->SetSize(Control.Font().Size());
    Info.OldFontSize = Control.Font().Size();
  }
  Info.Left = Control.Left();
  Info.Top = Control.Top();
  Info.Width = Control.Width();
  Info.Height = Control.Height();
}

void TAmpliform::CorrectControl(vcl::TControl& Control, TCtrlInfo& Info, double H, double V) {
  const int left = Info.Left;
  const int top = Info.Top;
  const int width = Info.Width;
  const int height = Info.Height;
  Control.SetLeft(core::DivideRounded(left, H));
  Control.SetTop(core::DivideRounded(top, V));
  Control.SetWidth(core::DivideRounded(width, H));
  Control.SetHeight(core::DivideRounded(height, V));
  Info.Left = Info.OldLeft = Control.Left();
  Info.Top = Info.OldTop = Control.Top();
  Info.Width = Info.OldWidth = Control.Width();
  Info.Height = Info.OldHeight = Control.Height();
  Info.LeftAnchor = core::AnchorAtLoad(left, Info.Left, FDesignDpiW, FRunDpiW);
  Info.TopAnchor = core::AnchorAtLoad(top, Info.Top, FDesignDpiH, FRunDpiH);
  Info.WidthAnchor = core::AnchorAtLoad(width, Info.Width, FDesignDpiW, FRunDpiW);
  Info.HeightAnchor = core::AnchorAtLoad(height, Info.Height, FDesignDpiH, FRunDpiH);
}

void TAmpliform::BindControlFont(vcl::TControl& Control, TCtrlInfo& Info, int CaptureDpi) {
  // A control that inherits its font inherits the binding with it.
  if (!FDpi || !Info.Font || Control.ParentFont()) return;
  Info.FontDpi = CaptureDpi;
  Control.Font().SetPixelsPerInch(core::FontBindingDpi(CaptureDpi, FRunDpiW, FDpi->BoundsFollow));
}

// Load-time capture, step by step: each step leaves the component as the
// next one expects it, and a form it cannot work on leaves it inert.
void TAmpliform::Loaded() {
  vcl::TComponent::Loaded();
  if (Designing()) return;

  FOwnerWidth = FDesignFrmW;
  FOwnerHeight = FDesignFrmH;
  MeasureScreenDpi();
  vcl::TCustomForm* owner = OwnerForm();
  if (owner == nullptr) return;
  // The correction sets the bounds and fonts: auto-sized labels keep what it
  // gives.
  const vcl::TUpdatingScope updating(*owner);
  vcl::TCustomForm* form = RegisterWithForm();
  if (form == nullptr) return;

  // A resolution of 0 on either side (a form file without the hidden values,
  // or a screen that reports none) gives a factor of 1.0: no correction.
  const double dw = core::ResolutionFactor(FDesignDpiW, FRunDpiW);
  const double dh = core::ResolutionFactor(FDesignDpiH, FRunDpiH);
  SnapshotForm(*form, dw);

  const int count = form->ComponentCount();
  const TControlWalk walk(*form, *FNoResizeCtls, count);
  RecordControls(walk, dw);
  CorrectLoadedBounds(*form, walk, dw, dh);
  InstallAfterLoad(*form, count);
}

void TAmpliform::MeasureScreenDpi() {
  const os::ScreenDC screen;
  FRunDpiW = screen.Caps(LOGPIXELSX);
  FRunDpiH = screen.Caps(LOGPIXELSY);
}

vcl::TCustomForm* TAmpliform::RegisterWithForm() {
  // The component only works on a form; with an owner of another kind it
  // stays inert, as when the form has no field holding it.
  vcl::TCustomForm* form = OwnerForm();
  if (form == nullptr || !FCtrls || !FChildCtrls) return nullptr;
  FSelfPointer = form->FieldAddress(Name());
  if (FSelfPointer == nullptr) return nullptr;
  registry::Add(*this);

  FOwnerFormName = form->Name();
  FOwnerHandle = form->Handle();
  // The resolution of the form's own monitor, where the system can tell it.
  // It is one value; a screen whose two resolutions differ keeps its
  // vertical one when the horizontal ones agree.
  if (const UINT own = os::GetDpiForWindow(FOwnerHandle); own > 0 && own <= 0xFFFF) {
    if (static_cast<int>(own) != FRunDpiW) FRunDpiH = static_cast<int>(own);
    FRunDpiW = static_cast<int>(own);
  }
  form->SetPixelsPerInch(FRunDpiW);
  return form;
}

void TAmpliform::SnapshotForm(vcl::TCustomForm& form, double dw) {
  // Bounds are corrected only where the form will be sized to its design:
  // sizeable forms, forms with a first-show size, and maximised bsNone forms.
  const vcl::TFormBorderStyle border = form.BorderStyle();
  const bool correctBounds = (border != vcl::bsNone && border != vcl::bsDialog) ||
                             FFormWidth != 0 || FFormHeight != 0 ||
                             (border == vcl::bsNone && form.WindowState() == vcl::wsMaximized);
  FDpi = std::make_unique<TDpiState>();
  FDpi->BoundsFollow = correctBounds;
  // Sizes are bound to pixels at the resolution they were designed at; a
  // form file without one binds them where the form first runs.
  const int fontDpi = FDesignDpiW > 0 ? FDesignDpiW : FRunDpiW;
  FDpi->FontDpi = fontDpi;

  FOwnerFont = GetFontSetting(form);
  const int designedFontSize = form.Font().Size();
  form.Font().SetSize(core::DivideRounded(designedFontSize, dw));
  form.Font().SetPixelsPerInch(core::FontBindingDpi(fontDpi, FRunDpiW, correctBounds));
  FDpi->FormFont = core::AnchorAtLoad(designedFontSize, form.Font().Size(), FDesignDpiW, FRunDpiW);
  if (FOwnerFont) {
    FOwnerFont->SetSize(form.Font().Size());
  } else {
    FOwnerFont = std::make_unique<vcl::TFont>();
    FOwnerFont->Assign(form.Font());
  }
}

void TAmpliform::RecordControls(const TControlWalk& walk, double dw) {
  const int fontDpi = FDpi->FontDpi;
  walk.Run(
      [&](vcl::TControl& control, int ownedCount) {
        auto record = std::make_unique<TCtrlInfo>();
        CaptureControl(control, *record, dw);
        BindControlFont(control, *record, fontDpi);
        record->ChildCtlCnt = ownedCount;
        FCtrls->Add(std::move(record));
        return true;
      },
      [&](vcl::TFrame& frame, vcl::TControl& child) {
        auto childRecord = std::make_unique<TCtrlInfo>();
        CaptureControl(child, *childRecord, dw);
        BindControlFont(child, *childRecord, fontDpi);
        childRecord->ParentName = frame.Name();
        FChildCtrls->Add(std::move(childRecord));
      });
}

void TAmpliform::CorrectLoadedBounds(vcl::TCustomForm& form, const TControlWalk& walk, double dw,
                                     double dh) {
  const bool correctBounds = FDpi->BoundsFollow;
  const double h = correctBounds ? dw : 1.0;
  const double v = correctBounds ? dh : 1.0;
  walk.RunRecorded(*FCtrls, *FChildCtrls, [&](vcl::TControl& control, TCtrlInfo& record, bool) {
    CorrectControl(control, record, h, v);
  });

  // The client follows its controls, before the window procedure is ours:
  // the form comes up at its design's physical size and no pass runs here.
  if (correctBounds) {
    const int clientWidth = core::DivideRounded(form.ClientWidth(), h);
    const int clientHeight = core::DivideRounded(form.ClientHeight(), v);
    if (clientWidth != form.ClientWidth() || clientHeight != form.ClientHeight()) {
      form.SetClientSizeNow(clientWidth, clientHeight);
    }
  }
}

void TAmpliform::InstallAfterLoad(const vcl::TCustomForm& form, int count) {
  // The size properties are pixels at the resolution the form runs at.
  FDpi->FormWidth = core::DpiAnchor{FFormWidth, FRunDpiW, FFormWidth};
  FDpi->FormHeight = core::DpiAnchor{FFormHeight, FRunDpiH, FFormHeight};
  FDpi->MaxWidth = core::DpiAnchor{FFormMaxWidth, FRunDpiW, FFormMaxWidth};
  FDpi->MaxHeight = core::DpiAnchor{FFormMaxHeight, FRunDpiH, FFormMaxHeight};
  FDpi->MinWidth = core::DpiAnchor{FFormMinWidth, FRunDpiW, FFormMinWidth};
  FDpi->MinHeight = core::DpiAnchor{FFormMinHeight, FRunDpiH, FFormMinHeight};
  // The window's size as designed, the form now being at it.
  FDesignWindowW = form.Width();
  FDesignWindowH = form.Height();
  FDpi->DesignWindowW = core::DpiAnchor{FDesignWindowW, FRunDpiW, FDesignWindowW};
  FDpi->DesignWindowH = core::DpiAnchor{FDesignWindowH, FRunDpiH, FDesignWindowH};

  FCtlCnt = count;
  FChildCtlCnt = CountChildComponents();
  InstallWndProc();
}

}  // namespace ampliform
