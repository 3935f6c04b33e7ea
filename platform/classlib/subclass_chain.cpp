// The library's links in windows' procedure chains (see subclass_chain.h).
#include <ampliform/classlib/subclass_chain.h>

#include <ampliform/os/never_destroyed.h>

#include <algorithm>
#include <vector>

namespace ampliform::vcl::chain {

namespace {

struct Link {
  const os::Backend* backend;  // handles of one backend mean nothing to another
  HWND hwnd;
  WNDPROC proc;
  LONG_PTR previous;  // what proc passes the window's messages on to
  int users;          // 0: let go, passing everything on until WM_NCDESTROY
};

// GUI thread only, like the windows themselves.
std::vector<Link>& Links() {
  static os::NeverDestroyed<std::vector<Link>> links;
  return links.Get();
}

std::vector<Link>::iterator Find(HWND hwnd, WNDPROC proc) {
  const os::Backend* backend = &os::Current();
  auto& links = Links();
  return std::find_if(links.begin(), links.end(), [&](const Link& l) {
    return l.hwnd == hwnd && l.proc == proc && l.backend == backend;
  });
}

}  // namespace

LONG_PTR Hook(HWND hwnd, WNDPROC proc) {
  if (const auto it = Find(hwnd, proc); it != Links().end()) {
    ++it->users;
    return it->previous;
  }
  const LONG_PTR previous =
      os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
  Links().push_back({&os::Current(), hwnd, proc, previous, 1});
  return previous;
}

void Unhook(HWND hwnd, WNDPROC proc) {
  const auto it = Find(hwnd, proc);
  if (it == Links().end() || it->users == 0 || --it->users > 0) return;
  if (!os::IsWindow(hwnd)) {
    Links().erase(it);
    return;
  }
  if (os::GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(proc)) {
    os::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, it->previous);
    Links().erase(it);
  }
  // Otherwise someone subclassed the window since: removing proc would cut
  // their procedure off from the rest of the chain, so it stays, let go.
}

LONG_PTR Below(HWND hwnd, WNDPROC proc) {
  const auto it = Find(hwnd, proc);
  return it != Links().end() ? it->previous : 0;
}

LRESULT PassOn(WNDPROC proc, LONG_PTR previous, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (previous == 0 || previous == reinterpret_cast<LONG_PTR>(proc)) {
    return os::DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  return os::CallWindowProcW(reinterpret_cast<WNDPROC>(previous), hwnd, msg, wParam, lParam);
}

bool Hooked(HWND hwnd, WNDPROC proc) {
  const auto it = Find(hwnd, proc);
  return it != Links().end() && it->users > 0;
}

void Forget(HWND hwnd, WNDPROC proc) {
  if (const auto it = Find(hwnd, proc); it != Links().end()) Links().erase(it);
}

}  // namespace ampliform::vcl::chain
