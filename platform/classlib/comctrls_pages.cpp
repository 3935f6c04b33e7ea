// Page controls and their tab sheets: the tabs, the display area the pages
// fill and which page is shown.
#include <ampliform/classlib/comctrls.h>

#include <algorithm>
#include <stdexcept>

#include "control_styles.h"
#include "standard_windows.h"

namespace ampliform::vcl {

namespace {

bool IsStoredFalse(const TTabSheet& /*page*/) {
  return false;
}

}  // namespace

// --- TTabSheet --------------------------------------------------------------

const TClassInfo& TTabSheet::StaticClassInfo() {
  static const TClassInfo info{
      "TTabSheet", &TWinControl::StaticClassInfo(),
      standard::WithKept(
          standard::TextProps("Caption",
                              // The page control places its pages.
                              {IntegerProperty<TTabSheet>("Left", &TTabSheet::Left,
                                                          &TTabSheet::SetLeft, IsStoredFalse),
                               IntegerProperty<TTabSheet>("Top", &TTabSheet::Top,
                                                          &TTabSheet::SetTop, IsStoredFalse),
                               IntegerProperty<TTabSheet>("Width", &TTabSheet::Width,
                                                          &TTabSheet::SetWidth, IsStoredFalse),
                               IntegerProperty<TTabSheet>("Height", &TTabSheet::Height,
                                                          &TTabSheet::SetHeight, IsStoredFalse)}),
          {"ImageIndex", "PageIndex", "TabVisible", "Highlighted"}),
      ComponentFactory<TTabSheet>()};
  return info;
}

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  SetCaptionFollowsName(true);
}

TTabSheet::~TTabSheet() {
  // A page control being destroyed has cleared pageControl_ first.
  if (pageControl_ != nullptr) pageControl_->PageRemoved(*this);
}

int TTabSheet::PageIndex() const {
  if (pageControl_ == nullptr) return -1;
  const auto& pages = pageControl_->pages_;
  const auto it = std::ranges::find(pages, this);
  return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

void TTabSheet::SetText(const std::string& text) {
  TWinControl::SetText(text);
  if (pageControl_ != nullptr) pageControl_->PageTextChanged();
}

void TTabSheet::CreateParams(TCreateParams& params) const {
  TWinControl::CreateParams(params);
  params.style |= WS_CLIPCHILDREN;
  if (pageControl_ != nullptr && pageControl_->ActivePage() != this) params.style &= ~WS_VISIBLE;
}

void TTabSheet::VisibleChanged() {
  if (pageControl_ == nullptr) {
    TWinControl::VisibleChanged();
    return;
  }
  pageControl_->ShowActive();
}

void TTabSheet::ParentChanged() {
  TWinControl::ParentChanged();
  auto* now = dynamic_cast<TPageControl*>(Parent());
  if (now == pageControl_) return;
  if (pageControl_ != nullptr) pageControl_->PageRemoved(*this);
  pageControl_ = now;
  if (pageControl_ != nullptr) pageControl_->PageAdded(*this);
}

// --- TPageControl -----------------------------------------------------------

const TClassInfo& TPageControl::StaticClassInfo() {
  static const TClassInfo info{
      "TPageControl", &TWinControl::StaticClassInfo(),
      standard::WithKept(
          standard::FontProps({ReferenceProperty<TPageControl>(
              "ActivePage", &TPageControl::ActivePageName,
              [](TPageControl& p, const std::string& name) { p.SetActivePageName(name); })}),
          {"Images", "MultiLine", "OwnerDraw", "RaggedRight", "Style", "TabHeight", "TabPosition",
           "TabWidth", "HotTrack"}),
      ComponentFactory<TPageControl>()};
  return info;
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
  // Initial bounds: no window exists yet, nothing to move.
  TControl::SetBounds(  // NOLINT(bugprone-parent-virtual-call)
      0, 0, 289, 193);
}

TPageControl::~TPageControl() {
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
  pages_.clear();
  active_ = nullptr;
}

int TPageControl::PageCount() const {
  return static_cast<int>(pages_.size());
}

TTabSheet& TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) throw std::out_of_range("Page index out of range");
  return *pages_[static_cast<std::size_t>(index)];
}

TTabSheet* TPageControl::ActivePage() const {
  return active_;
}

int TPageControl::ActivePageIndex() const {
  return active_ == nullptr ? -1 : active_->PageIndex();
}

std::string TPageControl::ActivePageName() const {
  if (!pendingActive_.empty()) return pendingActive_;
  return active_ == nullptr ? std::string() : active_->Name();
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page != nullptr && page->PageControl() != this) {
    throw EInvalidOperation("Page " + page->Name() + " is not a page of " + Name());
  }
  pendingActive_.clear();
  active_ = page;
  Refresh();
}

void TPageControl::SetActivePageName(const std::string& name) {
  if ((ComponentState() & csLoading) != 0) {
    pendingActive_ = name;
    return;
  }
  if (name.empty()) {
    SetActivePage(nullptr);
    return;
  }
  for (TTabSheet* page : pages_) {
    if (SameText(page->Name(), name)) {
      SetActivePage(page);
      return;
    }
  }
  throw EInvalidOperation("Page " + name + " is not a page of " + Name());
}

void TPageControl::Loaded() {
  TWinControl::Loaded();
  if (pendingActive_.empty()) return;
  const std::string name = pendingActive_;
  pendingActive_.clear();
  SetActivePageName(name);
}

void TPageControl::PageAdded(TTabSheet& page) {
  pages_.push_back(&page);
  if (active_ == nullptr) active_ = &page;
  Refresh();
}

void TPageControl::PageRemoved(TTabSheet& page) {
  std::erase(pages_, &page);
  if (active_ == &page) active_ = pages_.empty() ? nullptr : pages_.front();
  Refresh();
}

void TPageControl::PageTextChanged() {
  SendTabs();
}

RECT TPageControl::DisplayRect() {
  // Without a window the client area is taken as the bounds' size: asking
  // ClientWidth would make the window (and the form's) while a form file
  // is read.
  RECT r{0, 0, Width(), Height()};
  if (HandleAllocated()) {
    os::GetClientRect(Handle(), &r);
    os::SendMessageW(Handle(), styles::kTcmAdjustRect, FALSE, reinterpret_cast<LPARAM>(&r));
  }
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

void TPageControl::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  PlacePages();
}

void TPageControl::CreateParams(TCreateParams& params) const {
  standard::SystemClass(params, "SysTabControl32", WS_TABSTOP | WS_CLIPCHILDREN, 0);
}

void TPageControl::HandleCreated() {
  Refresh();
}

void TPageControl::Refresh() {
  // Once destruction began the pages are going too: nothing to show.
  if ((ComponentState() & csDestroying) != 0) return;
  SendTabs();
  PlacePages();
  ShowActive();
}

void TPageControl::SendTabs() {
  if (!HandleAllocated()) return;
  HWND hwnd = Handle();
  os::SendMessageW(hwnd, styles::kTcmDeleteAllItems, 0, 0);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    os::WString text = os::Utf8ToWide(pages_[i]->GetText());
    styles::TabItemW item;
    item.mask = styles::kTcifText;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    os::SendMessageW(hwnd, styles::kTcmInsertItemW, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&item));
  }
  const int active = ActivePageIndex();
  os::SendMessageW(hwnd, styles::kTcmSetCurSel, static_cast<WPARAM>(active), 0);
}

void TPageControl::PlacePages() {
  if (pages_.empty()) return;
  const RECT r = DisplayRect();
  for (TTabSheet* page : pages_) {
    page->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
}

void TPageControl::ShowActive() {
  for (TTabSheet* page : pages_) {
    if (!page->HandleAllocated()) continue;
    const bool shown = page == active_ && page->Visible();
    os::ShowWindow(page->Handle(), shown ? SW_SHOW : SW_HIDE);
  }
}

}  // namespace ampliform::vcl
