// A form of N controls on the simulated desktop for the benchmarks: top-level
// buttons, edits and labels, and every tenth slot a frame with three children.
#pragma once

#include <memory>
#include <string>

#include <ampliform/ampliform.h>
#include <ampliform/os/sim/sim_desktop.h>

namespace ampliform::bench {

class SimForm {
 public:
  // Builds the form with n controls in total (frames and their children
  // included), shows it and drops a component on it (not yet loaded).
  explicit SimForm(int n);
  ~SimForm();
  SimForm(const SimForm&) = delete;
  SimForm& operator=(const SimForm&) = delete;

  vcl::TForm& Form() { return *form_; }
  TAmpliform& Component() { return *component_; }
  // Replaces the component by a new one (for measuring Loaded again).
  TAmpliform& NewComponent();
  os::sim::Desktop& Desktop() { return desktop_; }

  // Adds one top-level button (or a frame with three children) named after
  // the counter, returns it.
  vcl::TControl& AddButton();
  vcl::TControl& AddFrame();

 private:
  os::sim::Desktop desktop_;
  os::ScopedBackend scope_{desktop_};
  std::unique_ptr<vcl::TForm> form_;
  TAmpliform* component_ = nullptr;
  TAmpliform* field_ = nullptr;
  int counter_ = 0;
};

}  // namespace ampliform::bench
