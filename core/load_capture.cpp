// Load-time capture: the one-time snapshot of the form once it has been read.
#include "Ampliform.h"
#include "component/instance_registry.h"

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

  const HDC screen = os::GetDC(nullptr);
  FRunDpiW = os::GetDeviceCaps(screen, LOGPIXELSX);
  FRunDpiH = os::GetDeviceCaps(screen, LOGPIXELSY);
  os::ReleaseDC(nullptr, screen);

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
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    vcl::TComponent* c = form->Components(i);
    int n = c->ComponentCount();
    if (n > 0) {
      sum += n;
      if (dynamic_cast<vcl::TFrame*>(c) == nullptr) n = 0;
    }
    auto* control = dynamic_cast<vcl::TControl*>(c);
    if (control == nullptr || FNoResizeCtls->Contains(control->Name())) continue;
    auto record = std::make_unique<TCtrlInfo>();
    CaptureControl(*control, *record, dw);
    record->ChildCtlCnt = n;
    FCtrls->Add(std::move(record));
    for (int j = 0; j < n; ++j) {
      auto* child = dynamic_cast<vcl::TControl*>(c->Components(j));
      if (child == nullptr || FNoResizeCtls->Contains(child->Name())) continue;
      auto childRecord = std::make_unique<TCtrlInfo>();
      CaptureControl(*child, *childRecord, dw);
      childRecord->ParentName = c->Name();
      FChildCtrls->Add(std::move(childRecord));
    }
  }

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
  for (int i = 0; i < count; ++i) {
    auto* control = dynamic_cast<vcl::TControl*>(form->Components(i));
    if (control == nullptr || FNoResizeCtls->Contains(control->Name())) continue;
    const int index = records.IndexOf({}, control->Name());
    if (index < 0) continue;
    CorrectControl(*control, *(*FCtrls)[index], h, v);
    if (control->ComponentCount() > 0 && dynamic_cast<vcl::TFrame*>(control) != nullptr) {
      for (int j = 0; j < control->ComponentCount(); ++j) {
        auto* child = dynamic_cast<vcl::TControl*>(control->Components(j));
        if (child == nullptr || FNoResizeCtls->Contains(child->Name())) continue;
        const int childIndex = childRecords.IndexOf(control->Name(), child->Name());
        if (childIndex >= 0) CorrectControl(*child, *(*FChildCtrls)[childIndex], h, v);
      }
    }
  }

  FCtlCnt = count;
  FChildCtlCnt = sum;
  InstallWndProc();
}

}  // namespace ampliform
