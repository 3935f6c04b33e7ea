// Ampliform: makes a form elastic.
//
// Drop a TAmpliform on a form. Once the form has been loaded it records every
// control's bounds and font, takes over the form's window procedure, and on
// every resize rescales all controls and fonts in proportion to the client
// size and to the design-versus-running screen resolution. It also places the
// form at its first showing, enforces minimum and maximum sizes, and keeps
// controls added or removed at run time in step.
//
// This is the chief header: it brings the class library stand-in, the OS
// layer and everything an application needs.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "core/ctrl_records.h"
#include "core/exclusion_list.h"
#include "core/scaling_math.h"
#include "geometry/form_position.h"
#include "platform/classlib/classes.h"
#include "platform/os/os.h"

namespace ampliform {

// Fired after every resize pass with the pass's horizontal and vertical scale.
using TExitResizeEvent = std::function<void(vcl::TObject* Sender, double XScale, double YScale)>;

class TAmpliform;
namespace registry {
struct Access;
}

// Called when a handler or OnExitResize throws inside the window procedure.
// The exception is contained there (it never crosses into the system) and the
// message still reaches the form's own window procedure.
using TRoutingErrorEvent = std::function<void(TAmpliform& Sender, std::exception_ptr Error)>;

// The component. Owned by the form it scales (construct it with vcl::Make).
class TAmpliform : public vcl::TComponent {
 public:
  explicit TAmpliform(vcl::TComponent* AOwner);
  ~TAmpliform() override;
  TAmpliform(const TAmpliform&) = delete;
  TAmpliform& operator=(const TAmpliform&) = delete;

  static const vcl::TClassInfo& StaticClassInfo();
  [[nodiscard]] const vcl::TClassInfo& ClassInfo() const override;

  // --- Published properties -------------------------------------------------

  // Where the form is placed at its first showing; a change at run time
  // re-places the form at once, keeping its outer size.
  [[nodiscard]] TResizeFormPos FormPos() const { return FFormPos; }
  void SetFormPos(TResizeFormPos Value);

  // Outer size given to the form at its first showing (both must be above 0).
  [[nodiscard]] int FormWidth() const { return FFormWidth; }
  void SetFormWidth(int Value);
  [[nodiscard]] int FormHeight() const { return FFormHeight; }
  void SetFormHeight(int Value);

  // Largest outer size (applies when both are above 0).
  [[nodiscard]] int FormMaxWidth() const { return FFormMaxWidth; }
  void SetFormMaxWidth(int Value);
  [[nodiscard]] int FormMaxHeight() const { return FFormMaxHeight; }
  void SetFormMaxHeight(int Value);

  // Smallest outer size while the user drags (applies when both are above 0).
  [[nodiscard]] int FormMinWidth() const { return FFormMinWidth; }
  void SetFormMinWidth(int Value);
  [[nodiscard]] int FormMinHeight() const { return FFormMinHeight; }
  void SetFormMinHeight(int Value);

  // Whether fonts of the form and of the controls are rescaled (default True).
  [[nodiscard]] bool ResizeFont() const { return FResizeFont; }
  void SetResizeFont(bool Value);

  // ";"-separated names of controls (or of the form) whose font is kept.
  [[nodiscard]] const std::string& NoResizeFntCtl() const { return FNoResizeFntCtl; }
  void SetNoResizeFntCtl(const std::string& Value);

  // ";"-separated names of controls that are neither recorded nor rescaled.
  [[nodiscard]] const std::string& NoResizeCtl() const { return FNoResizeCtl; }
  void SetNoResizeCtl(const std::string& Value);

  // While False the component passes every message of the form on untouched.
  [[nodiscard]] bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);

  // Whether the taskbar's area is kept free when placing and maximising.
  [[nodiscard]] bool ValidTaskbar() const { return FValidTaskbar; }
  void SetValidTaskbar(bool Value);

  // Fired after every resize pass with its horizontal and vertical scales.
  TExitResizeEvent OnExitResize;

  // Not published: told about an exception contained in the window procedure.
  TRoutingErrorEvent OnRoutingError;

  // --- Public methods -------------------------------------------------------

  // Records every control of the form (and of a newly recorded frame) that
  // has no record yet. Call it after creating controls at run time.
  void DynamicAdd();
  // Drops the records of controls that no longer exist. Call it after
  // destroying controls at run time.
  void DynamicDelete();

  // --- Class library overrides ----------------------------------------------
  void Loaded() override;
  void DefineProperties(vcl::TFiler& Filer) override;

 protected:
  // Record keeping.
  static std::unique_ptr<vcl::TFont> GetFontSetting(vcl::TComponent& Component);
  void SetNoResizeCtls();
  void SetNoResizeFntCtls();
  [[nodiscard]] int IndexOfCtrl(const std::string& Name) const;
  [[nodiscard]] int IndexOfChildCtrl(const std::string& FrameName, const std::string& Name) const;
  [[nodiscard]] int CountChildComponents() const;

  // The resize pass.
  core::Scales ResizeControls(unsigned ClientWidth, unsigned ClientHeight);
  void HoldParentFont(bool Entering, TCtrlInfo& Info, vcl::TControl& Control);

  // Run-time control changes.
  void SyncCtrls();
  void AddNewCtrls(int Count, int ChildCount);
  void DeleteGoneCtrls(int Count, int ChildCount);
  void AddCtrlInfo(vcl::TControl& Control, const std::string& ParentName, int ChildCount);

  // Language of the property messages.
  [[nodiscard]] bool CheckJapan() const;

 private:
  friend class TAmpliformTestPeer;
  friend struct registry::Access;
  friend struct TAmpliformRouting;

  [[nodiscard]] vcl::TCustomForm* OwnerForm() const;
  [[nodiscard]] bool Designing() const;
  void CaptureControl(vcl::TControl& Control, TCtrlInfo& Info, double FontFactor);
  void CorrectControl(vcl::TControl& Control, TCtrlInfo& Info, double H, double V);
  void ScaleOneControl(TCtrlInfo& Info, vcl::TControl& Control, const core::Scales& S, bool TopLevel);
  void InstallWndProc();
  void RemoveWndProc();
  void ReleaseWndProcChain();

  std::string FOwnerFormName;
  int FOwnerWidth = 0;
  int FOwnerHeight = 0;
  HWND FOwnerHandle = nullptr;
  std::unique_ptr<vcl::TFont> FOwnerFont;
  std::unique_ptr<TCtrlList> FCtrls;
  void* FSelfPointer = nullptr;
  std::unique_ptr<TExclusionList> FNoResizeFntCtls;
  std::unique_ptr<TExclusionList> FNoResizeCtls;
  int FAddCnt = 0;
  double FPrevScaleX = 1.0;
  double FPrevScaleY = 1.0;
  double FPrevScaleF = 1.0;
  int FDesignFrmW = 0;
  int FDesignFrmH = 0;
  int FDesignDpiW = 0;
  int FDesignDpiH = 0;
  int FRunDpiW = 0;
  int FRunDpiH = 0;
  bool FIsResized = false;
  TResizeFormPos FFormPos = rpDefault;
  int FFormWidth = 0;
  int FFormHeight = 0;
  int FFormMaxWidth = 0;
  int FFormMaxHeight = 0;
  int FFormMinWidth = 0;
  int FFormMinHeight = 0;
  bool FResizeFont = true;
  std::string FNoResizeFntCtl;
  std::string FNoResizeCtl;
  int FCtlCnt = 0;
  bool FEnabled = true;
  bool FValidTaskbar = true;
  LONG_PTR lpPrevWndProc = 0;
  std::unique_ptr<TCtrlList> FChildCtrls;
  int FChildCtlCnt = 0;

  // Identifies this component in the registry across nested messages, so a
  // handler that destroys the component is noticed.
  std::uint64_t FSerial = 0;
};

// The replacement window procedure installed on the form's window.
LRESULT CALLBACK FormWndProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

// Offers TAmpliform on the palette page "QxCtrl".
void Register();

// Unit start-up and shut-down. Start-up runs once, on first use (the first
// component constructed), so that a program can configure its desktop and
// backend first; shut-down runs when the last translation unit that includes
// this header is finalised.
namespace unit {
void EnsureStarted();
void Finalize();
[[nodiscard]] bool Started();
// Number of components currently registered (diagnostics and tests).
[[nodiscard]] std::size_t InstanceCount();

// Counts the translation units that include the chief header (the nifty
// counter): the last one to be finalised shuts the unit down.
struct UnitCounter {
  UnitCounter();
  ~UnitCounter();
  UnitCounter(const UnitCounter&) = delete;
  UnitCounter& operator=(const UnitCounter&) = delete;
};
}  // namespace unit

namespace {
// One per translation unit that includes this header.
[[maybe_unused]] const unit::UnitCounter kAmpliformUnitCounter;
}  // namespace

}  // namespace ampliform
