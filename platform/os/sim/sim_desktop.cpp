// The simulated desktop: construction, handles, recording and introspection.
#include <ampliform/os/sim/sim_desktop.h>

#include <algorithm>

#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"
#include "sim/sim_shell.h"
#include "sim/sim_system_classes.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

// Handles start well above the range of class atoms and move in steps of 16,
// so that they look like Windows handles and a stray small integer never
// names an object.
constexpr std::uintptr_t kFirstHandle = 0x00010010;
constexpr std::uintptr_t kHandleStep = 0x10;
// Atoms of registered classes, as Windows numbers them.
constexpr ATOM kFirstAtom = 0xC000;

}  // namespace

Desktop::Desktop() : nextHandle_(kFirstHandle), nextAtom_(kFirstAtom) {
  for (const SystemClass& sys : SystemClasses()) {
    auto cls = std::make_unique<WindowClass>();
    cls->name = Utf8ToWide(sys.name);
    cls->atom = nextAtom_++;
    cls->proc = sys.proc;
    cls->system = true;
    WString key = FoldClassName(cls->name);
    classes_.emplace(std::move(key), std::move(cls));
  }
}

Desktop::~Desktop() = default;

Desktop::Key Desktop::NewHandle() {
  const Key key = nextHandle_;
  nextHandle_ += kHandleStep;
  return key;
}

namespace {

// The slot of a handle number, or windowSlots.size() for one that no window
// can have.
std::size_t SlotOf(std::uintptr_t key, std::size_t slots) {
  if (key < kFirstHandle || (key - kFirstHandle) % kHandleStep != 0) return slots;
  const std::uintptr_t slot = (key - kFirstHandle) / kHandleStep;
  return slot < slots ? static_cast<std::size_t>(slot) : slots;
}

}  // namespace

void Desktop::IndexWindow(Key key, Window* window) {
  const std::uintptr_t slot = (key - kFirstHandle) / kHandleStep;
  if (window == nullptr) {
    if (slot < windowSlots_.size()) windowSlots_[static_cast<std::size_t>(slot)] = nullptr;
    return;
  }
  if (slot >= windowSlots_.size()) windowSlots_.resize(static_cast<std::size_t>(slot) + 1, nullptr);
  windowSlots_[static_cast<std::size_t>(slot)] = window;
}

Window* Desktop::Find(HWND hwnd) {
  const std::size_t slot = SlotOf(KeyOf(hwnd), windowSlots_.size());
  return slot < windowSlots_.size() ? windowSlots_[slot] : nullptr;
}

const Window* Desktop::Find(HWND hwnd) const {
  const std::size_t slot = SlotOf(KeyOf(hwnd), windowSlots_.size());
  return slot < windowSlots_.size() ? windowSlots_[slot] : nullptr;
}

BOOL Desktop::FailWindow() {
  lastError_ = kErrorInvalidWindowHandle;
  return FALSE;
}

void Desktop::Record(const char* name, HWND hwnd, std::initializer_list<long long> args) {
  if (!recording_) return;
  calls_.push_back(Call{name, hwnd, std::vector<long long>(args)});
}

void Desktop::StartRecording() {
  recording_ = true;
}
void Desktop::StopRecording() {
  recording_ = false;
}
void Desktop::ClearCalls() {
  calls_.clear();
}
void Desktop::ClearMessages() {
  messages_.clear();
}

std::vector<Call> Desktop::CallsNamed(std::initializer_list<std::string_view> names) const {
  std::vector<Call> out;
  for (const Call& call : calls_) {
    if (std::find(names.begin(), names.end(), call.name) != names.end()) out.push_back(call);
  }
  return out;
}

std::vector<Message> Desktop::MessagesTo(HWND hwnd) const {
  std::vector<Message> out;
  std::copy_if(messages_.begin(), messages_.end(), std::back_inserter(out),
               [hwnd](const Message& m) { return m.hwnd == hwnd; });
  return out;
}

std::string Desktop::ClassNameOf(HWND hwnd) const {
  const Window* w = Find(hwnd);
  return w == nullptr ? std::string{} : WideToUtf8(w->windowClass->name);
}

DWORD Desktop::StyleOf(HWND hwnd) const {
  const Window* w = Find(hwnd);
  return w == nullptr ? 0 : w->style;
}

DWORD Desktop::ExStyleOf(HWND hwnd) const {
  const Window* w = Find(hwnd);
  return w == nullptr ? 0 : w->exStyle;
}

HWND Desktop::OwnerOf(HWND hwnd) const {
  const Window* w = Find(hwnd);
  return w == nullptr ? nullptr : w->owner;
}

std::vector<HWND> Desktop::Children(HWND hwnd) const {
  if (hwnd == nullptr) return {topLevel_.begin(), topLevel_.end()};
  const Window* w = Find(hwnd);
  return w == nullptr ? std::vector<HWND>{}
                      : std::vector<HWND>(w->children.begin(), w->children.end());
}

std::optional<RECT> Desktop::RestoreRect(HWND hwnd) const {
  const Window* w = Find(hwnd);
  if (w == nullptr) return std::nullopt;
  return w->restoreRect;
}

bool Desktop::RedrawEnabled(HWND hwnd) const {
  const Window* w = Find(hwnd);
  return w != nullptr && w->redrawEnabled;
}

RECT Desktop::WorkArea() const {
  return sim::WorkArea(settings_.screen, settings_.taskbar, settings_.taskbarReport.present);
}

}  // namespace ampliform::os::sim
