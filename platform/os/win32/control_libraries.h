// The libraries that hold the common controls and the rich edits, loaded
// for as long as a real backend lives: comctl32 with every class the system
// makes registered (InitCommonControlsEx), and Msftedit.dll (RICHEDIT50W)
// and Riched20.dll (RichEdit20W). Each holder takes its own reference to
// each module and gives it back when it goes; the system keeps a module
// loaded while any reference is held.
#pragma once

#include "win32/loaded_module.h"

namespace ampliform::os::win32 {

class ControlLibraries {
 public:
  ControlLibraries();
  ControlLibraries(const ControlLibraries&) = delete;
  ControlLibraries& operator=(const ControlLibraries&) = delete;

  // Whether InitCommonControlsEx was found and succeeded.
  [[nodiscard]] bool CommonControlsRegistered() const { return commonControlsRegistered_; }
  [[nodiscard]] bool RichEdit50Loaded() const { return msftedit_.Loaded(); }
  [[nodiscard]] bool RichEdit20Loaded() const { return riched20_.Loaded(); }

 private:
  LoadedModule comctl32_;
  LoadedModule msftedit_;
  LoadedModule riched20_;
  bool commonControlsRegistered_ = false;
};

}  // namespace ampliform::os::win32
