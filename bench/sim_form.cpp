#include "sim_form.h"

#include "form_layout.h"

#include "ampliform_peer.h"

namespace ampliform::bench {

SimForm::SimForm(int n) {
  desktop_.SetMessageLogging(false);
  form_ = std::make_unique<vcl::TForm>(nullptr);
  form_->SetName("Form1");
  form_->SetBorderStyle(vcl::bsSizeable);
  form_->Font().SetSize(9);
  form_->SetClientWidth(kDesignWidth);
  form_->SetClientHeight(kDesignHeight);
  form_->Show();
  int made = 0;
  while (made < n) {
    if (made % 10 == 9 && n - made >= 4) {
      AddFrame();
      made += 4;
    } else {
      AddButton();
      ++made;
    }
  }
  NewComponent();
}

SimForm::~SimForm() {
  // Destroying the windows is the slow part on the simulated desktop; the
  // form goes while the desktop is still in force.
  form_.reset();
}

TAmpliform& SimForm::NewComponent() {
  if (component_ != nullptr) component_->Free();
  auto& amp = vcl::Make<TAmpliform>(*form_);
  const std::string name = std::string("Ampliform").append(std::to_string(++counter_));
  amp.SetName(name);
  // As a designed form holds it: in a published field of its name.
  field_ = &amp;
  form_->DeclareField(name, field_);
  TAmpliformTestPeer(amp).SetDesignMetrics(kDesignWidth, kDesignHeight, 96, 96);
  component_ = &amp;
  return amp;
}

vcl::TControl& SimForm::AddButton() {
  const int slot = ++counter_;
  const std::string name = std::string("C").append(std::to_string(slot));
  switch (slot % 3) {
    case 0:
      return Place<vcl::TButton>(*form_, *form_, name, slot);
    case 1:
      return Place<vcl::TEdit>(*form_, *form_, name, slot);
    default:
      return Place<vcl::TLabel>(*form_, *form_, name, slot);
  }
}

vcl::TControl& SimForm::AddFrame() {
  const int slot = ++counter_;
  auto& frame =
      Place<vcl::TFrame>(*form_, *form_, std::string("F").append(std::to_string(slot)), slot);
  frame.SetBounds(frame.Left(), frame.Top(), 60, 40);
  for (int k = 0; k < 3; ++k) {
    auto& child = vcl::Make<vcl::TButton>(frame);
    child.SetName(std::string("K").append(std::to_string(k)));
    child.SetParent(&frame);
    child.SetBounds(2 + k * 18, 2, 16, 10);
  }
  return frame;
}

}  // namespace ampliform::bench
