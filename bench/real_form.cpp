#include "real_form.h"

#include "form_layout.h"

#include <string>

#include "ampliform_peer.h"

namespace ampliform::bench {

RealForm::RealForm(int n) {
  form_ = std::make_unique<vcl::TForm>(nullptr);
  form_->SetName("BenchForm");
  form_->SetBorderStyle(vcl::bsSizeable);
  form_->Font().SetSize(kFormFontSize);
  form_->SetClientWidth(kDesignWidth);
  form_->SetClientHeight(kDesignHeight);
  form_->Show();
  auto& frame = Place<vcl::TFrame>(*form_, *form_, "Frame1", 0);
  frame.SetBounds(frame.Left(), frame.Top(), kFrameWidth, kFrameHeight);
  windows_.push_back(&frame);
  for (int k = 0; k < kFrameChildren; ++k) {
    auto& child = vcl::Make<vcl::TButton>(frame);
    child.SetName(std::string("K").append(std::to_string(k)));
    child.SetParent(&frame);
    const SlotBounds b = FrameChildSlot(k);
    child.SetBounds(b.left, b.top, b.width, b.height);
    windows_.push_back(&child);
  }
  for (int slot = 1; static_cast<int>(windows_.size()) < n; ++slot) {
    const std::string name = std::string("C").append(std::to_string(slot));
    switch (slot % 3) {
      case 0:
        windows_.push_back(&Place<vcl::TButton>(*form_, *form_, name, slot));
        break;
      case 1:
        windows_.push_back(&Place<vcl::TEdit>(*form_, *form_, name, slot));
        break;
      default:
        windows_.push_back(&Place<vcl::TLabel>(*form_, *form_, name, slot));
        break;
    }
  }
  auto& amp = vcl::Make<TAmpliform>(*form_);
  amp.SetName("Ampliform1");
  field_ = &amp;
  form_->DeclareField("Ampliform1", field_);
  TAmpliformTestPeer(amp).SetDesignMetrics(kDesignWidth, kDesignHeight, 96, 96);
  component_ = &amp;
  amp.Loaded();
  Pass(true);
  wide_ = Capture();
  Pass(false);
  narrow_ = Capture();
}

RealForm::~RealForm() {
  form_.reset();
}

void RealForm::Pass(bool wide) {
  TAmpliformTestPeer(*component_)
      .ResizeControls(wide ? kWideW : kNarrowW, wide ? kWideH : kNarrowH);
}

std::vector<WindowTarget> RealForm::Capture() {
  std::vector<WindowTarget> out;
  out.reserve(windows_.size());
  for (vcl::TWinControl* w : windows_) {
    auto font = std::make_shared<vcl::TFont>();
    font->Assign(w->Font());
    font->Handle();
    out.push_back({w->Handle(), w->Left(), w->Top(), w->Width(), w->Height(), std::move(font)});
  }
  return out;
}

}  // namespace ampliform::bench
