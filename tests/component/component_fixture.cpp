/*
 * Builds forms from form-file text and drives them with window messages. SetUp registers the form
 * class first, because the text that Load reads names it. Load stores the form in the fixture and
 * returns a reference, which the lookups and SendSize then work on.
 */
#include "component_fixture.h"

#include <algorithm>
#include <stdexcept>

namespace ampliform::testing {

const vcl::TClassInfo& TRecordingForm::StaticClassInfo() {
  // Built once, on the first call, so every caller gets the same object and its address stays
  // valid as a Parent pointer.
  static const vcl::TClassInfo info = [] {
    vcl::TClassInfo i;
    i.Name = "TRecordingForm";
    i.Parent = &vcl::TForm::StaticClassInfo();
    i.Create = [](vcl::TComponent* owner) -> std::unique_ptr<vcl::TComponent> {
      return std::make_unique<TRecordingForm>(owner);
    };
    return i;
  }();
  return info;
}

int TRecordingForm::Count(UINT msg) const {
  return static_cast<int>(std::count(messages.begin(), messages.end(), msg));
}

LRESULT TRecordingForm::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Recorded before the throw, so Count also includes a message that fails.
  messages.push_back(msg);
  if (throwOn != 0 && msg == throwOn) throw std::runtime_error("the form's procedure failed");
  return vcl::TForm::WndProc(hwnd, msg, wParam, lParam);
}

// Each argument must be empty or end in a newline, since the pieces are joined as they are. The
// controls follow the component's own end, which makes them its siblings.
std::string FormText(const std::string& formProps, const std::string& componentProps,
                     const std::string& controls, const std::string& formClass) {
  return "object Form1: " + formClass + "\n" + formProps + "  object Ampliform1: TAmpliform\n" +
         componentProps + "  end\n" + controls + "end\n";
}

std::string Hidden(int w, int h, int dpi) {
  return "    DesignFrmW = " + std::to_string(w) + "\n    DesignFrmH = " + std::to_string(h) +
         "\n    DesignDpiW = " + std::to_string(dpi) + "\n    DesignDpiH = " + std::to_string(dpi) +
         "\n";
}

void ComponentTest::SetUp() {
  vcl::RegisterClass(TRecordingForm::StaticClassInfo());
  ResetCompositionForTesting(FALSE);
}

TRecordingForm& ComponentTest::Load(const std::string& text) {
  // The reference returned lasts until forms is cleared; later loads move only the owning
  // pointers, not the forms.
  forms.push_back(vcl::ReadForm(text, "test.dfm"));
  auto* f = dynamic_cast<TRecordingForm*>(forms.back().get());
  if (f == nullptr) throw std::runtime_error("the form file does not make a TRecordingForm");
  return *f;
}

TAmpliform& ComponentTest::Amp(vcl::TForm& f, const std::string& name) {
  // A missing name and a component of another type both give null here, so both throw.
  auto* amp = dynamic_cast<TAmpliform*>(f.FindComponent(name));
  if (amp == nullptr) throw std::runtime_error("no component " + name);
  return *amp;
}

vcl::TControl& ComponentTest::Ctl(vcl::TComponent& owner, const std::string& name) {
  auto* c = dynamic_cast<vcl::TControl*>(owner.FindComponent(name));
  if (c == nullptr) throw std::runtime_error("no control " + name);
  return *c;
}

void ComponentTest::SendSize(vcl::TForm& f, unsigned w, unsigned h, WPARAM kind) {
  // Sends only the message, without resizing the window itself. Each size keeps its low 16 bits,
  // so 65537 would arrive as 1.
  os::SendMessageW(f.Handle(), WM_SIZE, kind,
                   MAKELPARAM(static_cast<WORD>(w), static_cast<WORD>(h)));
}

int ComponentTest::ScreenDpi() {
  HDC dc = os::GetDC(nullptr);
  const int dpi = os::GetDeviceCaps(dc, LOGPIXELSY);
  os::ReleaseDC(nullptr, dc);
  return dpi;
}

bool ComponentTest::RunAtDpi(int dpi) {
  if (Sim() != nullptr) {
    Sim()->SetDpi(dpi, dpi);
    return true;
  }
  // Compares the vertical resolution only and changes nothing.
  return ScreenDpi() == dpi;
}

}  // namespace ampliform::testing
