// The steps of the message fuzzer.
#include "message_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <stdexcept>

#include "baseline_form.h"

namespace ampliform::fuzz {
namespace {

constexpr int kStepCount = 13;

// The exceptions a step may legitimately raise: the class library's own
// (invalid size property, name taken, invalid parent).
template <class F>
bool RunExpectingVclErrors(F&& f) {
  try {
    f();
    return true;
  } catch (const vcl::EInvalidOperation&) {
  } catch (const vcl::EComponentError&) {
  }
  return false;
}

bool IsAssignable(vcl::TPropKind kind) {
  return kind == vcl::TPropKind::Integer || kind == vcl::TPropKind::Boolean ||
         kind == vcl::TPropKind::Enumeration || kind == vcl::TPropKind::String;
}

}  // namespace

const vcl::TClassInfo& TCountingForm::StaticClassInfo() {
  static const vcl::TClassInfo info = [] {
    vcl::TClassInfo i;
    i.Name = "TCountingForm";
    i.Parent = &vcl::TForm::StaticClassInfo();
    i.Create = vcl::ComponentFactory<TCountingForm>();
    return i;
  }();
  return info;
}

LRESULT TCountingForm::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ++received;
  return vcl::TForm::WndProc(hwnd, msg, wParam, lParam);
}

MessageSession::MessageSession(FuzzedDataProvider& input) : in_(input) {
  vcl::RegisterClass(TCountingForm::StaticClassInfo());
  std::string text(kBaselineForm);
  text.replace(text.find("TForm"), 5, "TCountingForm");
  // A few variants of the design metrics: the running screen is 96 dpi.
  switch (in_.ConsumeIntegralInRange<int>(0, 3)) {
    case 1:
      text.replace(text.find("DesignDpiW = 96"), 15, "DesignDpiW = 144");
      break;
    case 2:
      text.replace(text.find("DesignFrmW = 400"), 16, "DesignFrmW = 0");
      break;
    case 3:
      text.replace(text.find("BorderStyle = bsSizeable"), 24, "BorderStyle = bsDialog");
      break;
    default:
      break;
  }
  owned_ = vcl::ReadForm(text, "fuzz-messages.dfm");
  form_ = dynamic_cast<TCountingForm*>(owned_.get());
  if (form_ == nullptr) Finding("the fixed form is not a TCountingForm");
  window_ = form_->Handle();
  Component()->OnExitResize = [this](vcl::TObject*, double, double) { ++passes_; };
  for (const vcl::TControl* c : FormControls(*form_)) parentFont_.Expect(*c);
}

MessageSession::~MessageSession() {
  owned_.reset();
  if (session_.desktop.LockHolder() != nullptr) Finding("the window lock outlived the form");
}

TAmpliform* MessageSession::Component() const {
  return componentAlive_ ? dynamic_cast<TAmpliform*>(form_->FindComponent("Ampliform1")) : nullptr;
}

vcl::TControl* MessageSession::PickControl() {
  const std::vector<vcl::TControl*> all = FormControls(*form_);
  if (all.empty()) return nullptr;
  return all[in_.ConsumeIntegralInRange<std::size_t>(0, all.size() - 1)];
}

std::string MessageSession::PickName() {
  switch (in_.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
      return "";
    case 1: {  // a name the component itself would generate
      char name[32];
      std::snprintf(name, sizeof name, "AmplAdd%.4d", in_.ConsumeIntegralInRange<int>(0, 12));
      return name;
    }
    case 2:
      if (vcl::TControl* c = PickControl()) return c->Name();
      return "Button1";
    case 3:
      return "Made" + std::to_string(++created_);
    default:
      return in_.ConsumeRandomLengthString(12);
  }
}

LPARAM MessageSession::AnyLParam() {
  return in_.ConsumeIntegral<LPARAM>();
}

void MessageSession::Step() {
  passes_ = 0;
  const int step = in_.ConsumeIntegralInRange<int>(0, kStepCount - 1);
  // AMPLIFORM_FUZZ_TRACE=1 prints the steps of a reproduced input.
  static const bool trace = std::getenv("AMPLIFORM_FUZZ_TRACE") != nullptr;
  if (trace) std::fprintf(stderr, "step %d\n", step);
  switch (step) {
    case 0:
      SendRouted();
      break;
    case 1:
      SendSize();
      return;  // checks its own pass as well
    case 2:
      SetProperty();
      break;
    case 3:
      RunDynamicAdd();
      return;
    case 4:
      RunDynamicDelete();
      return;
    case 5:
      CreateControl();
      break;
    case 6:
      DestroyControl();
      break;
    case 7:
      MoveForm();
      break;
    case 8:
      ShowForm();
      break;
    case 9:
      DragForm();
      break;
    case 10:
      SwitchParentFont();
      break;
    case 11:
      SetFormFont();
      break;
    default:
      DestroyComponent();
      break;
  }
  CheckAfterStep();
}

// WM_SHOWWINDOW, WM_GETMINMAXINFO, WM_SIZING or WM_DPICHANGED with any
// parameters; the structures get any values, rectangles inverted corners
// included.
void MessageSession::SendRouted() {
  const std::uint64_t before = form_->received;
  const WPARAM wParam = in_.ConsumeIntegral<WPARAM>();
  switch (in_.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      os::SendMessageW(window_, WM_SHOWWINDOW, wParam, AnyLParam());
      break;
    case 3: {
      RECT r{in_.ConsumeIntegral<LONG>(), in_.ConsumeIntegral<LONG>(), in_.ConsumeIntegral<LONG>(),
             in_.ConsumeIntegral<LONG>()};
      const bool withRect = in_.ConsumeBool();
      os::SendMessageW(window_, WM_DPICHANGED, wParam, withRect ? reinterpret_cast<LPARAM>(&r) : 0);
      break;
    }
    case 1: {
      MINMAXINFO info{};
      for (POINT* p : {&info.ptReserved, &info.ptMaxSize, &info.ptMaxPosition, &info.ptMinTrackSize,
                       &info.ptMaxTrackSize}) {
        p->x = in_.ConsumeIntegral<LONG>();
        p->y = in_.ConsumeIntegral<LONG>();
      }
      const bool withInfo = in_.ConsumeBool();
      os::SendMessageW(window_, WM_GETMINMAXINFO, wParam,
                       withInfo ? reinterpret_cast<LPARAM>(&info) : 0);
      break;
    }
    default: {
      RECT r{in_.ConsumeIntegral<LONG>(), in_.ConsumeIntegral<LONG>(), in_.ConsumeIntegral<LONG>(),
             in_.ConsumeIntegral<LONG>()};
      const bool withRect = in_.ConsumeBool();
      os::SendMessageW(window_, WM_SIZING, wParam, withRect ? reinterpret_cast<LPARAM>(&r) : 0);
      break;
    }
  }
  if (form_->received <= before) Finding("a routed message did not reach the form");
}

// WM_SIZE with sizes 0 to 65535 (and any high bits), any kind.
void MessageSession::SendSize() {
  const std::uint64_t before = form_->received;
  const WPARAM kind =
      in_.ConsumeBool() ? in_.ConsumeIntegralInRange<WPARAM>(0, 4) : in_.ConsumeIntegral<WPARAM>();
  const LPARAM lParam = AnyLParam();
  os::SendMessageW(window_, WM_SIZE, kind, lParam);
  if (form_->received <= before) Finding("WM_SIZE did not reach the form");
  CheckAfterStep();
  TAmpliform* c = Component();
  if (c != nullptr && c->Enabled() && kind != SIZE_MINIMIZED && passes_ == 1) {
    const auto low = static_cast<std::uint32_t>(static_cast<std::uintptr_t>(lParam));
    CheckPassArithmetic(*form_, *c, PassScales(*c, low & 0xFFFF, low >> 16));
  }
}

// A published property of the component through its RTTI, as the preview's
// --set assigns it: any ordinal, any text. A rejected value changes nothing.
void MessageSession::SetProperty() {
  TAmpliform* c = Component();
  if (c == nullptr) return;
  std::vector<const vcl::TPropInfo*> props;
  for (const vcl::TPropInfo* p : vcl::GetPropList(*c)) {
    if (IsAssignable(p->Kind)) props.push_back(p);
  }
  const vcl::TPropInfo& prop = *props[in_.ConsumeIntegralInRange<std::size_t>(0, props.size() - 1)];
  if (prop.Kind == vcl::TPropKind::String) {
    std::string text;
    const int names = in_.ConsumeIntegralInRange<int>(0, 3);
    for (int i = 0; i < names; ++i) text += (i > 0 ? ";" : "") + PickName();
    prop.SetStr(*c, text);
    if (prop.GetStr(*c) != text) Finding("a text property did not keep its value");
    return;
  }
  long long value = 0;
  switch (in_.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
      value = in_.ConsumeIntegralInRange<long long>(-2, 12);
      break;
    case 1:
      value = in_.ConsumeIntegralInRange<long long>(-70000, 70000);
      break;
    default:
      value = in_.ConsumeIntegral<long long>();
      break;
  }
  const long long before = prop.GetOrd(*c);
  if (!RunExpectingVclErrors([&] { prop.SetOrd(*c, value); })) {
    if (prop.GetOrd(*c) != before) Finding("a rejected " + prop.Name + " changed the property");
  }
}

void MessageSession::RunDynamicAdd() {
  TAmpliform* c = Component();
  if (c == nullptr) return;
  const std::set<const vcl::TControl*> framesWithRecord = FramesWithRecord(*form_, *c);
  // A generated name that another component already holds fails in SetName:
  // the error reaches the caller and the run stops there.
  const bool completed = RunExpectingVclErrors([&] { c->DynamicAdd(); });
  CheckAfterStep();
  if (completed) CheckAddedRecords(*form_, *c, framesWithRecord);
}

void MessageSession::RunDynamicDelete() {
  TAmpliform* c = Component();
  if (c == nullptr) return;
  c->DynamicDelete();
  CheckAfterStep();
  CheckDeletedRecords(*form_, *c);
}

// A control of a random class, owner, parent, name, bounds and font.
void MessageSession::CreateControl() {
  const std::vector<vcl::TFrame*> frames = FormFrames(*form_);
  vcl::TComponent* owner = form_;
  vcl::TWinControl* parent = form_;
  if (!frames.empty() && in_.ConsumeBool()) {
    vcl::TFrame* frame = frames[in_.ConsumeIntegralInRange<std::size_t>(0, frames.size() - 1)];
    owner = frame;
    parent = frame;
  } else if (auto* panel = dynamic_cast<vcl::TPanel*>(form_->FindComponent("Panel1"));
             panel != nullptr && in_.ConsumeBool()) {
    parent = panel;
  }
  std::unique_ptr<vcl::TControl> made;
  switch (in_.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
      made = std::make_unique<vcl::TButton>(owner);
      break;
    case 1:
      made = std::make_unique<vcl::TLabel>(owner);
      break;
    case 2:
      made = std::make_unique<vcl::TEdit>(owner);
      break;
    case 3:
      made = std::make_unique<vcl::TShape>(owner);
      break;
    default:
      made = std::make_unique<vcl::TFrame>(owner);
      break;
  }
  vcl::TControl* control = made.get();
  const std::string name = PickName();
  const bool named = RunExpectingVclErrors([&] { control->SetName(name); });
  (void)named;
  if (!RunExpectingVclErrors([&] { owner->InsertComponent(std::move(made)); })) return;
  control->SetParent(parent);
  control->SetBounds(in_.ConsumeIntegral<int>(), in_.ConsumeIntegral<int>(),
                     in_.ConsumeIntegralInRange<int>(-10, 70000), in_.ConsumeIntegral<int>());
  if (in_.ConsumeBool()) control->Font().SetSize(in_.ConsumeIntegralInRange<int>(-5, 100));
  if (in_.ConsumeBool()) control->SetParentFont(in_.ConsumeBool());
  control->SetText(in_.ConsumeBool() ? "AmplAdd text" : "text");
  parentFont_.Expect(*control);
}

void MessageSession::DestroyControl() {
  vcl::TControl* c = PickControl();
  if (c == nullptr) return;
  c->Free();
}

void MessageSession::MoveForm() {
  os::MoveWindow(window_, in_.ConsumeIntegralInRange<int>(-5000, 5000),
                 in_.ConsumeIntegralInRange<int>(-5000, 5000),
                 in_.ConsumeIntegralInRange<int>(-100, 70000),
                 in_.ConsumeIntegralInRange<int>(-100, 70000), TRUE);
}

void MessageSession::ShowForm() {
  os::ShowWindow(window_, in_.ConsumeIntegralInRange<int>(0, 11));
}

void MessageSession::DragForm() {
  const RECT r{in_.ConsumeIntegralInRange<LONG>(-70000, 70000),
               in_.ConsumeIntegralInRange<LONG>(-70000, 70000),
               in_.ConsumeIntegralInRange<LONG>(-70000, 70000),
               in_.ConsumeIntegralInRange<LONG>(-70000, 70000)};
  session_.desktop.UserDrag(window_, in_.ConsumeIntegralInRange<WPARAM>(0, 9), r);
}

void MessageSession::SwitchParentFont() {
  vcl::TControl* c = PickControl();
  if (c == nullptr) return;
  c->SetParentFont(in_.ConsumeBool());
  parentFont_.Expect(*c);
}

void MessageSession::SetFormFont() {
  form_->Font().SetSize(in_.ConsumeIntegralInRange<int>(-5, 200));
  // Children that follow the form's font take it and keep ParentFont.
}

void MessageSession::DestroyComponent() {
  if (!componentAlive_ || !in_.ConsumeBool()) return;
  Component()->Free();
  componentAlive_ = false;
}

// What holds after every step: no lock left, ParentFont as it was, records
// in step with the controls.
void MessageSession::CheckAfterStep() {
  CheckUnlocked(session_.desktop);
  parentFont_.Check(FormControls(*form_));
  if (TAmpliform* c = Component()) CheckRecordsMatchControls(*form_, *c, passes_ > 0);
}

}  // namespace ampliform::fuzz
