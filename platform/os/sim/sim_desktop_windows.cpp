// Creation and destruction of windows on the simulated desktop.
#include <algorithm>

#include <ampliform/os/sim/sim_desktop.h>
#include <ampliform/os/sim/sim_errors.h>
#include "sim/sim_handles.h"
#include "sim/sim_params.h"
#include "sim/sim_window.h"

namespace ampliform::os::sim {
namespace {

constexpr DWORD kStateBits = WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE;
constexpr LRESULT kCreateAborted = -1;

// The top-level window at the root of hwnd's parent chain.
template <class WindowMap>
HWND TopLevelOf(const WindowMap& windows, HWND hwnd) {
  for (;;) {
    const auto it = windows.find(KeyOf(hwnd));
    if (it == windows.end() || it->second->parent == nullptr) return hwnd;
    hwnd = it->second->parent;
  }
}

}  // namespace

HWND Desktop::CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                              int x, int y, int width, int height, HWND parent, HMENU menu,
                              HINSTANCE instance, LPVOID param) {
  Record("CreateWindowExW", parent,
         {exStyle, style, x, y, width, height, ArgOf(menu), ArgOf(instance)});
  WindowClass* cls = FindClass(className);
  if (cls == nullptr) {
    lastError_ = kErrorCannotFindClass;
    return nullptr;
  }
  if ((style & WS_CHILD) != 0 && parent == nullptr) {
    lastError_ = kErrorTopLevelWithChildStyle;
    return nullptr;
  }
  if (parent != nullptr && Find(parent) == nullptr) {
    FailWindow();
    return nullptr;
  }
  return Create(exStyle, *cls, windowName, style, x, y, width, height, parent, menu, instance,
                param);
}

HWND Desktop::Create(DWORD exStyle, WindowClass& cls, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  const bool child = (style & WS_CHILD) != 0;
  DWORD actualStyle = style & ~kStateBits;
  // Windows gives every overlapped window a caption and clips its siblings.
  if (!child && (style & WS_POPUP) == 0) actualStyle |= WS_CAPTION | WS_CLIPSIBLINGS;

  if (x == CW_USEDEFAULT) {
    x = child ? 0 : kDefaultWindowLeft;
    y = child ? 0 : kDefaultWindowTop;
  }
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : kDefaultWindowWidth;
    height = child ? 0 : kDefaultWindowHeight;
  }
  width = std::max(width, 0);
  height = std::max(height, 0);

  auto window = std::make_unique<Window>();
  const HWND hwnd = HandleFrom<HWND>(NewHandle());
  window->handle = hwnd;
  window->windowClass = &cls;
  window->style = actualStyle;
  window->exStyle = exStyle;
  window->parent = child ? parent : nullptr;
  // An owner is always a top-level window: a child given as owner stands for
  // its top-level ancestor.
  window->owner = child || parent == nullptr ? nullptr : TopLevelOf(windows_, parent);
  window->proc = cls.proc;
  window->instance = instance;
  window->id = child ? static_cast<LONG_PTR>(KeyOf(menu)) : 0;
  window->extraBytes.assign(static_cast<std::size_t>(cls.windowExtraBytes), 0);
  window->rect = RectAt(x, y, width, height);
  window->restoreRect = window->rect;
  window->sizeMessagesPending = !child;
  const HWND owner = window->owner;
  Window* created = window.get();
  windows_.emplace(KeyOf(hwnd), std::move(window));
  IndexWindow(KeyOf(hwnd), created);
  // A new child goes to the bottom of its siblings, a new top-level window
  // on top of the others.
  if (child) {
    Find(parent)->children.PushBottom(hwnd);
  } else {
    topLevel_.PushTop(hwnd);
  }
  if (owner != nullptr) Find(owner)->owned.push_back(hwnd);

  if (UsesTrackSizes(actualStyle)) {
    const MINMAXINFO limits = QueryMinMaxInfo(hwnd);
    Window* w = Find(hwnd);
    if (w == nullptr) return nullptr;
    const SIZE size = ClampToTrackSize(SIZE{width, height}, limits);
    w->rect = RectAt(w->rect.left, w->rect.top, size.cx, size.cy);
    w->restoreRect = w->rect;
    GeometryChanged();
  }

  const Window* w = Find(hwnd);
  if (w == nullptr) return nullptr;
  CREATESTRUCTW cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.x = w->rect.left;
  cs.y = w->rect.top;
  cs.cx = w->rect.right - w->rect.left;
  cs.cy = w->rect.bottom - w->rect.top;
  cs.style = static_cast<LONG>(actualStyle | (style & kStateBits));
  cs.lpszName = windowName;
  cs.lpszClass = cls.name.c_str();
  cs.dwExStyle = exStyle;

  if (Deliver(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == FALSE) {
    if (Find(hwnd) != nullptr) {
      Deliver(hwnd, WM_NCDESTROY, 0, 0);
      Erase(hwnd);
    }
    return nullptr;
  }
  if (Find(hwnd) == nullptr) return nullptr;
  if (Deliver(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == kCreateAborted) {
    Destroy(hwnd);
    return nullptr;
  }
  w = Find(hwnd);
  if (w == nullptr) return nullptr;

  if (child) {
    ReportSizeAndPlace(hwnd);
    if (Find(hwnd) == nullptr) return nullptr;
  }
  // A state in the creation style is entered while the window is still
  // hidden; WS_VISIBLE then shows it.
  if ((style & WS_MAXIMIZE) != 0) {
    EnterMaximized(hwnd);
  } else if ((style & WS_MINIMIZE) != 0) {
    EnterMinimized(hwnd);
  }
  if (Find(hwnd) == nullptr) return nullptr;
  if ((style & WS_VISIBLE) != 0) Show(hwnd, SW_SHOW);
  return Find(hwnd) == nullptr ? nullptr : hwnd;
}

BOOL Desktop::DestroyWindow(HWND hwnd) {
  Record("DestroyWindow", hwnd, {});
  return Destroy(hwnd);
}

BOOL Desktop::Destroy(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FailWindow();
  if (w->destroying) return TRUE;  // already on its way: a sound no-op
  w->destroying = true;

  // Windows destroys the windows a window owns before the window itself.
  const std::vector<HWND> owned = w->owned;
  for (HWND o : owned) Destroy(o);

  // A visible window is hidden first; only a child hears WM_SHOWWINDOW.
  w = Find(hwnd);
  if (w != nullptr && (w->style & WS_VISIBLE) != 0) {
    if (IsChild(*w)) {
      ChangeVisibility(hwnd, false);
    } else {
      Position(hwnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    }
  }
  if (Find(hwnd) == nullptr) return TRUE;
  SendDestroyDown(hwnd);
  SendNcDestroyUp(hwnd);
  return TRUE;
}

// WM_DESTROY goes to a window before its children.
void Desktop::SendDestroyDown(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return;
  w->destroying = true;
  Deliver(hwnd, WM_DESTROY, 0, 0);
  w = Find(hwnd);
  if (w == nullptr) return;
  const std::vector<HWND> children(w->children.begin(), w->children.end());
  for (HWND c : children) SendDestroyDown(c);
}

// WM_NCDESTROY goes to the children first; each window is gone after its own.
void Desktop::SendNcDestroyUp(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (w == nullptr) return;
  const std::vector<HWND> children(w->children.begin(), w->children.end());
  for (HWND c : children) SendNcDestroyUp(c);
  if (Find(hwnd) == nullptr) return;
  Deliver(hwnd, WM_NCDESTROY, 0, 0);
  if (Find(hwnd) != nullptr) Erase(hwnd);
}

// Forgets a window (and, silently, any child still left under it).
void Desktop::Erase(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return;
  ZOrder* siblings = &topLevel_;
  if (w->parent != nullptr) {
    Window* parent = Find(w->parent);
    siblings = parent == nullptr ? nullptr : &parent->children;
  }
  if (siblings != nullptr) siblings->Remove(hwnd);
  EraseSubtree(hwnd);
}

// Forgets a window and everything under it. The children are erased with
// their parent, so their own sibling list is not searched, which keeps the
// teardown of a window with many children linear.
void Desktop::EraseSubtree(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return;
  for (HWND c : w->children) EraseSubtree(c);
  for (HWND o : w->owned) {
    if (Window* ownedWindow = Find(o); ownedWindow != nullptr) ownedWindow->owner = nullptr;
  }
  if (w->owner != nullptr) {
    if (Window* owner = Find(w->owner); owner != nullptr) {
      const auto it = std::find(owner->owned.begin(), owner->owned.end(), hwnd);
      if (it != owner->owned.end()) owner->owned.erase(it);
    }
  }
  if (lockHolder_ == hwnd) lockHolder_ = nullptr;
  IndexWindow(KeyOf(hwnd), nullptr);
  windows_.erase(KeyOf(hwnd));
}

BOOL Desktop::IsWindow(HWND hwnd) {
  Record("IsWindow", hwnd, {});
  return Find(hwnd) != nullptr ? TRUE : FALSE;
}

HWND Desktop::GetParent(HWND hwnd) {
  Record("GetParent", hwnd, {});
  const Window* w = Find(hwnd);
  if (w == nullptr) {
    FailWindow();
    return nullptr;
  }
  if (w->parent != nullptr) return w->parent;
  // A top-level popup reports its owner; other top-level windows nothing.
  return (w->style & WS_POPUP) != 0 ? w->owner : nullptr;
}

BOOL Desktop::EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM data) {
  Record("EnumChildWindows", parent, {});
  if (proc == nullptr) {
    lastError_ = kErrorInvalidParameter;
    return FALSE;
  }
  if (parent != nullptr && Find(parent) == nullptr) return FailWindow();
  // The whole list first, depth first: a callback may create or destroy
  // windows, and one destroyed meanwhile is passed over.
  std::vector<HWND> order;
  std::vector<HWND> pending = Children(parent);
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    const HWND next = pending.back();
    pending.pop_back();
    order.push_back(next);
    std::vector<HWND> below = Children(next);
    pending.insert(pending.end(), below.rbegin(), below.rend());
  }
  for (const HWND hwnd : order) {
    if (Find(hwnd) == nullptr) continue;
    if (proc(hwnd, data) == FALSE) break;
  }
  return TRUE;
}

int Desktop::GetDlgCtrlID(HWND hwnd) {
  Record("GetDlgCtrlID", hwnd, {});
  const Window* w = Find(hwnd);
  if (w == nullptr) {
    FailWindow();
    return 0;
  }
  // A top-level window has no identifier.
  return IsChild(*w) ? static_cast<int>(w->id) : 0;
}

int Desktop::GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) {
  Record("GetClassNameW", hwnd, {maxCount});
  const Window* w = Find(hwnd);
  if (w == nullptr) {
    FailWindow();
    return 0;
  }
  if (buffer == nullptr || maxCount <= 0) {
    lastError_ = kErrorInsufficientBuffer;
    return 0;
  }
  // Cut to the buffer, which always ends in a NUL.
  const WString& name = w->windowClass->name;
  const std::size_t n = std::min(name.size(), static_cast<std::size_t>(maxCount - 1));
  std::copy_n(name.begin(), n, buffer);
  buffer[n] = 0;
  return static_cast<int>(n);
}

DWORD Desktop::GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  Record("GetWindowThreadProcessId", hwnd, {});
  const Window* w = Find(hwnd);
  if (w == nullptr) {
    FailWindow();
    return 0;
  }
  if (processId != nullptr) *processId = kSimProcessId;
  return w->threadId;
}

bool Desktop::SetWindowThread(HWND hwnd, DWORD threadId) {
  Window* w = Find(hwnd);
  if (w == nullptr) return false;
  w->threadId = threadId;
  return true;
}

}  // namespace ampliform::os::sim
