// TFrame: a container that owns the controls placed on it (they are parented
// to it too). A frame read from a form file gets a published field per named
// component it owns, as a form does.
#pragma once

#include <string>

#include <ampliform/classlib/controls.h>
#include <ampliform/classlib/published_fields.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// A child window of the library's frame class. Default size 320 x 240.
class TFrame : public TWinControl, public TPublishedFields {
 public:
  explicit TFrame(TComponent* owner);
  // Destroys the owned components first, while the frame is whole.
  ~TFrame() override;

  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

  void* FieldAddress(const std::string& name) override { return FieldAt(name); }

 protected:
  void CreateParams(TCreateParams& params) const override;
  void SetFieldReference(const std::string& fieldName, TComponent* value) override {
    AssignField(fieldName, value);
  }
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
