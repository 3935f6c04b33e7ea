// The stand-in classes of a form file's unknown objects. Not registered: a
// form file names the class it stands in for, never these.
#include <ampliform/classlib/stand_ins.h>

namespace ampliform::vcl {

const TClassInfo& TStandInControl::StaticClassInfo() {
  static const TClassInfo info{"TStandInControl", &TPanel::StaticClassInfo(), {}, {}};
  return info;
}

const TClassInfo& TStandInComponent::StaticClassInfo() {
  static const TClassInfo info{"TStandInComponent", &TComponent::StaticClassInfo(), {}, {}};
  return info;
}

const TClassInfo& TStandInFrame::StaticClassInfo() {
  static const TClassInfo info{"TStandInFrame", &TFrame::StaticClassInfo(), {}, {}};
  return info;
}

}  // namespace ampliform::vcl
