// Test access to the component's internal operations and state.
#pragma once

#include <ampliform/ampliform.h>
#include <ampliform/core/ctrl_records.h>
#include <ampliform/core/exclusion_list.h>
#include <ampliform/core/scaling_math.h>

namespace ampliform {

class TAmpliformTestPeer {
 public:
  explicit TAmpliformTestPeer(TAmpliform& c) : c_(c) {}

  core::Scales ResizeControls(unsigned w, unsigned h) { return c_.ResizeControls(w, h); }
  void SyncCtrls() { c_.SyncCtrls(); }
  void AddNewCtrls(int n, int s) { c_.AddNewCtrls(n, s); }
  void DeleteGoneCtrls(int n, int s) { c_.DeleteGoneCtrls(n, s); }
  [[nodiscard]] int IndexOfCtrl(const std::string& name) const { return c_.IndexOfCtrl(name); }
  [[nodiscard]] int IndexOfChildCtrl(const std::string& frame, const std::string& name) const {
    return c_.IndexOfChildCtrl(frame, name);
  }
  [[nodiscard]] int CountChildComponents() const { return c_.CountChildComponents(); }
  [[nodiscard]] bool CheckJapan() const { return c_.CheckJapan(); }
  static std::unique_ptr<vcl::TFont> GetFontSetting(vcl::TComponent& c) {
    return TAmpliform::GetFontSetting(c);
  }

  [[nodiscard]] const TCtrlList& Ctrls() const { return *c_.FCtrls; }
  [[nodiscard]] const TCtrlList& ChildCtrls() const { return *c_.FChildCtrls; }
  [[nodiscard]] const TExclusionList& NoResizeCtls() const { return *c_.FNoResizeCtls; }
  [[nodiscard]] const TExclusionList& NoResizeFntCtls() const { return *c_.FNoResizeFntCtls; }
  [[nodiscard]] const TCtrlInfo* Record(const std::string& name) const {
    const int i = c_.IndexOfCtrl(name);
    return i < 0 ? nullptr : (*c_.FCtrls)[i];
  }
  [[nodiscard]] const TCtrlInfo* ChildRecord(const std::string& frame,
                                             const std::string& name) const {
    const int i = c_.IndexOfChildCtrl(frame, name);
    return i < 0 ? nullptr : (*c_.FChildCtrls)[i];
  }

  void SetDesignMetrics(int w, int h, int dpiW, int dpiH) {
    c_.FDesignFrmW = w;
    c_.FDesignFrmH = h;
    c_.FDesignDpiW = dpiW;
    c_.FDesignDpiH = dpiH;
  }
  [[nodiscard]] int DesignFrmW() const { return c_.FDesignFrmW; }
  [[nodiscard]] int DesignFrmH() const { return c_.FDesignFrmH; }
  [[nodiscard]] int DesignDpiW() const { return c_.FDesignDpiW; }
  [[nodiscard]] int DesignDpiH() const { return c_.FDesignDpiH; }
  int& RunDpiW() { return c_.FRunDpiW; }
  int& RunDpiH() { return c_.FRunDpiH; }
  double& PrevScaleX() { return c_.FPrevScaleX; }
  double& PrevScaleY() { return c_.FPrevScaleY; }
  double& PrevScaleF() { return c_.FPrevScaleF; }
  [[nodiscard]] int AddCnt() const { return c_.FAddCnt; }
  [[nodiscard]] int CtlCnt() const { return c_.FCtlCnt; }
  [[nodiscard]] int ChildCtlCnt() const { return c_.FChildCtlCnt; }
  [[nodiscard]] bool IsResized() const { return c_.FIsResized; }
  [[nodiscard]] HWND OwnerHandle() const { return c_.FOwnerHandle; }
  [[nodiscard]] LONG_PTR PrevWndProc() const { return c_.lpPrevWndProc; }
  [[nodiscard]] void* SelfPointer() const { return c_.FSelfPointer; }
  [[nodiscard]] const vcl::TFont* OwnerFont() const { return c_.FOwnerFont.get(); }

 private:
  TAmpliform& c_;
};

}  // namespace ampliform
