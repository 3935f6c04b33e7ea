// Form-file streaming of TAmpliform (published properties and the four
// hidden design metrics) and its palette registration.
#include "Ampliform.h"

namespace ampliform {
namespace {

const std::vector<std::string>& FormPosNames() {
  static const std::vector<std::string> names = {
      "rpDefault",     "rpTopLeft",      "rpTopCenter",   "rpTopRight",     "rpMiddleLeft",
      "rpMiddleCenter", "rpMiddleRight", "rpBottomLeft", "rpBottomCenter", "rpBottomRight"};
  return names;
}

TAmpliform& Self(vcl::TObject& o) { return static_cast<TAmpliform&>(o); }
const TAmpliform& Self(const vcl::TObject& o) { return static_cast<const TAmpliform&>(o); }

vcl::TPropInfo IntegerProp(std::string name, int (TAmpliform::*get)() const, void (TAmpliform::*set)(int)) {
  vcl::TPropInfo p;
  p.Name = std::move(name);
  p.Kind = vcl::TPropKind::Integer;
  p.GetOrd = [get](const vcl::TObject& o) { return static_cast<long long>((Self(o).*get)()); };
  p.SetOrd = [set](vcl::TObject& o, long long v) { (Self(o).*set)(static_cast<int>(v)); };
  return p;
}

vcl::TPropInfo BooleanProp(std::string name, bool (TAmpliform::*get)() const, void (TAmpliform::*set)(bool)) {
  vcl::TPropInfo p;
  p.Name = std::move(name);
  p.Kind = vcl::TPropKind::Boolean;
  p.GetOrd = [get](const vcl::TObject& o) { return static_cast<long long>((Self(o).*get)()); };
  p.SetOrd = [set](vcl::TObject& o, long long v) { (Self(o).*set)(v != 0); };
  return p;
}

vcl::TPropInfo StringProp(std::string name, const std::string& (TAmpliform::*get)() const,
                          void (TAmpliform::*set)(const std::string&)) {
  vcl::TPropInfo p;
  p.Name = std::move(name);
  p.Kind = vcl::TPropKind::String;
  p.GetStr = [get](const vcl::TObject& o) { return (Self(o).*get)(); };
  p.SetStr = [set](vcl::TObject& o, const std::string& v) { (Self(o).*set)(v); };
  // The two texts are written only when they are not empty.
  p.IsStored = [get](const vcl::TObject& o) { return !(Self(o).*get)().empty(); };
  return p;
}

vcl::TClassInfo MakeClassInfo() {
  vcl::TClassInfo info;
  info.Name = "TAmpliform";
  info.Parent = &vcl::TComponent::StaticClassInfo();
  vcl::TPropInfo formPos;
  formPos.Name = "FormPos";
  formPos.Kind = vcl::TPropKind::Enumeration;
  formPos.EnumNames = FormPosNames();
  formPos.GetOrd = [](const vcl::TObject& o) { return static_cast<long long>(Self(o).FormPos()); };
  formPos.SetOrd = [](vcl::TObject& o, long long v) {
    Self(o).SetFormPos(static_cast<TResizeFormPos>(v));
  };
  info.Props.push_back(std::move(formPos));
  info.Props.push_back(IntegerProp("FormWidth", &TAmpliform::FormWidth, &TAmpliform::SetFormWidth));
  info.Props.push_back(IntegerProp("FormHeight", &TAmpliform::FormHeight, &TAmpliform::SetFormHeight));
  info.Props.push_back(IntegerProp("FormMaxWidth", &TAmpliform::FormMaxWidth, &TAmpliform::SetFormMaxWidth));
  info.Props.push_back(IntegerProp("FormMaxHeight", &TAmpliform::FormMaxHeight, &TAmpliform::SetFormMaxHeight));
  info.Props.push_back(IntegerProp("FormMinWidth", &TAmpliform::FormMinWidth, &TAmpliform::SetFormMinWidth));
  info.Props.push_back(IntegerProp("FormMinHeight", &TAmpliform::FormMinHeight, &TAmpliform::SetFormMinHeight));
  info.Props.push_back(BooleanProp("ResizeFont", &TAmpliform::ResizeFont, &TAmpliform::SetResizeFont));
  info.Props.push_back(StringProp("NoResizeFntCtl", &TAmpliform::NoResizeFntCtl, &TAmpliform::SetNoResizeFntCtl));
  info.Props.push_back(StringProp("NoResizeCtl", &TAmpliform::NoResizeCtl, &TAmpliform::SetNoResizeCtl));
  info.Props.push_back(BooleanProp("Enabled", &TAmpliform::Enabled, &TAmpliform::SetEnabled));
  info.Props.push_back(BooleanProp("ValidTaskbar", &TAmpliform::ValidTaskbar, &TAmpliform::SetValidTaskbar));
  info.Create = [](vcl::TComponent* owner) -> std::unique_ptr<vcl::TComponent> {
    return std::make_unique<TAmpliform>(owner);
  };
  return info;
}

// The screen's resolution as the writers record it.
int ScreenDpi(int index) {
  const HDC screen = os::GetDC(nullptr);
  const int dpi = os::GetDeviceCaps(screen, index);
  os::ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

const vcl::TClassInfo& TAmpliform::StaticClassInfo() {
  static const vcl::TClassInfo info = [] {
    vcl::TClassInfo made = MakeClassInfo();
    return made;
  }();
  static const bool registered = [] {
    vcl::RegisterClass(info);
    return true;
  }();
  (void)registered;
  return info;
}

const vcl::TClassInfo& TAmpliform::ClassInfo() const { return StaticClassInfo(); }

void TAmpliform::DefineProperties(vcl::TFiler& Filer) {
  vcl::TComponent::DefineProperties(Filer);
  // The writers take the live values every time the form is written.
  Filer.DefineProperty(
      "DesignFrmW", [this](vcl::TReader& r) { FDesignFrmW = r.ReadInteger(); },
      [this](vcl::TWriter& w) {
        const vcl::TCustomForm* form = OwnerForm();
        w.WriteInteger(form != nullptr ? form->ClientWidth() : 0);
      },
      true);
  Filer.DefineProperty(
      "DesignFrmH", [this](vcl::TReader& r) { FDesignFrmH = r.ReadInteger(); },
      [this](vcl::TWriter& w) {
        const vcl::TCustomForm* form = OwnerForm();
        w.WriteInteger(form != nullptr ? form->ClientHeight() : 0);
      },
      true);
  Filer.DefineProperty(
      "DesignDpiW", [this](vcl::TReader& r) { FDesignDpiW = r.ReadInteger(); },
      [](vcl::TWriter& w) { w.WriteInteger(ScreenDpi(LOGPIXELSX)); }, true);
  Filer.DefineProperty(
      "DesignDpiH", [this](vcl::TReader& r) { FDesignDpiH = r.ReadInteger(); },
      [](vcl::TWriter& w) { w.WriteInteger(ScreenDpi(LOGPIXELSY)); }, true);
}

void Register() { vcl::RegisterComponents("QxCtrl", {&TAmpliform::StaticClassInfo()}); }

}  // namespace ampliform
