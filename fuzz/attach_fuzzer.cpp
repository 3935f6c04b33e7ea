// Fuzzes attachments and the procedure chain: a top-level window of an
// application class with child windows, attached and detached, subclassed
// by other procedures put on and taken off, the component switched off and
// on, resized, maximised and sent WM_DPICHANGED, while the children's own
// procedures are hostile: on a font, a size or a move they destroy the
// top-level window or a sibling, detach, switch Enabled, subclass the
// window, make a child. After every step a probe message must reach the
// application's procedure and every other subclasser once.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <ampliform/attach.h>
#include "fuzz_desktop.h"

namespace ampliform::fuzz {
namespace {

// A private message (WM_APP + 7), which no procedure of the library handles.
constexpr UINT kProbe = 0x8007;
constexpr int kMaxSteps = 120;
constexpr int kMaxChildren = 12;
constexpr int kHooks = 3;

enum class Hostile : std::uint8_t {
  kNothing,
  kDestroyTop,
  kDestroySibling,
  kDetach,
  kToggleEnabled,
  kSubclassTop,
  kMakeChild,
  kCount
};

const char* const kHostileNames[] = {"nothing",     "destroy the window", "destroy a sibling",
                                     "detach",      "toggle Enabled",     "subclass the window",
                                     "make a child"};

struct Hook {
  LONG_PTR previous = 0;
  bool on = false;
  std::uint64_t probes = 0;
};

// The run's state: one input at a time, on the GUI thread.
struct Session {
  HWND top = nullptr;
  TAttachment attachment;
  std::array<Hook, kHooks> hooks{};
  std::uint64_t appProbes = 0;
  struct Child {
    HWND hwnd;
    LONG_PTR previous;
    Hostile action;
    UINT trigger;
  };
  std::vector<Child> children;
  int actionsLeft = 0;  // hostile actions still allowed in this input
  bool trace = false;
};
Session* g_session = nullptr;

const os::WString& AppClass() {
  static const os::WString name = os::Utf8ToWide("AmpliformAttachFuzzApp");
  return name;
}

LRESULT CALLBACK AppProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kProbe && g_session != nullptr && hwnd == g_session->top) ++g_session->appProbes;
  return os::DefWindowProcW(hwnd, msg, wParam, lParam);
}

template <int N>
LRESULT CALLBACK HookProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Hook& h = g_session->hooks[N];
  if (msg == kProbe) ++h.probes;
  const LONG_PTR previous = h.previous;
  if (msg == WM_NCDESTROY) h = {};
  return os::CallWindowProcW(reinterpret_cast<WNDPROC>(previous), hwnd, msg, wParam, lParam);
}

WNDPROC HookAt(int n) {
  static constexpr WNDPROC procs[kHooks] = {&HookProc<0>, &HookProc<1>, &HookProc<2>};
  return procs[n];
}

void PutHookOn(int n) {
  Session& s = *g_session;
  if (s.top == nullptr || !os::IsWindow(s.top) || s.hooks[n].on) return;
  s.hooks[n].previous =
      os::SetWindowLongPtrW(s.top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HookAt(n)));
  s.hooks[n].on = true;
}

// As a careful program does it: only from the top of the chain.
void TakeHookOff(int n) {
  Session& s = *g_session;
  if (s.top == nullptr || !os::IsWindow(s.top) || !s.hooks[n].on) return;
  if (os::GetWindowLongPtrW(s.top, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(HookAt(n))) return;
  os::SetWindowLongPtrW(s.top, GWLP_WNDPROC, s.hooks[n].previous);
  s.hooks[n] = {};
}

void MakeChild(int id);

void DoHostile(Hostile what, HWND self) {
  Session& s = *g_session;
  if (s.actionsLeft <= 0) return;
  --s.actionsLeft;
  if (s.trace)
    std::fprintf(stderr, "  child %p: %s\n", static_cast<void*>(self),
                 kHostileNames[static_cast<int>(what)]);
  switch (what) {
    case Hostile::kDestroyTop:
      if (s.top != nullptr) os::DestroyWindow(s.top);
      break;
    case Hostile::kDestroySibling:
      for (const Session::Child& c : s.children) {
        if (c.hwnd != self && os::IsWindow(c.hwnd)) {
          os::DestroyWindow(c.hwnd);
          break;
        }
      }
      break;
    case Hostile::kDetach:
      s.attachment.Detach();
      break;
    case Hostile::kToggleEnabled:
      if (TAmpliform* c = s.attachment.Component()) c->SetEnabled(!c->Enabled());
      break;
    case Hostile::kSubclassTop:
      for (int n = 0; n < kHooks; ++n) {
        if (!s.hooks[n].on) {
          PutHookOn(n);
          break;
        }
      }
      break;
    case Hostile::kMakeChild:
      MakeChild(3000 + static_cast<int>(s.children.size()));
      break;
    default:
      break;
  }
}

LRESULT CALLBACK ChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Session& s = *g_session;
  LONG_PTR previous = 0;
  Hostile action = Hostile::kNothing;
  UINT trigger = 0;
  for (const Session::Child& c : s.children) {
    if (c.hwnd == hwnd) {
      previous = c.previous;
      action = c.action;
      trigger = c.trigger;
    }
  }
  if (action != Hostile::kNothing && msg == trigger) DoHostile(action, hwnd);
  if (previous == 0) return os::DefWindowProcW(hwnd, msg, wParam, lParam);
  if (!os::IsWindow(hwnd)) return 0;  // destroyed by what it did
  return os::CallWindowProcW(reinterpret_cast<WNDPROC>(previous), hwnd, msg, wParam, lParam);
}

const char* const kChildClasses[] = {"Button", "Static", "Edit", "ListBox"};

void MakeChild(int id) {
  Session& s = *g_session;
  if (s.top == nullptr || !os::IsWindow(s.top) ||
      static_cast<int>(s.children.size()) >= kMaxChildren) {
    return;
  }
  const char* cls = kChildClasses[id % 4];
  const int n = static_cast<int>(s.children.size());
  const HWND child =
      os::CreateWindowExW(0, os::Utf8ToWide(cls).c_str(), os::Utf8ToWide(cls).c_str(),
                          WS_CHILD | WS_VISIBLE, 10 + 30 * (n % 5), 10 + 30 * (n / 5), 60, 20,
                          s.top, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                          os::GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) return;
  const LONG_PTR previous =
      os::SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChildProc));
  s.children.push_back({child, previous, Hostile::kNothing, WM_SETFONT});
}

void MakeTop(FuzzedDataProvider& in) {
  Session& s = *g_session;
  s.hooks = {};
  s.children.clear();
  s.top = os::CreateWindowExW(0, AppClass().c_str(), os::Utf8ToWide("Fuzz").c_str(),
                              WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr, nullptr,
                              os::GetModuleHandleW(nullptr), nullptr);
  const int count = in.ConsumeIntegralInRange(1, 6);
  for (int i = 0; i < count; ++i) MakeChild(1000 + i);
}

void CheckProbe(const char* step) {
  Session& s = *g_session;
  if (s.top == nullptr || !os::IsWindow(s.top)) return;
  const std::uint64_t app = s.appProbes;
  std::array<std::uint64_t, kHooks> hooks{};
  for (int n = 0; n < kHooks; ++n) hooks[n] = s.hooks[n].probes;
  os::SendMessageW(s.top, kProbe, 0, 0);
  if (s.appProbes != app + 1) {
    Finding(std::string("after ") + step + ": the probe reached the application " +
            std::to_string(s.appProbes - app) + " times");
  }
  for (int n = 0; n < kHooks; ++n) {
    if (s.hooks[n].on && s.hooks[n].probes != hooks[n] + 1) {
      Finding(std::string("after ") + step + ": the probe reached subclasser " + std::to_string(n) +
              " " + std::to_string(s.hooks[n].probes - hooks[n]) + " times");
    }
  }
}

const char* Step(FuzzedDataProvider& in) {
  Session& s = *g_session;
  if (s.top == nullptr || !os::IsWindow(s.top)) {
    s.attachment.Detach();
    MakeTop(in);
    return "make the window";
  }
  switch (in.ConsumeIntegralInRange(0, 11)) {
    case 0:
      if (!s.attachment.Attached()) {
        try {
          s.attachment = Attach(s.top);
        } catch (const vcl::EInvalidOperation&) {
          // Refused (a window carrying something of the library): fine.
        }
      }
      return "attach";
    case 1:
      s.attachment.Detach();
      return "detach";
    case 2:
      PutHookOn(in.ConsumeIntegralInRange(0, kHooks - 1));
      return "subclass";
    case 3:
      TakeHookOff(in.ConsumeIntegralInRange(0, kHooks - 1));
      return "unsubclass";
    case 4:
      if (TAmpliform* c = s.attachment.Component()) c->SetEnabled(!c->Enabled());
      return "toggle Enabled";
    case 5: {
      const int w = in.ConsumeIntegralInRange(50, 1200);
      const int h = in.ConsumeIntegralInRange(50, 900);
      os::SetWindowPos(s.top, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return "resize";
    }
    case 6: {
      const int dpi = in.PickValueInArray({96, 120, 144, 192});
      RECT r{};
      os::GetWindowRect(s.top, &r);
      RECT suggested{r.left, r.top, r.left + (r.right - r.left) * dpi / 96,
                     r.top + (r.bottom - r.top) * dpi / 96};
      os::SendMessageW(s.top, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                       reinterpret_cast<LPARAM>(&suggested));
      return "WM_DPICHANGED";
    }
    case 7:
      os::ShowWindow(s.top, in.PickValueInArray(
                                {SW_SHOWNORMAL, SW_MAXIMIZE, SW_RESTORE, SW_MINIMIZE, SW_HIDE}));
      return "show";
    case 8: {
      if (s.children.empty()) return "arm nothing";
      Session::Child& c =
          s.children[in.ConsumeIntegralInRange<std::size_t>(0, s.children.size() - 1)];
      c.action =
          static_cast<Hostile>(in.ConsumeIntegralInRange(0, static_cast<int>(Hostile::kCount) - 1));
      c.trigger = in.PickValueInArray({WM_SETFONT, WM_SIZE, WM_WINDOWPOSCHANGED});
      return "arm a child";
    }
    case 9:
      MakeChild(2000 + in.ConsumeIntegralInRange(0, 99));
      return "make a child";
    case 10:
      if (!s.children.empty()) {
        os::DestroyWindow(
            s.children[in.ConsumeIntegralInRange<std::size_t>(0, s.children.size() - 1)].hwnd);
      }
      return "destroy a child";
    default:
      if (in.ConsumeBool()) os::DestroyWindow(s.top);
      return "destroy the window";
  }
}

}  // namespace
}  // namespace ampliform::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ampliform;
  using namespace ampliform::fuzz;
  FuzzedDataProvider input(data, size);
  FuzzDesktop desk;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = AppProc;
  wc.hInstance = os::GetModuleHandleW(nullptr);
  wc.lpszClassName = AppClass().c_str();
  os::RegisterClassExW(&wc);
  {
    Session session;
    // AMPLIFORM_FUZZ_TRACE=1 prints the steps of a reproduced input.
    session.trace = std::getenv("AMPLIFORM_FUZZ_TRACE") != nullptr;
    session.actionsLeft = 16;
    g_session = &session;
    MakeTop(input);
    for (int step = 0; step < kMaxSteps && input.remaining_bytes() > 0; ++step) {
      const char* what = Step(input);
      if (session.trace) std::fprintf(stderr, "step %d: %s\n", step, what);
      CheckProbe(what);
    }
    session.attachment.Detach();
    if (session.top != nullptr && os::IsWindow(session.top)) os::DestroyWindow(session.top);
    g_session = nullptr;
  }
  return 0;
}
