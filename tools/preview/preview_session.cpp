// One run of a form file on a freshly configured desktop.
#include "preview_session.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <ampliform/ampliform.h>
#include <ampliform/attach.h>
#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "preview_desktop.h"
#include "preview_drop.h"
#include "preview_snapshot.h"
#include "preview_steps.h"

namespace ampliform::preview {
namespace {

// The component's unit reads the desktop's composition state once, when it
// starts. Finishing it at both ends of a run (while no component lives) makes
// every run start it anew on its own desktop, as a new process would.
class FreshComponentUnit {
 public:
  FreshComponentUnit() { Finish(); }
  ~FreshComponentUnit() { Finish(); }
  FreshComponentUnit(const FreshComponentUnit&) = delete;
  FreshComponentUnit& operator=(const FreshComponentUnit&) = delete;

 private:
  static void Finish() {
    if (unit::InstanceCount() == 0) unit::Finalize();
  }
};

bool DesktopOptionsAreDefaults(const DesktopOptions& d) {
  const DesktopOptions defaults;
  return d.screen == defaults.screen && d.dpiX == defaults.dpiX && d.dpiY == defaults.dpiY &&
         d.taskbar == defaults.taskbar && !d.composition && d.locale == defaults.locale &&
         d.monitors.empty();
}

// The backend the options ask for, made and configured.
std::unique_ptr<os::Backend> MakeBackend(const DesktopOptions& options) {
  if (options.backend == BackendChoice::Real) {
    if (!os::HasRealBackend()) {
      throw UsageError(
          "--backend real: this build has no real windows (Windows builds only); use --backend "
          "sim");
    }
    if (!DesktopOptionsAreDefaults(options)) {
      throw UsageError(
          "--backend real: the desktop options set up the simulated desktop; expected none of "
          "them");
    }
    return os::MakeRealBackend();
  }
  auto desktop = std::make_unique<os::sim::Desktop>();
  ConfigureDesktop(*desktop, options);
  return desktop;
}

// The form's TAmpliform components, in component order.
std::vector<TAmpliform*> ComponentsOf(vcl::TCustomForm& form) {
  std::vector<TAmpliform*> found;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* c = dynamic_cast<TAmpliform*>(form.Components(i))) found.push_back(c);
  }
  return found;
}

// Listens to every component of the form: the scales of the latest pass and
// the first exception contained in the window procedure.
class PassListener {
 public:
  explicit PassListener(std::vector<TAmpliform*> components) : components_(std::move(components)) {
    for (TAmpliform* c : components_) {
      c->OnExitResize = [this](vcl::TObject*, double x, double y) { scale_ = ScaleState{x, y}; };
      c->OnRoutingError = [this](TAmpliform&, std::exception_ptr error) {
        if (!error_) error_ = error;
      };
    }
  }
  // The handlers refer to this listener: take them back before it goes.
  ~PassListener() {
    for (TAmpliform* c : components_) {
      c->OnExitResize = nullptr;
      c->OnRoutingError = nullptr;
    }
  }
  PassListener(const PassListener&) = delete;
  PassListener& operator=(const PassListener&) = delete;

  void StartStep() {
    scale_.reset();
    error_ = nullptr;
  }
  [[nodiscard]] const std::optional<ScaleState>& Scale() const { return scale_; }
  // Rethrows what a handler raised during the step.
  void ThrowIfFailed() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::vector<TAmpliform*> components_;
  std::optional<ScaleState> scale_;
  std::exception_ptr error_;
};

// Why the dialog manager refused a template, from the error it set.
std::string DialogRefusal(DWORD code) {
  switch (code) {
    case os::sim::kErrorNotEnoughMemory:
      return "the template is larger than the dialog manager takes";
    case os::sim::kErrorInvalidParameter:
      return "the template is malformed or cut short";
    case os::sim::kErrorCannotFindClass:
      return "a control's window class is not registered";
    case os::sim::kErrorSuccess:
      return "no reason was given";
    default:
      return "system error " + std::to_string(code);
  }
}

// A dialog's procedure that leaves every message to the dialog manager.
INT_PTR CALLBACK PreviewDialogProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// The dialog of a resource script, made hidden (the --show step shows it)
// and attached; destroyed after the attachment has let it go.
class AttachedDialog {
 public:
  // maxBytes bounds the script and the headers it includes together.
  AttachedDialog(const std::string& path, const std::string& id, const Options& options,
                 const SessionHandlers& handlers) {
    vcl::TScriptFileOptions read;
    read.limits.maxBytes = options.maxFormBytes;
    read.includeFolders = options.includeDirs;
    read.defines = options.defines;
    read.undefines = options.undefines;
    read.skipMissingIncludes = options.skipMissingIncludes;
    std::vector<std::string> notes;
    read.onNote = [&notes](const std::string& note) { notes.push_back(note); };
    vcl::TDialogTemplate dialog = vcl::ReadDialogFile(path, id, read);
    if (handlers.onNotes && !notes.empty()) handlers.onNotes(notes);
    dialog.style &= ~static_cast<DWORD>(WS_VISIBLE);
    const std::vector<WORD> words = vcl::EncodeDialogTemplate(dialog);
    window_ = os::CreateDialogIndirectParamW(os::GetModuleHandleW(nullptr),
                                             reinterpret_cast<LPCDLGTEMPLATEW>(words.data()),
                                             nullptr, &PreviewDialogProc, 0);
    if (window_ == nullptr) {
      throw vcl::EReadError(path, "--dialog " + id + ": the system could not make the dialog: " +
                                      DialogRefusal(os::GetLastError()));
    }
    attachment_ = Attach(window_);
  }
  ~AttachedDialog() {
    attachment_.Detach();
    if (os::IsWindow(window_)) os::DestroyWindow(window_);
  }
  AttachedDialog(const AttachedDialog&) = delete;
  AttachedDialog& operator=(const AttachedDialog&) = delete;

  [[nodiscard]] vcl::TCustomForm& Form() const { return *attachment_.Form(); }

 private:
  HWND window_ = nullptr;
  TAttachment attachment_;
};

}  // namespace

std::optional<std::string> RunSession(const Options& options, const SessionHandlers& handlers) {
  // Declared so that they end in the right order: the form first, then the
  // component unit, then the backend's installation, then the backend.
  const std::unique_ptr<os::Backend> backend = MakeBackend(options.desktop);
  const os::ScopedBackend installed(*backend);
  const FreshComponentUnit unit;
  std::unique_ptr<vcl::TForm> file;
  std::unique_ptr<AttachedDialog> dialog;
  if (options.dialog) {
    dialog = std::make_unique<AttachedDialog>(options.formPath, *options.dialog, options, handlers);
  } else {
    vcl::TFormReadOptions read;
    read.maxBytes = options.maxFormBytes;
    read.strict = options.strictForm;
    read.ancestors = options.ancestorFiles;
    std::vector<vcl::TFormNote> notes;
    file = vcl::ReadFormFile(options.formPath, read, &notes);
    if (handlers.onNotes) {
      std::vector<std::string> lines;
      lines.reserve(notes.size());
      for (const vcl::TFormNote& note : notes) lines.push_back(note.ToString());
      handlers.onNotes(lines);
    }
    if (options.drop) DropComponent(*file);
  }
  vcl::TCustomForm* const form = dialog ? &dialog->Form() : file.get();

  const std::vector<TAmpliform*> components = ComponentsOf(*form);
  PassListener listener(components);
  const StepContext context{*form, dynamic_cast<os::sim::Desktop*>(backend.get()),
                            components.empty() ? nullptr : components.front()};

  if (handlers.observe) handlers.observe(context, nullptr);
  if (handlers.onState) handlers.onState(TakeSnapshot(*form, "load", std::nullopt));
  for (const Step& step : options.steps) {
    listener.StartStep();
    RunStep(context, step);
    listener.ThrowIfFailed();
    if (handlers.observe) handlers.observe(context, &step);
    if (handlers.onState) handlers.onState(TakeSnapshot(*form, step.text, listener.Scale()));
  }
  // Never written larger than the limit it would be read back with.
  if (options.output.savePath && file) return vcl::WriteForm(*file, options.maxFormBytes);
  return std::nullopt;
}

SessionResult RunSession(const Options& options) {
  SessionResult result;
  SessionHandlers handlers;
  handlers.onState = [&](StepState&& state) { result.states.push_back(std::move(state)); };
  handlers.onNotes = [&](const std::vector<std::string>& notes) { result.notes = notes; };
  result.formText = RunSession(options, handlers);
  return result;
}

}  // namespace ampliform::preview
