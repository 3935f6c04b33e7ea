// Form-file streaming of TAmpliform (published properties and the four
// hidden design metrics) and its palette registration.
#include "component_internals.h"
#include <ampliform/os/screen_dc.h>

namespace ampliform {
namespace {

const std::vector<std::string>& FormPosNames() {
  static const std::vector<std::string> names = {
      "rpDefault",      "rpTopLeft",     "rpTopCenter",  "rpTopRight",     "rpMiddleLeft",
      "rpMiddleCenter", "rpMiddleRight", "rpBottomLeft", "rpBottomCenter", "rpBottomRight"};
  return names;
}

vcl::TClassInfo MakeClassInfo() {
  using T = TAmpliform;
  const auto notEmpty = [](auto get) {
    return std::function<bool(const T&)>([get](const T& c) { return !(c.*get)().empty(); });
  };
  const auto notZero = [](auto get) {
    return std::function<bool(const T&)>([get](const T& c) { return (c.*get)() != 0; });
  };
  vcl::TClassInfo info;
  info.Name = "TAmpliform";
  info.Parent = &vcl::TComponent::StaticClassInfo();
  // The defaults are the member initialisers: a component a designer adds
  // to a form file is written without them (a form written whole, from
  // code, still gives every value).
  info.Props = {
      vcl::WithDefault(vcl::EnumProperty<T, TResizeFormPos>("FormPos", FormPosNames(), &T::FormPos,
                                                            &T::SetFormPos),
                       rpDefault),
      vcl::WithDefault(vcl::IntegerProperty<T>("FormWidth", &T::FormWidth, &T::SetFormWidth), 0),
      vcl::WithDefault(vcl::IntegerProperty<T>("FormHeight", &T::FormHeight, &T::SetFormHeight), 0),
      vcl::WithDefault(
          vcl::IntegerProperty<T>("FormMaxWidth", &T::FormMaxWidth, &T::SetFormMaxWidth), 0),
      vcl::WithDefault(
          vcl::IntegerProperty<T>("FormMaxHeight", &T::FormMaxHeight, &T::SetFormMaxHeight), 0),
      vcl::WithDefault(
          vcl::IntegerProperty<T>("FormMinWidth", &T::FormMinWidth, &T::SetFormMinWidth), 0),
      vcl::WithDefault(
          vcl::IntegerProperty<T>("FormMinHeight", &T::FormMinHeight, &T::SetFormMinHeight), 0),
      vcl::WithDefault(vcl::BooleanProperty<T>("ResizeFont", &T::ResizeFont, &T::SetResizeFont), 1),
      // The font bounds are written only when set, so that a file written
      // without them reads as it always did.
      vcl::IntegerProperty<T>("MinFontSize", &T::MinFontSize, &T::SetMinFontSize,
                              notZero(&T::MinFontSize)),
      vcl::IntegerProperty<T>("MaxFontSize", &T::MaxFontSize, &T::SetMaxFontSize,
                              notZero(&T::MaxFontSize)),
      // The two texts are written only when they are not empty.
      vcl::StringProperty<T>("NoResizeFntCtl", &T::NoResizeFntCtl, &T::SetNoResizeFntCtl,
                             notEmpty(&T::NoResizeFntCtl)),
      vcl::StringProperty<T>("NoResizeCtl", &T::NoResizeCtl, &T::SetNoResizeCtl,
                             notEmpty(&T::NoResizeCtl)),
      vcl::WithDefault(vcl::BooleanProperty<T>("Enabled", &T::Enabled, &T::SetEnabled), 1),
      vcl::WithDefault(
          vcl::BooleanProperty<T>("ValidTaskbar", &T::ValidTaskbar, &T::SetValidTaskbar), 1),
      // Written only when on: the files of forms that leave it off stay as
      // they were.
      vcl::WithDefault(vcl::BooleanProperty<T>("DesignSizeIsMinimum", &T::DesignSizeIsMinimum,
                                               &T::SetDesignSizeIsMinimum,
                                               [](const T& c) { return c.DesignSizeIsMinimum(); }),
                       0),
      // Published, but a handler is code: it is never streamed.
      vcl::MethodProperty("OnExitResize"),
  };
  info.Create = vcl::ComponentFactory<T>();
  return info;
}

// The screen's resolution as the writers record it.
int ScreenDpi(int index) {
  return os::ScreenDC().Caps(index);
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

const vcl::TClassInfo& TAmpliform::ClassInfo() const {
  return StaticClassInfo();
}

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
  // The resolution the form runs at (its monitor's, after a change), which
  // the bounds and fonts written are in.
  Filer.DefineProperty(
      "DesignDpiW", [this](vcl::TReader& r) { FDesignDpiW = r.ReadInteger(); },
      [this](vcl::TWriter& w) {
        w.WriteInteger(FDpi && FRunDpiW > 0 ? FRunDpiW : ScreenDpi(LOGPIXELSX));
      },
      true);
  Filer.DefineProperty(
      "DesignDpiH", [this](vcl::TReader& r) { FDesignDpiH = r.ReadInteger(); },
      [this](vcl::TWriter& w) {
        w.WriteInteger(FDpi && FRunDpiH > 0 ? FRunDpiH : ScreenDpi(LOGPIXELSY));
      },
      true);
}

void Register() {
  vcl::RegisterComponents("QxCtrl", {&TAmpliform::StaticClassInfo()});
}

}  // namespace ampliform
