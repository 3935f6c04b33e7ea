// The shared font objects: a table from description to the live object.
#include <ampliform/classlib/font_cache.h>

#include <ampliform/os/never_destroyed.h>

#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ampliform::vcl {

FontKey FontKeyOf(const os::Backend& backend, const LOGFONTW& logFont) {
  FontKey key;
  key.backend = &backend;
  std::size_t n = 0;
  while (n < LF_FACESIZE && logFont.lfFaceName[n] != 0) ++n;
  key.face.assign(logFont.lfFaceName, n);
  key.height = logFont.lfHeight;
  key.weight = logFont.lfWeight;
  key.italic = logFont.lfItalic;
  key.underline = logFont.lfUnderline;
  key.strikeOut = logFont.lfStrikeOut;
  key.charSet = logFont.lfCharSet;
  return key;
}

namespace {

struct FontKeyHash {
  std::size_t operator()(const FontKey& k) const {
    std::size_t h = std::hash<os::WString>{}(k.face);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(k.backend));
    mix(static_cast<std::size_t>(k.height));
    mix(static_cast<std::size_t>(k.weight));
    mix(static_cast<std::size_t>(k.italic) | static_cast<std::size_t>(k.underline) << 8 |
        static_cast<std::size_t>(k.strikeOut) << 16 | static_cast<std::size_t>(k.charSet) << 24);
    return h;
  }
};

}  // namespace

// The live font objects by description. Entries are weak: the cache never
// keeps a font object alive, each one removes its entry when it goes.
class FontCache {
 public:
  FontRef Acquire(const std::shared_ptr<FontCache>& self, const LOGFONTW& logFont) {
    FontKey key = FontKeyOf(os::Current(), logFont);
    const std::lock_guard lock(mutex_);
    if (const auto it = live_.find(key); it != live_.end()) {
      if (FontRef font = it->second.lock()) {
        Keep(font);
        return font;
      }
    }
    const HFONT handle = os::CreateFontIndirectW(&logFont);
    if (handle == nullptr) return nullptr;
    auto font = std::make_shared<const TSharedFont>(self, key, handle);
    live_.insert_or_assign(std::move(key), font);
    Keep(font);
    return font;
  }

  // Opens a keep-alive scope; false when one is open already (joined).
  bool OpenScope() {
    const std::lock_guard lock(mutex_);
    if (scopeOpen_) return false;
    scopeOpen_ = true;
    return true;
  }

  // Closes the outermost scope. The fonts it kept are let go after the lock
  // is released, as their destructors come back to the cache.
  void CloseScope() {
    std::vector<FontRef> release;
    {
      const std::lock_guard lock(mutex_);
      scopeOpen_ = false;
      scopeDpi_.reset();
      keptSet_.clear();
      release.swap(kept_);
    }
  }

  int ScreenDpiY(int (*ask)()) {
    {
      const std::lock_guard lock(mutex_);
      if (scopeDpi_) return *scopeDpi_;
    }
    const int dpi = ask();
    const std::lock_guard lock(mutex_);
    if (scopeOpen_) scopeDpi_ = dpi;
    return dpi;
  }

  void Drop(const FontKey& key) {
    const std::lock_guard lock(mutex_);
    // Only an expired entry is this font's: a live one with the same key
    // would be a newer object.
    if (const auto it = live_.find(key); it != live_.end() && it->second.expired()) {
      live_.erase(it);
    }
  }

  std::size_t Count() {
    const std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& [key, font] : live_) n += font.expired() ? 0 : 1;
    return n;
  }

 private:
  // Holds font until the scope closes (called with the lock held).
  void Keep(const FontRef& font) {
    if (scopeOpen_ && keptSet_.insert(font.get()).second) kept_.push_back(font);
  }

  std::mutex mutex_;
  std::unordered_map<FontKey, std::weak_ptr<const TSharedFont>, FontKeyHash> live_;
  bool scopeOpen_ = false;
  std::vector<FontRef> kept_;
  std::unordered_set<const TSharedFont*> keptSet_;
  std::optional<int> scopeDpi_;
};

namespace {

// The one cache of the process, never destroyed (os/never_destroyed.h): a
// font in the application's static storage comes back to it at exit.
const std::shared_ptr<FontCache>& TheCache() {
  static const os::NeverDestroyed<std::shared_ptr<FontCache>> cache{std::make_shared<FontCache>()};
  return cache.Get();
}

}  // namespace

TSharedFont::TSharedFont(std::shared_ptr<FontCache> cache, FontKey key, HFONT handle)
    : cache_(std::move(cache)), key_(std::move(key)), handle_(handle) {}

TSharedFont::~TSharedFont() {
  cache_->Drop(key_);
}

FontRef AcquireFont(const LOGFONTW& logFont) {
  const std::shared_ptr<FontCache>& cache = TheCache();
  return cache->Acquire(cache, logFont);
}

std::size_t SharedFontCount() {
  return TheCache()->Count();
}

TFontKeepAlive::TFontKeepAlive() : cache_(TheCache()), outermost_(cache_->OpenScope()) {}

TFontKeepAlive::~TFontKeepAlive() {
  if (outermost_) cache_->CloseScope();
}

int ScreenDpiY(int (*ask)()) {
  return TheCache()->ScreenDpiY(ask);
}

}  // namespace ampliform::vcl
