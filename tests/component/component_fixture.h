// Forms read from form files, on the backend the run chose (DesktopTest).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <ampliform/ampliform.h>
#include "ampliform_peer.h"
#include <ampliform/geometry/composition.h>
#include "desktop_test.h"

namespace ampliform::testing {

// A form class that counts the messages reaching its own window procedure,
// i.e. what the component passes on. Form files name it TRecordingForm.
class TRecordingForm : public vcl::TForm {
 public:
  explicit TRecordingForm(vcl::TComponent* owner) : vcl::TForm(owner) {}
  static const vcl::TClassInfo& StaticClassInfo();
  [[nodiscard]] const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  [[nodiscard]] int Count(UINT msg) const;
  std::vector<UINT> messages;
  UINT throwOn = 0;  // a message the form's procedure fails on (std::runtime_error)

 protected:
  LRESULT WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
};

// A form file: the form's property lines, the component's, then controls.
std::string FormText(const std::string& formProps, const std::string& componentProps,
                     const std::string& controls, const std::string& formClass = "TRecordingForm");

// The hidden values of a form designed at w x h and dpi.
std::string Hidden(int w, int h, int dpi = 96);

class ComponentTest : public DesktopTest {
 protected:
  void SetUp() override;
  TRecordingForm& Load(const std::string& text);
  static TAmpliform& Amp(vcl::TForm& f, const std::string& name = "Ampliform1");
  static vcl::TControl& Ctl(vcl::TComponent& owner, const std::string& name);
  static void SendSize(vcl::TForm& f, unsigned w, unsigned h, WPARAM kind = SIZE_RESTORED);
  // The screen's LOGPIXELSY, as the backend reports it.
  static int ScreenDpi();
  // Puts the simulated desktop at dpi; on real windows skips unless the
  // screen has that resolution already (returns false then).
  bool RunAtDpi(int dpi);

  std::vector<std::unique_ptr<vcl::TForm>> forms;
};

}  // namespace ampliform::testing
