// A form built in code on the simulated desktop, with a component dropped on it.
#pragma once

#include <memory>
#include <string>

#include <ampliform/ampliform.h>
#include "ampliform_peer.h"
#include "sim_fixture.h"

namespace ampliform::testing {

class CoreFormTest : public SimDesktopTest {
 protected:
  void SetUp() override {
    form = std::make_unique<vcl::TForm>(nullptr);
    form->SetName("Form1");
    form->SetBorderStyle(vcl::bsSizeable);
    form->Font().SetSize(9);
    form->SetClientWidth(640);
    form->SetClientHeight(480);
  }

  // Drops the component on the form as a designed form holds it: in a
  // published field of its name, with the hidden design metrics read.
  TAmpliform& Drop(int designW = 640, int designH = 480, int designDpi = 96) {
    auto& amp = vcl::Make<TAmpliform>(*form);
    amp.SetName("Ampliform1");
    ampField = &amp;
    form->DeclareField("Ampliform1", ampField);
    TAmpliformTestPeer(amp).SetDesignMetrics(designW, designH, designDpi, designDpi);
    return amp;
  }

  template <class T = vcl::TButton>
  T& Add(vcl::TComponent& owner, vcl::TWinControl& parent, const std::string& name, int l, int t,
         int w, int h) {
    auto& c = vcl::Make<T>(owner);
    if (!name.empty()) c.SetName(name);
    c.SetParent(&parent);
    c.SetBounds(l, t, w, h);
    return c;
  }
  template <class T = vcl::TButton>
  T& Add(const std::string& name, int l, int t, int w, int h) {
    return Add<T>(*form, *form, name, l, t, w, h);
  }

  // Sends the form the WM_SIZE that a client area of w x h brings.
  void SendSize(unsigned w, unsigned h, WPARAM kind = SIZE_RESTORED) {
    os::SendMessageW(form->Handle(), WM_SIZE, kind,
                     MAKELPARAM(static_cast<WORD>(w), static_cast<WORD>(h)));
  }

  std::unique_ptr<vcl::TForm> form;
  TAmpliform* ampField = nullptr;
};

}  // namespace ampliform::testing
