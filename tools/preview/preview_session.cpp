// One run of a form file on a freshly configured desktop.
#include "preview_session.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <ampliform/ampliform.h>
#include <ampliform/attach.h>
#include <ampliform/classlib/resource_script.h>
#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "preview_desktop.h"
#include "preview_drop.h"
#include "preview_snapshot.h"
#include "preview_stand_in_classes.h"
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

// The language of the user's locale, as the desktop gives it (--locale on
// the simulated desktop, the system's on real windows); English (US) for a
// locale not known.
WORD UserLanguage() {
  char name[16] = {};
  if (os::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, name, sizeof name) > 0) {
    if (const auto language = vcl::ParseLanguage(name)) return *language;
  }
  return vcl::kDefaultScriptLanguage;
}

// A dialog template made into a window: of parent's, or top-level.
HWND MakeDialog(const vcl::TDialogTemplate& dialog, HWND parent, const std::string& path,
                const std::string& id) {
  const std::vector<WORD> words = vcl::EncodeDialogTemplate(dialog);
  const HWND window = os::CreateDialogIndirectParamW(
      os::GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), parent,
      &PreviewDialogProc, 0);
  if (window == nullptr) {
    throw vcl::EReadError(path, "--dialog " + id + ": the system could not make the dialog: " +
                                    DialogRefusal(os::GetLastError()));
  }
  return window;
}

// A window destroyed when it goes (unless the system destroyed it first).
class OwnedWindow {
 public:
  OwnedWindow() = default;
  explicit OwnedWindow(HWND window) : window_(window) {}
  ~OwnedWindow() {
    if (window_ != nullptr && os::IsWindow(window_)) os::DestroyWindow(window_);
  }
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;
  [[nodiscard]] HWND Get() const { return window_; }

 private:
  HWND window_ = nullptr;
};

// The plain top-level window a child dialog (a property page) is shown in:
// a dialog of no controls whose client is the page's size, in the page's
// font (so that its dialog units are the page's), captioned as the page is
// or by its name.
vcl::TDialogTemplate HostFor(const vcl::TDialogTemplate& page) {
  vcl::TDialogTemplate host;
  host.name = page.name;
  host.extended = true;
  host.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  if ((page.style & DS_SETFONT) != 0) host.style |= DS_SETFONT;
  host.cx = page.cx;
  host.cy = page.cy;
  host.caption = page.caption.empty() ? page.name : page.caption;
  host.pointSize = page.pointSize;
  host.weight = page.weight;
  host.italic = page.italic;
  host.charset = page.charset;
  host.typeface = page.typeface;
  host.language = page.language;
  return host;
}

// The names the script's headers give the dialog's control IDs (the first
// control of an ID decides), and the page's own where the dialog is one.
std::map<int, std::string> ControlNames(const vcl::TDialogTemplate& dialog) {
  std::map<int, std::string> names;
  for (const vcl::TDialogItem& item : dialog.items) {
    if (!item.idName.empty()) names.emplace(item.id, item.idName);
  }
  return names;
}

// The dialog of a resource script, made hidden (the --show step shows it)
// and attached; destroyed after the attachment has let it go. A child
// dialog (WS_CHILD: a property page, a tab's page) is made in a host window
// of its size, which is attached: its client scales the page.
class AttachedDialog {
 public:
  // maxBytes bounds the script and the headers it includes together.
  AttachedDialog(const std::string& path, const std::string& id, const Options& options,
                 const SessionHandlers& handlers) {
    vcl::TScriptFileOptions read = ScriptFileOptions(options);
    read.language.exact = options.dialogLanguage;
    read.language.preferred = UserLanguage();
    std::vector<std::string> notes;
    read.onNote = [&notes](const std::string& note) { notes.push_back(note); };
    vcl::TDialogTemplate dialog = vcl::ReadDialogFile(path, id, read);
    StandIn(dialog, path, id, options.strictForm, notes);
    if (handlers.onNotes && !notes.empty()) handlers.onNotes(notes);
    TAttachOptions attach;
    attach.ControlNames = ControlNames(dialog);
    if ((dialog.style & WS_CHILD) != 0) {
      host_ = std::make_unique<OwnedWindow>(MakeDialog(HostFor(dialog), nullptr, path, id));
      // The page fills the host's client and shows with it.
      dialog.x = 0;
      dialog.y = 0;
      dialog.style |= WS_VISIBLE;
      page_ = std::make_unique<OwnedWindow>(MakeDialog(dialog, host_->Get(), path, id));
      // Known by its dialog's ID and named as the script names the dialog.
      const int pageId = dialog.id > 0 ? dialog.id : 0;
      os::SetWindowLongPtrW(page_->Get(), GWLP_ID, pageId);
      attach.ControlNames.insert_or_assign(pageId, dialog.name);
      window_ = host_->Get();
    } else {
      dialog.style &= ~static_cast<DWORD>(WS_VISIBLE);
      window_ = MakeDialog(dialog, nullptr, path, id);
    }
    attachment_ = Attach(window_, attach);
  }
  ~AttachedDialog() {
    attachment_.Detach();
    page_.reset();
    host_.reset();
    if (os::IsWindow(window_)) os::DestroyWindow(window_);
  }
  AttachedDialog(const AttachedDialog&) = delete;
  AttachedDialog& operator=(const AttachedDialog&) = delete;

  [[nodiscard]] vcl::TCustomForm& Form() const { return *attachment_.Form(); }
  [[nodiscard]] const TAttachment& Attachment() const { return attachment_; }

 private:
  // The controls' classes that no program registered: refused with
  // --strict, else stood in for (and noted) while the dialog lives.
  void StandIn(const vcl::TDialogTemplate& dialog, const std::string& path, const std::string& id,
               bool strict, std::vector<std::string>& notes) {
    std::vector<std::string> unknown = UnknownClasses(dialog, &ClassIsRegistered);
    if (unknown.empty()) return;
    if (strict) {
      throw vcl::EReadError(path, "--dialog " + id + " --strict: the control class " +
                                      unknown.front() +
                                      " is registered by no program (without --strict it is "
                                      "previewed as a labelled box)");
    }
    try {
      standIns_ = std::make_unique<StandInClasses>(std::move(unknown));
    } catch (const std::runtime_error& e) {
      throw vcl::EReadError(path, "--dialog " + id + ": " + e.what());
    }
    notes.push_back(StandInNote(path, id, standIns_->Names()));
  }

  std::unique_ptr<StandInClasses> standIns_;  // outlives every window below
  std::unique_ptr<OwnedWindow> host_;         // for a child dialog
  std::unique_ptr<OwnedWindow> page_;
  HWND window_ = nullptr;
  TAttachment attachment_;
};

}  // namespace

vcl::TScriptFileOptions ScriptFileOptions(const Options& options) {
  vcl::TScriptFileOptions read;
  read.limits.maxBytes = options.maxFormBytes;
  read.includeFolders = options.includeDirs;
  read.defines = options.defines;
  read.undefines = options.undefines;
  read.skipMissingIncludes = options.skipMissingIncludes;
  return read;
}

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
  StepContext context{*form, dynamic_cast<os::sim::Desktop*>(backend.get()),
                      components.empty() ? nullptr : components.front()};
  if (dialog) context.attachment = &dialog->Attachment();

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
