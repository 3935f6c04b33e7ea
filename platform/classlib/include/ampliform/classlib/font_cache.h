// Font objects shared by every TFont that describes the same font: one OS
// font object per face, height (the point size at the screen's resolution),
// weight, italic, underline, strike-out and character set, held by reference
// count and deleted when its last holder lets it go. A resize pass that gives
// a thousand controls the same new size therefore makes one font object, not
// a thousand, and a font that comes back to a description still in use makes
// none.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <ampliform/classlib/os_handles.h>
#include <ampliform/os/os.h>
#include <ampliform/os/visibility.h>

AMPLIFORM_PUBLIC_BEGIN

namespace ampliform::vcl {

// What a font object is made from. The backend is part of it: a font object
// of one backend means nothing to another.
struct FontKey {
  const os::Backend* backend = nullptr;
  os::WString face;  // up to the first NUL of lfFaceName
  LONG height = 0;
  LONG weight = 0;
  BYTE italic = 0;
  BYTE underline = 0;
  BYTE strikeOut = 0;
  BYTE charSet = 0;
  bool operator==(const FontKey&) const = default;
};

// The key of the font logFont describes under backend.
FontKey FontKeyOf(const os::Backend& backend, const LOGFONTW& logFont);

class FontCache;

// One shared OS font object; deleted, and dropped from the cache, with its
// last reference.
class TSharedFont {
 public:
  TSharedFont(std::shared_ptr<FontCache> cache, FontKey key, HFONT handle);
  ~TSharedFont();
  TSharedFont(const TSharedFont&) = delete;
  TSharedFont& operator=(const TSharedFont&) = delete;

  [[nodiscard]] HFONT Handle() const { return handle_.Get(); }
  [[nodiscard]] const FontKey& Key() const { return key_; }

 private:
  std::shared_ptr<FontCache> cache_;  // kept alive by every font it handed out
  FontKey key_;
  FontHandle handle_;
};

using FontRef = std::shared_ptr<const TSharedFont>;

// The font object for logFont under the current OS backend: the live one made
// from the same description if there is one, else a new one. nullptr when
// the backend cannot make the font (nothing is cached then).
FontRef AcquireFont(const LOGFONTW& logFont);

// Font objects alive in the cache, under any backend.
std::size_t SharedFontCount();

// While one is open, every font object acquired is kept alive until the
// outermost one closes, and the screen resolution is asked once. A resize
// pass opens one around its walk: a control's font may go to a size and back
// (its own scaled size, then its parent's again), and the font of that size
// is then made once per pass, not once per control. Nested scopes join the
// outermost one.
class TFontKeepAlive {
 public:
  TFontKeepAlive();
  ~TFontKeepAlive();
  TFontKeepAlive(const TFontKeepAlive&) = delete;
  TFontKeepAlive& operator=(const TFontKeepAlive&) = delete;

 private:
  std::shared_ptr<FontCache> cache_;
  bool outermost_ = false;
};

// The screen's vertical resolution: ask() outside a keep-alive scope, and
// the first answer of the scope inside one.
int ScreenDpiY(int (*ask)());

}  // namespace ampliform::vcl

AMPLIFORM_PUBLIC_END
