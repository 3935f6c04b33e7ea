// The classes registered before anything else.
#include <ampliform/classlib/builtin_classes.h>

#include <ampliform/classlib/forms.h>
#include <ampliform/classlib/frames.h>
#include <ampliform/classlib/stdctrls.h>

namespace ampliform::vcl {

std::vector<const TClassInfo*> BuiltinClasses() {
  return {&TForm::StaticClassInfo(),   &TFrame::StaticClassInfo(),      &TPanel::StaticClassInfo(),
          &TButton::StaticClassInfo(), &TEdit::StaticClassInfo(),       &TLabel::StaticClassInfo(),
          &TShape::StaticClassInfo(),  &TLabeledEdit::StaticClassInfo()};
}

}  // namespace ampliform::vcl
