// A form of N real child windows for the real-window benchmarks: buttons,
// edits and labels on the form and one frame holding three buttons, on the
// OS layer's real backend, with a component loaded on it. It also keeps, for
// each of two client sizes, the bounds and font every window takes after a
// pass, which the bare baselines apply without any component decision.
#pragma once

#include <memory>
#include <vector>

#include <ampliform/ampliform.h>

namespace ampliform::bench {

// Where one window goes, and in which font, after a pass at one size.
struct WindowTarget {
  HWND window;
  int left, top, width, height;      // the parent's client coordinates
  std::shared_ptr<vcl::TFont> font;  // keeps its font object alive
};

class RealForm {
 public:
  static constexpr unsigned kWideW = 800, kWideH = 560;
  static constexpr unsigned kNarrowW = 560, kNarrowH = 400;

  // Builds and shows the form on the current (real) backend.
  explicit RealForm(int n);
  ~RealForm();
  RealForm(const RealForm&) = delete;
  RealForm& operator=(const RealForm&) = delete;

  vcl::TForm& Form() { return *form_; }
  TAmpliform& Component() { return *component_; }
  // A pass at the wide (true) or narrow size.
  void Pass(bool wide);
  // The windows' final places after a pass at the wide or narrow size.
  [[nodiscard]] const std::vector<WindowTarget>& Targets(bool wide) const {
    return wide ? wide_ : narrow_;
  }

 private:
  std::vector<WindowTarget> Capture();

  std::unique_ptr<vcl::TForm> form_;
  TAmpliform* component_ = nullptr;
  TAmpliform* field_ = nullptr;
  std::vector<vcl::TWinControl*> windows_;  // every child control, frame children included
  std::vector<WindowTarget> wide_, narrow_;
};

}  // namespace ampliform::bench
