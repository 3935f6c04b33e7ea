// Edits, rich edits and statics on either backend: the styles layout and
// drawing read kept as made, read-only set by message, a static's icon and
// the size an icon static takes.
#include <gtest/gtest.h>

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
