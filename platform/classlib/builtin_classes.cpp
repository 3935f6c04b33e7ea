// The classes registered before anything else.
#include "platform/classlib/builtin_classes.h"

#include "platform/classlib/forms.h"
#include "platform/classlib/frames.h"
#include "platform/classlib/stdctrls.h"

namespace ampliform::vcl {

std::vector<const TClassInfo*> BuiltinClasses() {
  return {&TForm::StaticClassInfo(),   &TFrame::StaticClassInfo(),      &TPanel::StaticClassInfo(),
          &TButton::StaticClassInfo(), &TEdit::StaticClassInfo(),       &TLabel::StaticClassInfo(),
          &TShape::StaticClassInfo(),  &TLabeledEdit::StaticClassInfo()};
}

}  // namespace ampliform::vcl
