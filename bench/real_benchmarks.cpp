// Benchmarks on real windows (the Windows binary, run under Wine or on
// Windows): a resize pass beside four bare baselines that make no component
// decision and apply the same final bounds and fonts, alternating between
// two client sizes so that every window moves in every run:
//   BM_Bare4xSetWindowPos  four SetWindowPos per window (top, left, width,
//                          height, as the pass assigns them one by one)
//   BM_Bare1xSetWindowPos  one SetWindowPos per window
//   BM_BareDeferWindowPos  one BeginDeferWindowPos/DeferWindowPos/End batch
//   BM_BareDeferRedrawOff  that batch with the form's redrawing off and one
//                          RedrawWindow at the end
// Each sends every window its font (WM_SETFONT) once per run. BM_AttachedPass
// runs the same pass on a raw window of the same child windows attached with
// Attach, through the WM_SIZE of its resize. Beside them, a change of
// resolution (WM_DPICHANGED) and a plain pass over the same move of
// the form's window, at 500 windows. Where the OS layer has no real backend,
// each benchmark is skipped with a message.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <ampliform/attach.h>
#include <ampliform/os/dpi_rect.h>

#include "bench_api.h"
#include "form_layout.h"
#include "raw_window_form.h"
#include "real_form.h"

namespace ampliform::bench {
namespace {

constexpr UINT kMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kRepaintFlags = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN;

void RealSizes(benchmark::internal::Benchmark* b) {
  for (const int n : {10, 100, 500}) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

// The real backend in force and a form of n windows on it (a RealForm, or
// a RawWindowForm), or the reason there is none (the benchmark is then
// skipped).
template <class FormT>
class RealSetupOf {
 public:
  explicit RealSetupOf(benchmark::State& state) {
    if (!os::HasRealBackend()) {
      state.SkipWithError("no real desktop in this build (real windows: the Windows binary)");
      return;
    }
    backend_ = os::MakeRealBackend();
    scope_.emplace(*backend_);
    form_.emplace(static_cast<int>(state.range(0)));
  }
  ~RealSetupOf() {
    form_.reset();
    scope_.reset();
  }
  RealSetupOf(const RealSetupOf&) = delete;
  RealSetupOf& operator=(const RealSetupOf&) = delete;

  [[nodiscard]] bool Ready() const { return form_.has_value(); }
  FormT& Form() { return *form_; }

 private:
  std::unique_ptr<os::Backend> backend_;
  std::optional<os::ScopedBackend> scope_;
  std::optional<FormT> form_;
};
using RealSetup = RealSetupOf<RealForm>;

void SendFonts(const std::vector<WindowTarget>& targets) {
  for (const WindowTarget& t : targets) {
    os::SendMessageW(t.window, WM_SETFONT, reinterpret_cast<WPARAM>(t.font->Handle()), TRUE);
  }
}

// Runs body(targets, from) once per iteration, alternating the two sizes;
// from is where the windows are before the run.
template <class Body>
void Alternate(benchmark::State& state, RealSetup& setup, Body body) {
  if (!setup.Ready()) return;
  bool wide = false;  // the form was left at the narrow size
  for (auto _ : state) {
    wide = !wide;
    body(setup.Form().Targets(wide), setup.Form().Targets(!wide));
  }
  state.SetComplexityN(state.range(0));
}

void BM_RealPass(benchmark::State& state) {
  RealSetup setup(state);
  if (!setup.Ready()) return;
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    setup.Form().Pass(wide);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RealPass)->Apply(RealSizes);

// What RealForm's windows show after its pass at the wide and at the narrow
// size: the bounds and fonts the bare baselines apply.
std::array<std::vector<ShownWindow>, 2> RealFormShown(int n) {
  RealForm form(n);
  std::array<std::vector<ShownWindow>, 2> shown;
  for (const bool wide : {true, false}) {
    for (const WindowTarget& t : form.Targets(wide)) {
      shown[wide ? 0 : 1].push_back({t.left, t.top, t.width, t.height, t.font->Height()});
    }
  }
  return shown;
}

// Whether the children of the attached window took, at both sizes, the
// bounds RealForm's windows take, and each child that reports its font
// (a child dialog made by CreateWindowEx reports none under Wine) a font of
// another height at each size, so that every run sends every child a new
// font as the baselines do.
bool LikeRealForm(const std::array<std::vector<ShownWindow>, 2>& shown,
                  const std::array<std::vector<ShownWindow>, 2>& expected) {
  if (shown[0].size() != expected[0].size() || shown[1].size() != expected[1].size()) return false;
  const auto sameBounds = [](const ShownWindow& a, const ShownWindow& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
  };
  for (std::size_t i = 0; i < shown[0].size(); ++i) {
    const ShownWindow &wide = shown[0][i], &narrow = shown[1][i];
    if (!sameBounds(wide, expected[0][i]) || !sameBounds(narrow, expected[1][i])) return false;
    if (wide.fontHeight != 0 && wide.fontHeight == narrow.fontHeight) return false;
  }
  return true;
}

// The pass of a window attached with Attach: a raw window of an application
// class holding the system child windows of RealForm's form, at its design
// bounds and in its font (RawWindowForm), attached with RealForm's design
// metrics and shown. Each iteration is a WM_SIZE of the user's drag between
// BM_RealPass's two client sizes: the attachment's look for gone children,
// then the component's pass, as BM_RealPass times the pass alone (the resize
// of the window itself, 6 to 10 ms under Wine at every N, is not timed).
// The set-up checks once that the children take, at both sizes, the bounds
// of RealForm's windows and a new font at each, so that the figures compare
// with the bare baselines of the same run. (The fonts are a point smaller
// than RealForm's, 10 and 7 pt against 11 and 8: an attached child keeps a
// font of its own, whose size the pass truncates, where RealForm's controls
// take their form's, which it rounds.)
//
// MinGW RelWithDebInfo under Wine 8, one CPU of a loaded machine
// (AMPLIFORM_BENCH_CPU=5), medians of 3 runs of scripts/run-bench.sh, at
// N = 10, 100, 500: 2.8, 28.0 and 141 ms against 2.7, 35.9 and 139 ms for
// the best bare baseline (BM_BareDeferRedrawOff in every run); ratio 1.00,
// 1.05 and 1.07 (BM_RealPass 1.18, 0.75 and 1.00 in the same runs). Outside
// a drag each WM_SIZE also looks for new children, which walks every child
// window (EnumChildWindows asks the wineserver about each, some 15 us): 0.35,
// 2.6 and 10 ms more, measured apart.
void BM_AttachedPass(benchmark::State& state) {
  RealSetupOf<RawWindowForm> setup(state);
  if (!setup.Ready()) return;
  RawWindowForm& raw = setup.Form();
  const std::array<std::vector<ShownWindow>, 2> expected =
      RealFormShown(static_cast<int>(state.range(0)));
  TAttachOptions options;
  options.DesignClientWidth = kDesignWidth;
  options.DesignClientHeight = kDesignHeight;
  options.DesignDpiX = options.DesignDpiY = 96;
  const TAttachment attachment = Attach(raw.Window(), options);
  os::ShowWindow(raw.Window(), SW_SHOWNORMAL);
  const auto size = [&raw](bool wide) {
    raw.SetClientSize(static_cast<int>(wide ? RealForm::kWideW : RealForm::kNarrowW),
                      static_cast<int>(wide ? RealForm::kWideH : RealForm::kNarrowH));
  };
  std::array<std::vector<ShownWindow>, 2> shown;
  size(true);
  shown[0] = raw.Shown();
  size(false);
  shown[1] = raw.Shown();
  if (!LikeRealForm(shown, expected)) {
    state.SkipWithError(
        "the attached window's children did not take RealForm's bounds or new fonts");
    return;
  }
  // The user's drag: the stream of WM_SIZE that a live resize sends, each
  // running the look for gone children and the pass, as BM_RealPass runs
  // the pass alone (the resize of the window itself is not timed).
  os::SendMessageW(raw.Window(), WM_ENTERSIZEMOVE, 0, 0);
  const auto sizeMessage = [](bool wide) {
    return MAKELPARAM(static_cast<WORD>(wide ? RealForm::kWideW : RealForm::kNarrowW),
                      static_cast<WORD>(wide ? RealForm::kWideH : RealForm::kNarrowH));
  };
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    os::SendMessageW(raw.Window(), WM_SIZE, SIZE_RESTORED, sizeMessage(wide));
  }
  os::SendMessageW(raw.Window(), WM_EXITSIZEMOVE, 0, 0);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AttachedPass)->Apply(RealSizes);

void BM_Bare4xSetWindowPos(benchmark::State& state) {
  RealSetup setup(state);
  Alternate(state, setup,
            [](const std::vector<WindowTarget>& to, const std::vector<WindowTarget>& from) {
              for (std::size_t i = 0; i < to.size(); ++i) {
                const WindowTarget& t = to[i];
                const WindowTarget& f = from[i];
                os::SetWindowPos(t.window, nullptr, f.left, t.top, f.width, f.height, kMoveFlags);
                os::SetWindowPos(t.window, nullptr, t.left, t.top, f.width, f.height, kMoveFlags);
                os::SetWindowPos(t.window, nullptr, t.left, t.top, t.width, f.height, kMoveFlags);
                os::SetWindowPos(t.window, nullptr, t.left, t.top, t.width, t.height, kMoveFlags);
              }
              SendFonts(to);
            });
}
BENCHMARK(BM_Bare4xSetWindowPos)->Apply(RealSizes);

void BM_Bare1xSetWindowPos(benchmark::State& state) {
  RealSetup setup(state);
  Alternate(state, setup,
            [](const std::vector<WindowTarget>& to, const std::vector<WindowTarget>&) {
              for (const WindowTarget& t : to) {
                os::SetWindowPos(t.window, nullptr, t.left, t.top, t.width, t.height, kMoveFlags);
              }
              SendFonts(to);
            });
}
BENCHMARK(BM_Bare1xSetWindowPos)->Apply(RealSizes);

// One deferred batch per parent window: a batch may only hold siblings.
void DeferAll(const std::vector<WindowTarget>& to) {
  HDWP batch = os::BeginDeferWindowPos(static_cast<int>(to.size()));
  HWND parent = nullptr;
  for (const WindowTarget& t : to) {
    const HWND p = os::GetParent(t.window);
    if (batch != nullptr && p != parent && parent != nullptr) {
      os::EndDeferWindowPos(batch);
      batch = os::BeginDeferWindowPos(static_cast<int>(to.size()));
    }
    parent = p;
    if (batch != nullptr) {
      batch = os::DeferWindowPos(batch, t.window, nullptr, t.left, t.top, t.width, t.height,
                                 kMoveFlags);
    }
  }
  if (batch != nullptr) os::EndDeferWindowPos(batch);
}

void BM_BareDeferWindowPos(benchmark::State& state) {
  RealSetup setup(state);
  Alternate(state, setup,
            [](const std::vector<WindowTarget>& to, const std::vector<WindowTarget>&) {
              SendFonts(to);
              DeferAll(to);
            });
}
BENCHMARK(BM_BareDeferWindowPos)->Apply(RealSizes);

void BM_BareDeferRedrawOff(benchmark::State& state) {
  RealSetup setup(state);
  if (!setup.Ready()) return;
  const HWND form = setup.Form().Form().Handle();
  Alternate(state, setup,
            [form](const std::vector<WindowTarget>& to, const std::vector<WindowTarget>&) {
              os::SendMessageW(form, WM_SETREDRAW, FALSE, 0);
              SendFonts(to);
              DeferAll(to);
              os::SendMessageW(form, WM_SETREDRAW, TRUE, 0);
              os::RedrawWindow(form, nullptr, nullptr, kRepaintFlags);
            });
}
BENCHMARK(BM_BareDeferRedrawOff)->Apply(RealSizes);

// A change of resolution and a plain pass, over the same move of the form's
// window. Wine sends no WM_DPICHANGED, so BM_RealDpiChange sends it as
// Windows would, alternating between 96 and 144 dpi with the suggested
// rectangle: the component converts its records and takes the rectangle with
// SetWindowPos, and the WM_SIZE that follows runs the pass.
// BM_RealDpiPlainPass moves the same window by the same SetWindowPos between
// the same two rectangles, so that the same WM_SIZE runs a pass over the
// same client sizes and every window moves as far: what separates the two is
// the handling of the change itself. Both make one round trip first, which
// also lays the form out for its client, and check that the window reached
// both rectangles.
//
// At 500 windows, MinGW RelWithDebInfo under Wine 8 on one CPU of a loaded
// machine, medians of 20 runs of the pair: BM_RealDpiChange 136 ms,
// BM_RealDpiPlainPass 147 ms, ratio of each run's pair 0.98 (0.77 to 1.46:
// a run's figures vary by half with the machine's load).
constexpr int kLowDpi = 96, kHighDpi = 144;

void DpiSizes(benchmark::internal::Benchmark* b) {
  b->Arg(500)->Unit(benchmark::kMicrosecond);
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The form's window rectangle at 96 dpi and the one a change to 144 suggests.
class DpiRects {
 public:
  explicit DpiRects(HWND form) : form_(form) {
    os::GetWindowRect(form, &low_);
    high_ = os::SuggestedDpiRect(low_, SIZE{kLowDpi, kLowDpi}, SIZE{kHighDpi, kHighDpi});
  }
  [[nodiscard]] const RECT& At(bool high) const { return high ? high_ : low_; }
  // Runs step(true) then step(false), and tells whether the window was at
  // the high rectangle after the first, at the low one after the second, and
  // its client larger at the high one.
  template <class Step>
  bool RoundTrip(Step step) const {
    RECT r{}, client{};
    step(true);
    os::GetWindowRect(form_, &r);
    os::GetClientRect(form_, &client);
    const LONG highWidth = client.right;
    const bool high = SameRect(r, high_);
    step(false);
    os::GetWindowRect(form_, &r);
    os::GetClientRect(form_, &client);
    return high && SameRect(r, low_) && highWidth > client.right;
  }

 private:
  HWND form_;
  RECT low_{}, high_{};
};

void BM_RealDpiChange(benchmark::State& state) {
  RealSetup setup(state);
  if (!setup.Ready()) return;
  const HWND form = setup.Form().Form().Handle();
  const DpiRects rects(form);
  const auto change = [&](bool high) {
    const auto dpi = static_cast<WORD>(high ? kHighDpi : kLowDpi);
    RECT suggested = rects.At(high);
    os::SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
  };
  if (!rects.RoundTrip(change)) {
    state.SkipWithError("the change of resolution did not move the form there and back");
    return;
  }
  bool high = false;
  for (auto _ : state) {
    high = !high;
    change(high);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RealDpiChange)->Apply(DpiSizes);

void BM_RealDpiPlainPass(benchmark::State& state) {
  RealSetup setup(state);
  if (!setup.Ready()) return;
  const HWND form = setup.Form().Form().Handle();
  const DpiRects rects(form);
  const auto move = [&](bool high) {
    const RECT& r = rects.At(high);
    os::SetWindowPos(form, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, kMoveFlags);
  };
  if (!rects.RoundTrip(move)) {
    state.SkipWithError("the move did not take the form there and back");
    return;
  }
  bool high = false;
  for (auto _ : state) {
    high = !high;
    move(high);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RealDpiPlainPass)->Apply(DpiSizes);

}  // namespace
}  // namespace ampliform::bench
