// One run of the message fuzzer: a fixed form with the component, driven by
// a sequence of steps decoded from the fuzz input, with the invariants checked
// after every step.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <ampliform/ampliform.h>
#include "ampliform_peer.h"
#include "fuzz_desktop.h"
#include "session_invariants.h"

namespace ampliform::fuzz {

// A form that counts the messages reaching its own window procedure: every
// routed message must still get there, whatever the component did with it.
class TCountingForm : public vcl::TForm {
 public:
  explicit TCountingForm(vcl::TComponent* owner) : vcl::TForm(owner) {}
  static const vcl::TClassInfo& StaticClassInfo();
  [[nodiscard]] const vcl::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  std::uint64_t received = 0;

 protected:
  LRESULT WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
};

class MessageSession {
 public:
  explicit MessageSession(FuzzedDataProvider& input);
  ~MessageSession();
  MessageSession(const MessageSession&) = delete;
  MessageSession& operator=(const MessageSession&) = delete;

  // Decodes and runs one step, then checks the invariants.
  void Step();

 private:
  // The steps.
  void SendRouted();
  void SendSize();
  void SetProperty();
  void RunDynamicAdd();
  void RunDynamicDelete();
  void CreateControl();
  void DestroyControl();
  void MoveForm();
  void ShowForm();
  void DragForm();
  void SwitchParentFont();
  void SetFormFont();
  void DestroyComponent();

  // Helpers.
  vcl::TControl* PickControl();
  std::string PickName();
  [[nodiscard]] TAmpliform* Component() const;
  [[nodiscard]] LPARAM AnyLParam();

  // The invariants every step keeps (session_invariants.h).
  void CheckAfterStep();

  FuzzedDataProvider& in_;
  FuzzDesktop session_;
  std::unique_ptr<vcl::TForm> owned_;
  TCountingForm* form_ = nullptr;
  HWND window_ = nullptr;
  bool componentAlive_ = true;
  int passes_ = 0;  // OnExitResize calls during the current step
  ParentFontLedger parentFont_;
  int created_ = 0;
};

}  // namespace ampliform::fuzz
