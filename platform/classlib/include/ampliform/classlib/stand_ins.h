// The stand-ins a form file's objects of classes the library does not have
// are read as: a windowed control (a panel) for an object with bounds or with
// controls inside it, a plain component otherwise (menus, actions, image
// lists, timers, data access). Each keeps the class name it was read as.
#pragma once

#include <string>
#include <utility>

#include <ampliform/classlib/frames.h>
#include <ampliform/classlib/stdctrls.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

class TStandInControl : public TPanel {
 public:
  TStandInControl(TComponent* owner, std::string readClassName)
      : TPanel(owner), readClassName_(std::move(readClassName)) {}
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  [[nodiscard]] std::string ReadClassName() const override { return readClassName_; }

 private:
  std::string readClassName_;
};

class TStandInComponent : public TComponent {
 public:
  TStandInComponent(TComponent* owner, std::string readClassName)
      : TComponent(owner), readClassName_(std::move(readClassName)) {}
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  [[nodiscard]] std::string ReadClassName() const override { return readClassName_; }

 private:
  std::string readClassName_;
};

// A frame of the application's own class (an inline object merged with its
// frame's file, or a frame file's root): a TFrame that owns what it holds.
class TStandInFrame : public TFrame {
 public:
  TStandInFrame(TComponent* owner, std::string readClassName)
      : TFrame(owner), readClassName_(std::move(readClassName)) {}
  static const TClassInfo& StaticClassInfo();
  [[nodiscard]] const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  [[nodiscard]] std::string ReadClassName() const override { return readClassName_; }

 private:
  std::string readClassName_;
};

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
