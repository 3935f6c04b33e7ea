// The classes registered before anything else.
#include <ampliform/classlib/builtin_classes.h>

#include <ampliform/classlib/comctrls.h>
#include <ampliform/classlib/extctrls.h>
#include <ampliform/classlib/forms.h>
#include <ampliform/classlib/frames.h>
#include <ampliform/classlib/stdctrls.h>
#include <ampliform/classlib/stdctrls_buttons.h>
#include <ampliform/classlib/stdctrls_lists.h>

namespace ampliform::vcl {

std::vector<const TClassInfo*> BuiltinClasses() {
  return {&TForm::StaticClassInfo(),        &TFrame::StaticClassInfo(),
          &TPanel::StaticClassInfo(),       &TButton::StaticClassInfo(),
          &TEdit::StaticClassInfo(),        &TLabel::StaticClassInfo(),
          &TShape::StaticClassInfo(),       &TLabeledEdit::StaticClassInfo(),
          &TCheckBox::StaticClassInfo(),    &TRadioButton::StaticClassInfo(),
          &TGroupBox::StaticClassInfo(),    &TRadioGroup::StaticClassInfo(),
          &TBitBtn::StaticClassInfo(),      &TSpeedButton::StaticClassInfo(),
          &TStaticText::StaticClassInfo(),  &TComboBox::StaticClassInfo(),
          &TListBox::StaticClassInfo(),     &TMemo::StaticClassInfo(),
          &TMaskEdit::StaticClassInfo(),    &TPageControl::StaticClassInfo(),
          &TTabSheet::StaticClassInfo(),    &TStatusBar::StaticClassInfo(),
          &TToolBar::StaticClassInfo(),     &TToolButton::StaticClassInfo(),
          &TListView::StaticClassInfo(),    &TTreeView::StaticClassInfo(),
          &TProgressBar::StaticClassInfo(), &TTrackBar::StaticClassInfo(),
          &TUpDown::StaticClassInfo(),      &TDateTimePicker::StaticClassInfo(),
          &TSplitter::StaticClassInfo(),    &TImage::StaticClassInfo(),
          &TBevel::StaticClassInfo(),       &TScrollBox::StaticClassInfo(),
          &TStringGrid::StaticClassInfo()};
}

}  // namespace ampliform::vcl
