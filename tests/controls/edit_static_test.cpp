// Edits, rich edits and statics on either backend: the styles layout and
// drawing read kept as made, read-only set by message, a static's icon and
// the size an icon static takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "control_test.h"
#include "message_recorder.h"

namespace ampliform::testing {
namespace {

class EditStaticTest : public ControlTest {
 protected:
  static DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(os::GetWindowLongPtrW(hwnd, GWL_STYLE));
  }
};

TEST_F(EditStaticTest, AnEditKeepsItsStylesAndTakesReadOnlyByMessage) {
  for (const char16_t* name : {u"Edit", u"RichEdit20W", u"RICHEDIT50W"}) {
    UniqueControl single = Make(name, ES_AUTOHSCROLL, {10, 10, 110, 32}, WS_EX_CLIENTEDGE);
    UniqueControl multi = Make(name, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL, {10, 40, 110, 140});
    ASSERT_TRUE(single && multi);
    SCOPED_TRACE(ClassNameOf(single.get()));
    EXPECT_EQ(StyleOf(single.get()) & ES_MULTILINE, 0U);
    EXPECT_NE(StyleOf(multi.get()) & ES_MULTILINE, 0U);
    EXPECT_EQ(StyleOf(single.get()) & ES_READONLY, 0U);
    EXPECT_TRUE(Send(single.get(), EM_SETREADONLY, TRUE));
    EXPECT_NE(StyleOf(single.get()) & ES_READONLY, 0U);
    EXPECT_TRUE(Send(single.get(), EM_SETREADONLY, FALSE));
    EXPECT_EQ(StyleOf(single.get()) & ES_READONLY, 0U);
    EXPECT_EQ(Describe(PlaceOf(multi.get())), Describe({10, 40, 110, 140}));
  }
  UniqueControl made = Make(u"Edit", ES_READONLY, {10, 150, 110, 172});
  ASSERT_TRUE(made);
  EXPECT_NE(StyleOf(made.get()) & ES_READONLY, 0U);
}

// A text static keeps its styles, text and size; an etched line becomes 2
// pixels thick and 2 longer than its client area was (Wine: it takes
// WS_EX_STATICEDGE around no client area), an etched frame keeps its size.
struct StaticCase {
  DWORD style;
  RECT place;
};
constexpr StaticCase kStatics[] = {
    {SS_LEFT, {10, 10, 110, 30}},        {SS_CENTER, {10, 10, 110, 30}},
    {SS_RIGHT, {10, 10, 110, 30}},       {SS_LEFTNOWORDWRAP, {10, 10, 110, 30}},
    {SS_SIMPLE, {10, 10, 110, 30}},      {SS_LEFT | SS_NOPREFIX, {10, 10, 110, 30}},
    {SS_ETCHEDFRAME, {10, 10, 110, 30}}, {SS_ETCHEDHORZ, {10, 10, 112, 12}},
    {SS_ETCHEDVERT, {10, 10, 12, 32}},
};

TEST_F(EditStaticTest, AStaticKeepsItsTextStylesAndItsSize) {
  for (const StaticCase& c : kStatics) {
    UniqueControl label = Make(u"Static", c.style, {10, 10, 110, 30}, 0, nullptr, u"&Name");
    ASSERT_TRUE(label);
    EXPECT_EQ(StyleOf(label.get()) & (SS_TYPEMASK | SS_NOPREFIX), c.style);
    EXPECT_EQ(TextOf(label.get()), "&Name");
    EXPECT_EQ(Describe(PlaceOf(label.get())), Describe(c.place)) << c.style;
    const bool line = c.style == SS_ETCHEDHORZ || c.style == SS_ETCHEDVERT;
    RECT client{};
    os::GetClientRect(label.get(), &client);
    EXPECT_EQ(client.right, Width(c.place) - (line ? 2 : 0)) << c.style;
    EXPECT_EQ(client.bottom, Height(c.place) - (line ? 2 : 0)) << c.style;
  }
}

// An icon static takes the icon's size (32 x 32 at 96 dpi) when it is
// given one; SS_REALSIZECONTROL and SS_CENTERIMAGE keep the size it has.
TEST_F(EditStaticTest, AnIconStaticTakesTheIconsSize) {
#if defined(_WIN32)
  const HICON icon = OnRealWindows() ? ::LoadIconW(nullptr, IDI_APPLICATION)
                                     : reinterpret_cast<HICON>(std::uintptr_t{0x4C4C0});
#else
  const HICON icon = reinterpret_cast<HICON>(std::uintptr_t{0x4C4C0});
#endif
  UniqueControl image = Make(u"Static", SS_ICON, {10, 10, 110, 60});
  UniqueControl fixed = Make(u"Static", SS_ICON | SS_CENTERIMAGE, {10, 70, 110, 120});
  ASSERT_TRUE(image && fixed);
  Trace("icon static with no icon: " + Describe(PlaceOf(image.get())));
  EXPECT_EQ(Send(image.get(), STM_SETICON, reinterpret_cast<WPARAM>(icon)), 0);
  EXPECT_EQ(Send(image.get(), STM_GETICON), reinterpret_cast<LRESULT>(icon));
  Send(fixed.get(), STM_SETICON, reinterpret_cast<WPARAM>(icon));
  PumpMessages();
  const int dpi = static_cast<int>(os::GetDpiForWindow(image.get()));
  const LONG side = 32 * dpi / 96;
  Trace("icon static at " + std::to_string(dpi) + " dpi: " + Describe(PlaceOf(image.get())));
  EXPECT_EQ(Describe(PlaceOf(image.get())), Describe({10, 10, 10 + side, 10 + side}));
  EXPECT_EQ(Describe(PlaceOf(fixed.get())), Describe({10, 70, 110, 120}));
}

}  // namespace
}  // namespace ampliform::testing

namespace ampliform::testing {
namespace {

// Where an edit's client area lies in its window.
POINT ClientOffset(HWND hwnd) {
  RECT window{};
  os::GetWindowRect(hwnd, &window);
  POINT origin{0, 0};
  os::MapWindowPoints(hwnd, nullptr, &origin, 1);
  return {origin.x - window.left, origin.y - window.top};
}

// Wine's formatting rectangle (EM_GETRECT), in window coordinates: in from
// the window by 0 without a frame, 2 inside WS_BORDER (which Wine's edit
// draws itself), 3 inside WS_EX_CLIENTEDGE, 4 inside both; in by the
// margins on the left and right; one line of the font tall for a
// single-line edit (24 high here), whole lines for a multi-line one (60
// high). Without WM_SETFONT the system font's lines (16 at 96 dpi, 24 at
// 144) and no margins; 8-point "MS Shell Dlg" gives lines of 13 and margins
// of 3. A single line that does not fit inside the frame starts at the top
// of the client area, cut to its height (Wine at 144 dpi, lines of 24: (2,
// 0, 98, 24) inside WS_BORDER, (3, 2, 97, 22) inside WS_EX_CLIENTEDGE).
// WS_BORDER is drawn inside the client area, which is the whole window.
struct FrameCase {
  DWORD style;
  DWORD exStyle;
  LONG inset;
};
constexpr FrameCase kEditFrames[] = {
    {0, 0, 0},
    {WS_BORDER, 0, 2},
    {0, WS_EX_CLIENTEDGE, 3},
    {WS_BORDER, WS_EX_CLIENTEDGE, 4},
};

TEST_F(EditStaticTest, TheFormattingRectangleIsInsideTheFrameAndTheMargins) {
  UniqueFont font = MakeFont(-11);
  for (const FrameCase& f : kEditFrames) {
    for (const bool multi : {false, true}) {
      for (const bool withFont : {false, true}) {
        SCOPED_TRACE("style " + std::to_string(f.style) + " ex " + std::to_string(f.exStyle) +
                     " multi " + std::to_string(multi) + " font " + std::to_string(withFont));
        const LONG height = multi ? 60 : 24;
        UniqueControl edit = Make(u"Edit", f.style | (multi ? ES_MULTILINE : 0),
                                  {10, 10, 110, 10 + height}, f.exStyle);
        ASSERT_TRUE(edit);
        if (withFont) SetFont(edit.get(), font.get());
        const LONG line = Metrics(withFont ? font.get() : os::GetStockObject(SYSTEM_FONT)).tmHeight;
        const LONG margin = withFont ? (line + 2) / 4 : 0;
        const LONG lines = multi ? (height - 2 * f.inset) / line : 1;
        RECT r{};
        Send(edit.get(), EM_GETRECT, 0, &r);
        const POINT offset = ClientOffset(edit.get());
        RECT client{};
        os::GetClientRect(edit.get(), &client);
        if (f.style == WS_BORDER && f.exStyle == 0) {
          EXPECT_EQ(Height(client), height) << "no frame for WS_BORDER";
        }
        RECT expected{f.inset + margin, f.inset, 100 - f.inset - margin, f.inset + lines * line};
        if (!multi && expected.bottom + f.inset > height) {
          expected.top = offset.y;
          expected.bottom = offset.y + std::min(line, client.bottom);
        }
        os::OffsetRect(&r, offset.x, offset.y);
        EXPECT_EQ(Describe(r), Describe(expected));
      }
    }
  }
}

// The margins WM_SETFONT gives (EC_USEFONTINFO), the same on both sides:
// half the font's average character width (its dialog base unit) for an
// outline face, none for a bitmap one, as Wine gives them for "MS Shell
// Dlg" (Tahoma) and the bitmap "MS Sans Serif" (its 13- and 16-pixel
// strikes, which every resolution's set has; the table's heights and
// margins).
struct MarginCase {
  const char16_t* face;
  LONG lfHeight;
  LONG tmHeight;
  LONG margin;
};
constexpr MarginCase kMargins[] = {
    {u"MS Shell Dlg", -8, 10, 2},   {u"MS Shell Dlg", -11, 13, 3},  {u"MS Shell Dlg", -13, 16, 3},
    {u"MS Shell Dlg", -16, 19, 4},  {u"MS Shell Dlg", -20, 24, 5},  {u"MS Shell Dlg", -24, 29, 7},
    {u"MS Sans Serif", -13, 16, 0}, {u"MS Sans Serif", -16, 20, 0},
};

TEST_F(EditStaticTest, TheMarginsFollowTheFont) {
  UniqueControl edit = Make(u"Edit", 0, {10, 10, 110, 34});
  ASSERT_TRUE(edit);
  EXPECT_EQ(Send(edit.get(), EM_GETMARGINS), 0) << "none with the system font";
  for (const MarginCase& c : kMargins) {
    UniqueFont font = MakeFont(c.lfHeight, c.face);
    EXPECT_EQ(Metrics(font.get()).tmHeight, c.tmHeight) << c.lfHeight;
    SetFont(edit.get(), font.get());
    EXPECT_EQ(Send(edit.get(), EM_GETMARGINS), (c.margin << 16) | c.margin) << c.lfHeight;
  }
  Send(edit.get(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, (9 << 16) | 1);
  EXPECT_EQ(Send(edit.get(), EM_GETMARGINS), (9 << 16) | 1);
}

// UDS_SETBUDDYINT: the buddy shows each new position, thousands grouped
// (Wine: "1,234"); nothing before the first.
TEST_F(EditStaticTest, AnUpDownWritesItsPositionIntoItsBuddy) {
  UniqueControl edit = Make(u"Edit", 0, {20, 30, 120, 52}, WS_EX_CLIENTEDGE);
  UniqueControl spin =
      Make(u"msctls_updown32", UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT, {0, 0, 0, 0});
  ASSERT_TRUE(edit && spin);
  EXPECT_EQ(TextOf(edit.get()), "");
  Send(spin.get(), UDM_SETRANGE32, 0, 5000);
  Send(spin.get(), UDM_SETPOS32, 0, 1234);
  EXPECT_EQ(TextOf(edit.get()), "1,234");
  Send(spin.get(), UDM_SETPOS32, 0, 77);
  EXPECT_EQ(TextOf(edit.get()), "77");
}

}  // namespace
}  // namespace ampliform::testing
