// Components for the form-file tests: a probe that records loading and
// streams defined properties, and a button whose SetBounds can fail.
#pragma once

#include <string>
#include <vector>

#include <ampliform/classlib/classes.h>

namespace classlib_test {

namespace vcl = ampliform::vcl;

// Records what it sees while a form file is read. Value is validated (no
// negatives); Hidden and Marker are defined properties.
class TProbe : public vcl::TComponent {
 public:
  // Construction and destruction keep a running count of live probes, so a test can compare it
  // before and after to see whether a failed load left any behind.
  explicit TProbe(vcl::TComponent* owner) : TComponent(owner) { ++Alive(); }
  ~TProbe() override { --Alive(); }

  static const vcl::TClassInfo& StaticClassInfo() {
    static const vcl::TClassInfo info{
        "TProbe",
        &vcl::TComponent::StaticClassInfo(),
        {vcl::IntegerProperty<TProbe>("Value", &TProbe::Value, &TProbe::SetValue),
         vcl::MethodProperty("OnPing")},
        vcl::ComponentFactory<TProbe>()};
    return info;
  }
  [[nodiscard]] const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  [[nodiscard]] int Value() const { return value_; }
  void SetValue(int v) {
    // Thrown before anything is assigned, so a refused value leaves both value_ and loadingWhenSet
    // as they were.
    if (v < 0) throw vcl::EInvalidOperation("Value must not be negative");
    value_ = v;
    loadingWhenSet = (ComponentState() & vcl::csLoading) != 0;
  }

  void Loaded() override {
    // The log gets one name per call, across all probes, so it shows the order in which components
    // were told they are loaded.
    LoadedLog().push_back(Name());
    // Both states are sampled before the inherited Loaded runs, so they show what held on entry,
    // not what the base class makes of them.
    loadingInLoaded = (ComponentState() & vcl::csLoading) != 0;
    ownerLoadingInLoaded = Owner() != nullptr && (Owner()->ComponentState() & vcl::csLoading) != 0;
    TComponent::Loaded();
  }

  void DefineProperties(vcl::TFiler& filer) override {
    TComponent::DefineProperties(filer);
    // The last argument says whether there is a value to write and is worked out at the time of
    // this call: a hidden of 0 counts as nothing to write, as does an empty marker.
    filer.DefineProperty(
        "Hidden", [this](vcl::TReader& r) { hidden = r.ReadInteger(); },
        [this](vcl::TWriter& w) { w.WriteInteger(hidden); }, hidden != 0);
    filer.DefineProperty(
        "Marker", [this](vcl::TReader& r) { marker = r.ReadString(); },
        [this](vcl::TWriter& w) { w.WriteString(marker); }, !marker.empty());
  }

  // Shared by the whole test program and not reset here, so tests should compare with an earlier
  // count.
  static int& Alive() {
    static int alive = 0;
    return alive;
  }
  static std::vector<std::string>& LoadedLog() {
    static std::vector<std::string> log;
    return log;
  }

  int hidden = 0;
  std::string marker;
  bool loadingWhenSet = false;
  // Starts true, unlike loadingWhenSet, so that reading false proves Loaded ran and found the flag
  // cleared.
  bool loadingInLoaded = true;
  bool ownerLoadingInLoaded = true;

 private:
  int value_ = 0;
};

// A button whose window refuses widths above 1000 by throwing.
class TFailingButton : public vcl::TButton {
 public:
  explicit TFailingButton(vcl::TComponent* owner) : TButton(owner) {}
  static const vcl::TClassInfo& StaticClassInfo() {
    static const vcl::TClassInfo info{"TFailingButton",
                                      &vcl::TButton::StaticClassInfo(),
                                      {},
                                      vcl::ComponentFactory<TFailingButton>()};
    return info;
  }
  [[nodiscard]] const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  void SetBounds(int left, int top, int width, int height) override {
    // Checked before the inherited call, so a refused size leaves the bounds unchanged. A width of
    // 1000 still passes; 1001 throws.
    if (width > 1000) throw vcl::EInvalidOperation("Width too large");
    TButton::SetBounds(left, top, width, height);
  }
};

// May be called from several tests, since registering the same class again has no effect.
inline void RegisterTestClasses() {
  vcl::RegisterClass(TProbe::StaticClassInfo());
  vcl::RegisterClass(TFailingButton::StaticClassInfo());
}

}  // namespace classlib_test
