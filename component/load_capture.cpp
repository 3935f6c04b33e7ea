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
    if (!Control.ParentFont()) {
      Control.Font().SetSize(core::DivideRounded(Control.Font().Size(), FontFactor));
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
  Control.SetLeft(core::DivideRounded(Info.Left, H));
  Control.SetTop(core::DivideRounded(Info.Top, V));
  Control.SetWidth(core::DivideRounded(Info.Width, H));
  Control.SetHeight(core::DivideRounded(Info.Height, V));
  Info.Left = Info.OldLeft = Control.Left();
  Info.Top = Info.OldTop = Control.Top();
  Info.Width = Info.OldWidth = Control.Width();
  Info.Height = Info.OldHeight = Control.Height();
}

void TAmpliform::Loaded() {
  vcl::TComponent::Loaded();
  if (Designing()) return;

  FOwnerWidth = FDesignFrmW;
  FOwnerHeight = FDesignFrmH;

  {
    const os::ScreenDC screen;
    FRunDpiW = screen.Caps(LOGPIXELSX);
    FRunDpiH = screen.Caps(LOGPIXELSY);
  }

  // A resolution of 0 on either side (a form file without the hidden values,
  // or a screen that reports none) gives a factor of 1.0: no correction.
  const double dw = core::ResolutionFactor(FDesignDpiW, FRunDpiW);
  const double dh = core::ResolutionFactor(FDesignDpiH, FRunDpiH);

  // The component only works on a form; with an owner of another kind it
  // stays inert, as when the form has no field holding it.
  vcl::TCustomForm* form = OwnerForm();
  if (form == nullptr || !FCtrls || !FChildCtrls) return;
  FSelfPointer = form->FieldAddress(Name());
  if (FSelfPointer == nullptr) return;
  registry::Add(*this);

  FOwnerFormName = form->Name();
  FOwnerHandle = form->Handle();
  FOwnerFont = GetFontSetting(*form);
  form->Font().SetSize(core::DivideRounded(form->Font().Size(), dw));
  if (FOwnerFont) {
    FOwnerFont->SetSize(form->Font().Size());
  } else {
    FOwnerFont = std::make_unique<vcl::TFont>();
    FOwnerFont->Assign(form->Font());
  }

  const int count = form->ComponentCount();
  const TControlWalk walk(*form, *FNoResizeCtls, count);
  walk.Run(
      [&](vcl::TControl& control, int ownedCount) {
        auto record = std::make_unique<TCtrlInfo>();
        CaptureControl(control, *record, dw);
        record->ChildCtlCnt = ownedCount;
        FCtrls->Add(std::move(record));
        return true;
      },
      [&](vcl::TFrame& frame, vcl::TControl& child) {
        auto childRecord = std::make_unique<TCtrlInfo>();
        CaptureControl(child, *childRecord, dw);
        childRecord->ParentName = frame.Name();
        FChildCtrls->Add(std::move(childRecord));
      });

  // Bounds are corrected only where the form will be sized to its design:
  // sizeable forms, forms with a first-show size, and maximised bsNone forms.
  const vcl::TFormBorderStyle border = form->BorderStyle();
  const bool correctBounds = (border != vcl::bsNone && border != vcl::bsDialog) ||
                             FFormWidth != 0 || FFormHeight != 0 ||
                             (border == vcl::bsNone && form->WindowState() == vcl::wsMaximized);
  const double h = correctBounds ? dw : 1.0;
  const double v = correctBounds ? dh : 1.0;

  TRecordCursor records(*FCtrls);
  TRecordCursor childRecords(*FChildCtrls);
  walk.Run(
      [&](vcl::TControl& control, int) {
        const int index = records.IndexOf({}, control.Name());
        if (index < 0) return false;
        CorrectControl(control, *(*FCtrls)[index], h, v);
        return true;
      },
      [&](vcl::TFrame& frame, vcl::TControl& child) {
        const int childIndex = childRecords.IndexOf(frame.Name(), child.Name());
        if (childIndex >= 0) CorrectControl(child, *(*FChildCtrls)[childIndex], h, v);
      });

  FCtlCnt = count;
  FChildCtlCnt = CountChildComponents();
  InstallWndProc();
}

}  // namespace ampliform
