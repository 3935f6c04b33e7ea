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

#include <ampliform/classlib/classes.h>
#include <ampliform/geometry/form_position.h>
#include <ampliform/os/os.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform {

// The component's records and lists are internal to the library (core/):
// this header names them only.
struct TCtrlInfo;
class TCtrlList;
class TExclusionList;
struct SizeLimits;
struct TDpiState;
class TControlWalk;
namespace core {
struct Scales;
}

// Fired after every resize pass with the pass's horizontal and vertical scale.
using TExitResizeEvent = std::function<void(vcl::TObject* Sender, double XScale, double YScale)>;

class TAmpliform;
namespace registry {
struct Access;
}

// The replacement window procedure installed on the form's window: finds the
// component that claims the window, hands each routed message to its handler
// (containing any exception), and passes every message on to the form's own
// procedure.
LRESULT CALLBACK FormWndProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

// Called when a handler, OnExitResize or the form's own window procedure
// throws inside the replacement window procedure. The exception is contained
// there (it never crosses into the system); after a handler's failure the
// message still reaches the form's own window procedure, after a failure of
// that procedure the message's result is 0.
using TRoutingErrorEvent = std::function<void(TAmpliform& Sender, std::exception_ptr Error)>;

// What a form built in code was designed for (see TAmpliform::Start): the
// client size that its bounds were written for and the screen resolution.
// A form file carries the same values as DesignFrmW/H and DesignDpiW/H.
struct TDesign {
  int ClientWidth = 0;   // 0: the form's client width when Start is called
  int ClientHeight = 0;  // 0: the form's client height when Start is called
  int DpiX = 96;         // 0: no resolution correction
  int DpiY = 96;
};

// The component. Owned by the form it scales: a form file makes it, in code
// DropOn(form) does (or vcl::Make<TAmpliform>(form) plus a declared field).
class TAmpliform : public vcl::TComponent {
 public:
  // Records the owner; the component starts working in Loaded (form files)
  // or Start (forms built in code). The first one made starts the unit.
  explicit TAmpliform(vcl::TComponent* AOwner);
  // Leaves the registry and gives the form's window procedure back.
  ~TAmpliform() override;
  TAmpliform(const TAmpliform&) = delete;
  TAmpliform& operator=(const TAmpliform&) = delete;

  // The published properties, for form files and vcl::GetPropInfo; also
  // registers the class by name ("TAmpliform") with the form-file reader.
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

  // Smallest and largest font size in points that a pass gives the form and
  // the controls whose fonts it rescales (0: no bound, the default). The
  // bound is applied to the size the pass's own rules arrive at; the fonts
  // corrected at loading and the sizes recorded as designed are not
  // bounded, nor is a change of resolution's conversion of them (the pass
  // after it applies the bound). Points do not depend on the resolution:
  // a change of it leaves the bounds as they are. A negative value, a
  // MinFontSize above a set MaxFontSize and a MaxFontSize below a set
  // MinFontSize are refused with vcl::EPropertyError. A change takes effect
  // at the next pass.
  [[nodiscard]] int MinFontSize() const { return FMinFontSize; }
  void SetMinFontSize(int Value);
  [[nodiscard]] int MaxFontSize() const { return FMaxFontSize; }
  void SetMaxFontSize(int Value);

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

  // Whether the form's window size as designed (at the form's resolution,
  // as the load shows it) is also its minimum: the user's drag and
  // WM_GETMINMAXINFO stop there, or at FormMinWidth / FormMinHeight where
  // those are larger. Off by default. Read when the component starts and
  // followed through changes of resolution.
  [[nodiscard]] bool DesignSizeIsMinimum() const { return FDesignSizeIsMinimum; }
  void SetDesignSizeIsMinimum(bool Value);

  // Fired after every resize pass with its horizontal and vertical scales.
  TExitResizeEvent OnExitResize;

  // Not published: told about an exception contained in the window procedure.
  TRoutingErrorEvent OnRoutingError;

  // --- Public methods -------------------------------------------------------

  // The resolution the form runs at: its monitor's when the component was
  // loaded, the new one after each WM_DPICHANGED (0 before loading).
  [[nodiscard]] int RunningDpiX() const { return FRunDpiW; }
  [[nodiscard]] int RunningDpiY() const { return FRunDpiH; }

  // For a form built in code: records every control as designed (bounds for
  // Design's client size and resolution), takes over the form's window
  // procedure and scales from then on. Call it once, after the controls exist
  // and the properties are set. A form file does this itself (Loaded).
  // Throws vcl::EInvalidOperation when the component is already working, is
  // not owned by a form, the form has no field of the component's name
  // (DropOn declares it), or a value of Design is negative.
  void Start(const TDesign& Design = {});

  // Places the form as its first showing would (FormPos, FormWidth and
  // FormHeight, clear of the taskbar), for a form that is visible already
  // when the component starts. Nothing for a form that is not visible, or
  // once a pass has run.
  void PlaceNow();

  // Records every control of the form (and of a newly recorded frame) that
  // has no record yet. Call it after creating controls at run time. A
  // control's bounds are taken as they are now, in the form's present,
  // scaled coordinates: at scale 2 a button placed at 200,210 80 x 28 gets
  // the base bounds 100,105 40 x 14. DynamicAddDesigned takes design ones.
  void DynamicAdd();
  // Records Control, made at run time and not recorded yet, with Left, Top,
  // Width and Height in design coordinates (the form as designed, scale
  // 1.0) as its base bounds, and puts it where the last pass's scale puts
  // them: at scale 2, 100,105 40 x 14 goes to 200,210 80 x 28. Its font is
  // taken as DynamicAdd takes it. Then records any other new control, as
  // DynamicAdd does.
  void DynamicAddDesigned(vcl::TControl& Control, int Left, int Top, int Width, int Height);
  // Drops the records of controls that no longer exist. Call it after
  // destroying controls at run time.
  void DynamicDelete();

  // --- Class library overrides ----------------------------------------------

  // Called by the form-file reader once the form is read: the same work as
  // Start, with the design values read from the file.
  void Loaded() override;
  // Streams the hidden design values DesignFrmW, DesignFrmH, DesignDpiW and
  // DesignDpiH (written from the live form and screen).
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
  friend LRESULT CALLBACK FormWndProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

  // One handler per routed message. Each may throw (FormWndProc contains it)
  // and may destroy the component.
  // WM_SHOWWINDOW: the first showing before any pass places and sizes the form.
  void HandleShowWindow(HWND hWnd, bool Showing);
  // WM_GETMINMAXINFO: the size limits and the maximised placement.
  void HandleGetMinMaxInfo(HWND hWnd, MINMAXINFO& Info);
  // WM_SIZING: the dragged rectangle held between the limits.
  void HandleSizing(RECT& Rect) const;
  // WM_SIZE other than minimised: the resize pass, the refit of a maximised
  // form under a maximum size, then OnExitResize.
  void HandleSize(HWND hWnd, unsigned ClientWidth, unsigned ClientHeight);
  // WM_DPICHANGED: the records, fonts and size limits converted to the new
  // resolution from their captures, then the suggested rectangle taken and
  // one pass run at the client it gives.
  void HandleDpiChanged(HWND hWnd, int DpiX, int DpiY, const RECT* Suggested);
  // The conversion itself (the records, the form's font, the size limits).
  void FollowResolution(int DpiX, int DpiY);
  // FormMaxWidth ... FormMinHeight as the geometry routines take them.
  [[nodiscard]] SizeLimits Limits() const;
  // Iconic forms and MDI children out of their normal state are neither
  // placed nor limited.
  [[nodiscard]] bool SkipsPlacement(HWND hWnd) const;

  [[nodiscard]] vcl::TCustomForm* OwnerForm() const;
  [[nodiscard]] bool Designing() const;
  // Loaded's steps, in their order: the screen's resolution; the form
  // taken (nullptr: the component stays inert); the form's font and
  // resolution state; the controls recorded; their bounds and the client
  // corrected; the size anchors, the counts and the window procedure.
  void MeasureScreenDpi();
  vcl::TCustomForm* RegisterWithForm();
  void SnapshotForm(vcl::TCustomForm& form, double dw);
  void RecordControls(const TControlWalk& walk, double dw);
  void CorrectLoadedBounds(vcl::TCustomForm& form, const TControlWalk& walk, double dw, double dh);
  void InstallAfterLoad(const vcl::TCustomForm& form, int count);
  void CaptureControl(vcl::TControl& Control, TCtrlInfo& Info, double FontFactor);
  void BindControlFont(vcl::TControl& Control, TCtrlInfo& Info, int CaptureDpi);
  void CorrectControl(vcl::TControl& Control, TCtrlInfo& Info, double H, double V);
  void ScaleOneControl(TCtrlInfo& Info, vcl::TControl& Control, const core::Scales& S,
                       bool TopLevel);
  void InstallWndProc();
  void RemoveWndProc();
  void ReleaseWndProcChain();

  std::string FOwnerFormName;              // the form's name when the component was loaded
  int FOwnerWidth = 0;                     // design client width the scales divide by
  int FOwnerHeight = 0;                    // design client height the scales divide by
  HWND FOwnerHandle = nullptr;             // the form's window, whose procedure is replaced
  std::unique_ptr<vcl::TFont> FOwnerFont;  // the form's font at scale 1.0
  std::unique_ptr<TCtrlList> FCtrls;       // records of the form's own controls
  void* FSelfPointer = nullptr;            // address of the form's field that holds the component
  std::unique_ptr<TExclusionList> FNoResizeFntCtls;  // names whose font is kept
  std::unique_ptr<TExclusionList> FNoResizeCtls;     // names neither recorded nor scaled
  int FAddCnt = 0;                      // counter of the names given to unnamed run-time controls
  double FPrevScaleX = 1.0;             // horizontal scale of the last pass
  double FPrevScaleY = 1.0;             // vertical scale of the last pass
  double FPrevScaleF = 1.0;             // font scale of the last pass
  int FDesignFrmW = 0;                  // DesignFrmW: client width the form was designed at
  int FDesignFrmH = 0;                  // DesignFrmH: client height the form was designed at
  int FDesignDpiW = 0;                  // DesignDpiW: horizontal resolution then (0: unknown)
  int FDesignDpiH = 0;                  // DesignDpiH: vertical resolution then (0: unknown)
  int FRunDpiW = 0;                     // horizontal resolution the form runs at
  int FRunDpiH = 0;                     // vertical resolution the form runs at
  bool FIsResized = false;              // a pass has completed (the first showing is past)
  TResizeFormPos FFormPos = rpDefault;  // FormPos
  int FFormWidth = 0;                   // FormWidth
  int FFormHeight = 0;                  // FormHeight
  int FFormMaxWidth = 0;                // FormMaxWidth
  int FFormMaxHeight = 0;               // FormMaxHeight
  int FFormMinWidth = 0;                // FormMinWidth
  int FFormMinHeight = 0;               // FormMinHeight
  bool FResizeFont = true;              // ResizeFont
  int FMinFontSize = 0;                 // MinFontSize
  int FMaxFontSize = 0;                 // MaxFontSize
  std::string FNoResizeFntCtl;          // NoResizeFntCtl, as given
  std::string FNoResizeCtl;             // NoResizeCtl, as given
  int FCtlCnt = 0;                      // the form's component count at the last sync
  bool FEnabled = true;                 // Enabled
  bool FValidTaskbar = true;            // ValidTaskbar
  bool FDesignSizeIsMinimum = false;    // DesignSizeIsMinimum
  int FDesignWindowW = 0;               // the window's width as designed (0: not started)
  int FDesignWindowH = 0;               // the window's height as designed
  LONG_PTR lpPrevWndProc = 0;           // the procedure FormWndProc passes messages on to
  std::unique_ptr<TCtrlList> FChildCtrls;  // records of the controls inside frames
  int FChildCtlCnt = 0;  // components owned by the form's components at the last sync

  // Identifies this component in the registry across nested messages, so a
  // handler that destroys the component is noticed.
  std::uint64_t FSerial = 0;
  std::unique_ptr<TDpiState> FDpi;  // from Loaded on
  bool FPassDue = false;            // a resolution change waits for its pass
};

inline void TAmpliform::Start(const TDesign& Design) {
  if (FSelfPointer != nullptr) throw vcl::EInvalidOperation(Name() + ": already started");
  vcl::TCustomForm* form = OwnerForm();
  if (form == nullptr || Designing()) {
    throw vcl::EInvalidOperation(Name() + ": Start needs a component owned by a running form");
  }
  if (form->FieldAddress(Name()) == nullptr) {
    throw vcl::EInvalidOperation(Name() + ": the form has no field of that name (use DropOn)");
  }
  if (Design.ClientWidth < 0 || Design.ClientHeight < 0 || Design.DpiX < 0 || Design.DpiY < 0) {
    throw vcl::EInvalidOperation(Name() + ": design sizes and resolutions must be 0 or above");
  }
  FDesignFrmW = Design.ClientWidth > 0 ? Design.ClientWidth : form->ClientWidth();
  FDesignFrmH = Design.ClientHeight > 0 ? Design.ClientHeight : form->ClientHeight();
  FDesignDpiW = Design.DpiX;
  FDesignDpiH = Design.DpiY;
  Loaded();
}

// Makes a TAmpliform owned by Form, named Name, and declares the form's field
// of that name so that the component works once started. Throws
// vcl::EComponentError (and leaves the form as it was) when the name is not
// an identifier or is taken.
//
//   TAmpliform& amp = DropOn(*form);
//   amp.SetFormMinWidth(320);
//   amp.OnExitResize = [](vcl::TObject*, double x, double y) { ... };
//   amp.Start();
inline TAmpliform& DropOn(vcl::TCustomForm& Form, const std::string& Name = "Ampliform1") {
  auto made = std::make_unique<TAmpliform>(&Form);
  made->SetName(Name);
  TAmpliform& component = *made;
  Form.InsertComponent(std::move(made));
  Form.DeclareComponentField(Name);
  return component;
}

inline TAmpliform& DropOn(vcl::TCustomForm& Form, std::u8string_view Name) {
  return DropOn(Form, vcl::FromU8(Name));
}

// Makes a control of class T named Name, placed at the given bounds inside
// Parent, and owned as a form file would own it: by the nearest frame that
// is or contains Parent, else by Parent's form (which gets a field of that
// name). Throws vcl::EInvalidOperation when Parent lies on no form, and
// vcl::EComponentError (leaving nothing behind) when the name is taken.
//
//   auto& ok = PlaceControl<vcl::TButton>(*form, "OkButton", 16, 200, 75, 25);
template <class T>
T& PlaceControl(vcl::TWinControl& Parent, const std::string& Name, int Left, int Top, int Width,
                int Height) {
  vcl::TComponent* owner = nullptr;
  for (vcl::TWinControl* c = &Parent; c != nullptr && owner == nullptr; c = c->Parent()) {
    if (dynamic_cast<vcl::TFrame*>(c) != nullptr || dynamic_cast<vcl::TCustomForm*>(c) != nullptr) {
      owner = c;
    }
  }
  if (owner == nullptr) throw vcl::EInvalidOperation(Name + ": the parent lies on no form");
  auto made = std::make_unique<T>(owner);
  made->SetName(Name);
  made->SetBounds(Left, Top, Width, Height);
  T& control = *made;
  owner->InsertComponent(std::move(made));
  if (auto* form = dynamic_cast<vcl::TCustomForm*>(owner)) form->DeclareComponentField(Name);
  if (auto* frame = dynamic_cast<vcl::TFrame*>(owner)) frame->DeclareComponentField(Name);
  control.SetParent(&Parent);
  return control;
}

template <class T>
T& PlaceControl(vcl::TWinControl& Parent, std::u8string_view Name, int Left, int Top, int Width,
                int Height) {
  return PlaceControl<T>(Parent, vcl::FromU8(Name), Left, Top, Width, Height);
}

// Offers TAmpliform on the palette page "QxCtrl".
void Register();

// Unit start-up and shut-down. Start-up runs once, on first use (the first
// component constructed), so that a program can configure its desktop and
// backend first; shut-down runs when the last translation unit that includes
// this header is finalised.
namespace unit {
// Starts the unit when it has not started yet (clears the registry, reads
// whether desktop composition is on).
void EnsureStarted();
// Shuts the unit down; the next component made starts it again.
void Finalize();
// Whether the unit has started and not been shut down since.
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
[[maybe_unused]] const unit::UnitCounter
    kAmpliformUnitCounter;  // NOLINT(misc-definitions-in-headers)
}  // namespace

}  // namespace ampliform

AMPLIFORM_PUBLIC_END
