// The state of the form and its controls, as the OS and the controls report it.
#include "preview_snapshot.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <ampliform/classlib/stand_ins.h>
#include "preview_control_kind.h"
#include "preview_stand_in_classes.h"
#include "preview_text_measure.h"
#include "preview_window_contents.h"

namespace ampliform::preview {
namespace {

// The kind of a control of the class library that its window does not
// tell: a frame or panel (and what derives from them) by its class, other
// library classes by their names.
ControlKind ClassKind(const vcl::TControl& control) {
  if (dynamic_cast<const vcl::TFrame*>(&control) != nullptr) return ControlKind::Frame;
  if (dynamic_cast<const vcl::TPanel*>(&control) != nullptr) return ControlKind::Panel;
  return KindOfLibraryClass(control.ReadClassName());
}

// What a control's class says of it. A snapshot asks once per class: the
// type tests were most of its cost (a panel was tested some twenty times).
struct ClassFacts {
  bool windowed = false;                  // a TWinControl
  bool adoptedControl = false;            // a TAdoptedControl: known by its window class
  bool adoptedFrame = false;              // a TAdoptedFrame
  bool standIn = false;                   // a TStandInControl
  bool hasFont = false;                   // publishes its Font
  ControlKind kind = ControlKind::Other;  // where its window does not tell
};

ClassFacts FactsOf(const vcl::TControl& control) {
  ClassFacts facts;
  facts.windowed = dynamic_cast<const vcl::TWinControl*>(&control) != nullptr;
  facts.adoptedControl = dynamic_cast<const vcl::TAdoptedControl*>(&control) != nullptr;
  facts.adoptedFrame = dynamic_cast<const vcl::TAdoptedFrame*>(&control) != nullptr;
  facts.standIn = dynamic_cast<const vcl::TStandInControl*>(&control) != nullptr;
  facts.hasFont = vcl::GetPropInfo(control, "Font") != nullptr;
  facts.kind = ClassKind(control);
  return facts;
}

// A 64-bit value held to int.
int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The extent from one coordinate to another, in 64 bits: the ends of a
// window placed far out may lie more than INT_MAX apart.
int Span(LONG from, LONG to) {
  return ClampToInt(static_cast<long long>(to) - from);
}

// The screen position of a window's client origin.
POINT ClientOrigin(HWND hwnd) {
  POINT origin{0, 0};
  os::MapWindowPoints(hwnd, nullptr, &origin, 1);
  return origin;
}

// The font the control's window has (WM_GETFONT), or the control's own
// font object when it has no window; false when neither can be read.
bool ReadFont(vcl::TControl& control, vcl::TWinControl* windowed, LOGFONTW& logFont) {
  HFONT font = nullptr;
  if (windowed != nullptr && windowed->HandleAllocated()) {
    font = reinterpret_cast<HFONT>(os::SendMessageW(windowed->Handle(), WM_GETFONT, 0, 0));
  }
  if (font == nullptr) font = control.Font().Handle();
  return font != nullptr && os::GetObjectW(font, sizeof logFont, &logFont) != 0;
}

// What one snapshot has learnt about the containers, so that each is asked
// once however many controls it holds (a chain of nested panels would
// otherwise cost its length for every control in it).
class ContainerCache {
 public:
  ContainerCache(vcl::TCustomForm& form, int dpi) : form_(form), dpi_(dpi) {}

  // The resolution the form runs at, which the fit check's margins follow.
  [[nodiscard]] int Dpi() const { return dpi_; }

  // What the control's class says of it, learnt once per class.
  const ClassFacts& FactsOf(const vcl::TControl& control) {
    const auto [it, added] = facts_.try_emplace(std::type_index(typeid(control)));
    if (added) it->second = preview::FactsOf(control);
    return it->second;
  }

  // The screen position of the container's client origin.
  POINT OriginOf(vcl::TWinControl& container) {
    const auto [it, added] = origins_.try_emplace(&container);
    if (added) {
      it->second = container.HandleAllocated() ? ClientOrigin(container.Handle()) : POINT{0, 0};
    }
    return it->second;
  }

  // How many controls below the form contain the control.
  int DepthOf(const vcl::TControl& control) {
    const vcl::TWinControl* parent = control.Parent();
    if (parent == nullptr || parent == &form_) return 0;
    const auto found = depths_.find(parent);
    if (found != depths_.end()) return found->second;
    // The parent's own depth, walked only as far as a known container.
    std::vector<const vcl::TWinControl*> chain;
    int depth = 0;
    for (const vcl::TWinControl* p = parent; p != nullptr && p != &form_; p = p->Parent()) {
      if (const auto known = depths_.find(p); known != depths_.end()) {
        depth = known->second;
        break;
      }
      chain.push_back(p);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {  // NOLINT(modernize-loop-convert)
      depths_[*it] = ++depth;
    }
    return depth;
  }

 private:
  vcl::TCustomForm& form_;
  int dpi_;
  std::unordered_map<const vcl::TWinControl*, POINT> origins_;
  std::unordered_map<const vcl::TWinControl*, int> depths_;  // of a container's children
  std::unordered_map<std::type_index, ClassFacts> facts_;
};

ScreenRect ScreenRectOf(vcl::TControl& control, vcl::TWinControl* windowed, vcl::TCustomForm& form,
                        ContainerCache& cache) {
  if (windowed != nullptr && windowed->HandleAllocated()) {
    RECT r{};
    os::GetWindowRect(windowed->Handle(), &r);
    return {r.left, r.top, Span(r.left, r.right), Span(r.top, r.bottom)};
  }
  // A control without a window of its own lies in its parent's client area
  // (the form's, when it has no parent).
  vcl::TWinControl& parent = control.Parent() != nullptr ? *control.Parent() : form;
  const POINT origin = cache.OriginOf(parent);
  return {ClampToInt(static_cast<long long>(origin.x) + control.Left()),
          ClampToInt(static_cast<long long>(origin.y) + control.Top()), control.Width(),
          control.Height()};
}

// Where the control's client area lies on the screen; a control without a
// window of its own has none but its bounds.
ScreenRect ClientRectOf(vcl::TWinControl* windowed, const ScreenRect& screen,
                        ContainerCache& cache) {
  if (windowed == nullptr || !windowed->HandleAllocated()) return screen;
  RECT r{};
  if (os::GetClientRect(windowed->Handle(), &r) == FALSE) return screen;
  const POINT origin = cache.OriginOf(*windowed);
  return {origin.x, origin.y, Span(r.left, r.right), Span(r.top, r.bottom)};
}

// Whether every text of the control fits; nullopt when it has none.
std::optional<bool> AllFit(const std::vector<TextCase>& texts) {
  if (texts.empty()) return std::nullopt;
  return std::all_of(texts.begin(), texts.end(), [](const TextCase& t) { return t.fit.fits; });
}

// Whether a control without a window of its own shows: it is visible and
// so is its parent's window, up to the form.
bool WindowlessShows(vcl::TControl& control, vcl::TCustomForm& form) {
  if (!control.Visible()) return false;
  vcl::TWinControl* parent = control.Parent();
  if (parent == nullptr || parent == &form || !parent->HandleAllocated()) return true;
  return form.HandleAllocated() ? ShownWithin(parent->Handle(), form.Handle())
                                : ShownWithin(parent->Handle(), nullptr);
}

// How many rows of items a box of that height shows at most (one more for
// a row cut at the bottom).
int RowsShown(int height, int lineHeight) {
  constexpr int kRowLimit = 512;
  return std::clamp(height / std::max(lineHeight, 1) + 1, 1, kRowLimit);
}

// What the control's window says of it: its class and style, its kind,
// whether it shows, what it holds, and its text as it draws it.
void ReadWindow(vcl::TWinControl& windowed, vcl::TCustomForm& form, const ClassFacts& facts,
                ControlState& state) {
  const HWND hwnd = windowed.Handle();
  const std::string windowClass = WindowClassName(hwnd);
  state.style = static_cast<std::uint32_t>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
  state.exStyle = static_cast<std::uint32_t>(os::GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
  state.kind = KindOfWindow(windowClass, state.style);
  // A frame's window may be of a system class (an adopted dialog's): it is
  // still drawn as a frame.
  if (state.kind == ControlKind::Other || facts.kind == ControlKind::Frame) state.kind = facts.kind;
  state.visible = ShownWithin(hwnd, form.HandleAllocated() ? form.Handle() : nullptr);
  MeasureDrawnText(windowed, state.text, DrawsMnemonics(windowClass, state.style),
                   WrapsText(windowClass, state.style), state);
  ReadWindowContents(hwnd, RowsShown(state.height, state.lineHeight), state);
}

ControlState ControlSnapshot(vcl::TControl& control, vcl::TCustomForm& form,
                             const vcl::TComponent* frame, ContainerCache& cache) {
  ControlState state;
  state.name = control.Name();
  if (frame != nullptr) state.frame = frame->Name();
  const ClassFacts& facts = cache.FactsOf(control);
  // The casts the facts vouch for.
  auto* windowed = facts.windowed ? static_cast<vcl::TWinControl*>(&control) : nullptr;
  // A wrapped child window is known by its window class.
  if (facts.adoptedControl) {
    state.className = static_cast<vcl::TAdoptedControl&>(control).WindowClass();
  } else {
    state.className = facts.adoptedFrame
                          ? static_cast<const vcl::TAdoptedFrame&>(control).WindowClass()
                          : control.ReadClassName();
  }
  state.kind = facts.kind;
  state.left = control.Left();
  state.top = control.Top();
  state.width = control.Width();
  state.height = control.Height();
  // Only classes that publish their font have one as far as scaling goes.
  LOGFONTW logFont{};
  if (facts.hasFont && ReadFont(control, windowed, logFont)) {
    state.fontSize = control.Font().Size();
    state.fontHeight = logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight;
    state.bold = logFont.lfWeight >= FW_BOLD;
    state.italic = logFont.lfItalic != 0;
  } else if (facts.hasFont) {
    state.fontSize = control.Font().Size();
    state.fontHeight = 0;
  }
  state.text = control.GetText();
  state.screen = ScreenRectOf(control, windowed, form, cache);
  state.depth = cache.DepthOf(control);
  state.client = ClientRectOf(windowed, state.screen, cache);
  state.standIn = facts.standIn;
  if (windowed != nullptr && windowed->HandleAllocated()) {
    ReadWindow(*windowed, form, facts, state);
    if (facts.adoptedControl && IsStandInWindow(windowed->Handle())) state.standIn = true;
  } else {
    state.visible = WindowlessShows(control, form);
  }
  // What does not show is not checked, nor is a stand-in: what it would
  // hold is not known.
  if (windowed != nullptr && state.visible && !state.standIn) {
    state.texts = MeasureControlText(*windowed, state.text, cache.Dpi());
    if (state.kind == ControlKind::ListBox || state.kind == ControlKind::ComboBox) {
      std::vector<TextCase> items = MeasureItemTexts(*windowed, state.items, cache.Dpi());
      state.texts.insert(state.texts.end(), std::make_move_iterator(items.begin()),
                         std::make_move_iterator(items.end()));
    }
  }
  state.fits = AllFit(state.texts);
  return state;
}

// The index of the monitor that holds the window, in the order
// EnumDisplayMonitors lists them (on the simulated desktop the --monitor
// order); 0 when the system cannot say.
int MonitorIndex(HWND hwnd) {
  struct Search {
    HMONITOR wanted;
    int index = 0;
    int found = 0;
  } search{os::MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST)};
  if (search.wanted == nullptr) return 0;
  os::EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if (monitor == s.wanted) {
          s.found = s.index;
          return FALSE;
        }
        ++s.index;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

FormState FormSnapshot(vcl::TCustomForm& form) {
  FormState state;
  state.name = form.Name();
  state.caption = form.GetText();
  const HWND hwnd = form.Handle();
  RECT window{};
  os::GetWindowRect(hwnd, &window);
  state.left = window.left;
  state.top = window.top;
  state.width = Span(window.left, window.right);
  state.height = Span(window.top, window.bottom);
  state.clientWidth = form.ClientWidth();
  state.clientHeight = form.ClientHeight();
  const POINT origin = ClientOrigin(hwnd);
  state.clientLeft = origin.x;
  state.clientTop = origin.y;
  state.fontSize = form.Font().Size();
  state.maximized = os::IsZoomed(hwnd) != FALSE;
  state.minimized = os::IsIconic(hwnd) != FALSE;
  // The resolution the form runs at: the component keeps it on the form (it
  // follows WM_DPICHANGED also where the system sends it by hand); the
  // window's own otherwise.
  state.dpi =
      form.PixelsPerInch() > 0 ? form.PixelsPerInch() : static_cast<int>(os::GetDpiForWindow(hwnd));
  state.monitor = MonitorIndex(hwnd);
  return state;
}

// The controls of a snapshot, in the order of StepState::controls.
using ControlList = std::vector<vcl::TControl*>;

// Appends frame's controls, and those of the frames among them, in component
// order, each after its frame.
void AppendFrameControls(vcl::TFrame& frame, vcl::TCustomForm& form, ContainerCache& cache,
                         std::vector<ControlState>& out, ControlList& controls) {
  for (int j = 0; j < frame.ComponentCount(); ++j) {
    auto* child = dynamic_cast<vcl::TControl*>(frame.Components(j));
    if (child == nullptr) continue;
    out.push_back(ControlSnapshot(*child, form, &frame, cache));
    controls.push_back(child);
    if (auto* inner = dynamic_cast<vcl::TFrame*>(child))
      AppendFrameControls(*inner, form, cache, out, controls);
  }
}

// The stacking order of the windows below the form, from one walk of its
// descendants: EnumChildWindows lists each window's children in z-order
// from the top (as DirectChildWindows takes them), so counting a window's
// siblings listed before it gives its place from the top.
class WindowStacking {
 public:
  explicit WindowStacking(vcl::TCustomForm& form) {
    if (!form.HandleAllocated()) return;
    os::EnumChildWindows(
        form.Handle(),
        [](HWND hwnd, LPARAM data) -> BOOL {
          auto& self = *reinterpret_cast<WindowStacking*>(data);
          const HWND parent = os::GetParent(hwnd);
          self.places_[hwnd] = Place{parent, self.siblings_[parent]++};
          return TRUE;
        },
        reinterpret_cast<LPARAM>(this));
  }

  // The window's place among its siblings counted from the bottom; nullopt
  // for a window the walk did not meet.
  [[nodiscard]] std::optional<int> FromBottom(HWND hwnd) const {
    const auto found = places_.find(hwnd);
    if (found == places_.end()) return std::nullopt;
    return siblings_.at(found->second.parent) - 1 - found->second.fromTop;
  }

 private:
  struct Place {
    HWND parent = nullptr;
    int fromTop = 0;
  };
  std::unordered_map<HWND, Place> places_;
  std::unordered_map<HWND, int> siblings_;  // how many children each window has
};

// Fills in each control's parent and stacking place. Controls without a
// window of their own (or one the walk did not meet) come first, in the
// order their parent holds them, then the windows from the bottom of the
// z-order up.
void RecordStacking(vcl::TCustomForm& form, const ControlList& controls,
                    std::vector<ControlState>& states) {
  const WindowStacking stacking(form);
  std::unordered_map<const vcl::TControl*, std::size_t> indexOf;
  // Each control's place among its windowed siblings, or nullopt.
  std::vector<std::optional<int>> windowPlace(controls.size());
  // The parents that hold controls without a window, rarely any.
  std::vector<vcl::TWinControl*> windowlessParents;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    vcl::TControl& control = *controls[i];
    vcl::TWinControl* parent = control.Parent() != nullptr ? control.Parent() : &form;
    indexOf.emplace(&control, i);
    auto* windowed = dynamic_cast<vcl::TWinControl*>(&control);
    if (windowed != nullptr && windowed->HandleAllocated())
      windowPlace[i] = stacking.FromBottom(windowed->Handle());
    if (!windowPlace[i]) windowlessParents.push_back(parent);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const vcl::TWinControl* parent = controls[i]->Parent();
    if (parent == nullptr || parent == &form) continue;
    if (const auto found = indexOf.find(parent); found != indexOf.end())
      states[i].parentIndex = found->second;
  }
  // The windowless ones in their parent's order, and how many lie under each
  // parent's windows.
  std::sort(windowlessParents.begin(), windowlessParents.end());
  windowlessParents.erase(std::unique(windowlessParents.begin(), windowlessParents.end()),
                          windowlessParents.end());
  std::unordered_map<const vcl::TWinControl*, int> windowlessCount;
  for (vcl::TWinControl* parent : windowlessParents) {
    int count = 0;
    for (int k = 0; k < parent->ControlCount(); ++k) {
      const auto found = indexOf.find(parent->Controls(k));
      if (found == indexOf.end() || windowPlace[found->second]) continue;
      states[found->second].stackOrder = count++;
    }
    windowlessCount[parent] = count;
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!windowPlace[i]) continue;
    const vcl::TWinControl* parent =
        controls[i]->Parent() != nullptr ? controls[i]->Parent() : &form;
    const auto below = windowlessCount.find(parent);
    states[i].stackOrder = *windowPlace[i] + (below != windowlessCount.end() ? below->second : 0);
  }
}

}  // namespace

StepState TakeSnapshot(vcl::TCustomForm& form, const std::string& step,
                       std::optional<ScaleState> scale) {
  StepState state;
  state.step = step;
  state.form = FormSnapshot(form);
  state.scale = scale;
  ContainerCache cache(form, state.form.dpi);
  ControlList controls;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* control = dynamic_cast<vcl::TControl*>(form.Components(i));
    if (control == nullptr) continue;
    state.controls.push_back(ControlSnapshot(*control, form, nullptr, cache));
    controls.push_back(control);
    if (auto* frame = dynamic_cast<vcl::TFrame*>(control))
      AppendFrameControls(*frame, form, cache, state.controls, controls);
  }
  RecordStacking(form, controls, state.controls);
  return state;
}

}  // namespace ampliform::preview
