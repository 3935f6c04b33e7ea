// Font objects: made from a LOGFONTW, read back, freed, and counted.
#include <gtest/gtest.h>

#include <cstring>

#include <ampliform/os/sim/sim_errors.h>
#include "support/sim_fixture.h"

namespace ampliform::os::simtest {
namespace {

using FontTest = SimDesktopTest;

// Builds the request the tests share. A negative height asks for a character height rather than a
// cell height.
LOGFONTW Tahoma(LONG height) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = FW_BOLD;
  lf.lfCharSet = DEFAULT_CHARSET;
  const WString face = Utf8ToWide("Tahoma");
  // Copies the six letters without a terminator. The zeroed structure supplies it, and also gives
  // the bytewise comparison defined contents.
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  return lf;
}

TEST_F(FontTest, AFontGivesBackWhatItWasMadeFrom) {
  const LOGFONTW made = Tahoma(-16);
  const HFONT font = os::CreateFontIndirectW(&made);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(desktop.LiveFontCount(), 1u);
  // Without a buffer the call returns the size it would need.
  EXPECT_EQ(os::GetObjectW(font, 0, nullptr), static_cast<int>(sizeof(LOGFONTW)));

  LOGFONTW read{};
  EXPECT_EQ(os::GetObjectW(font, sizeof read, &read), static_cast<int>(sizeof read));
  EXPECT_EQ(std::memcmp(&read, &made, sizeof read), 0);
  EXPECT_EQ(WideToUtf8(read.lfFaceName), "Tahoma");

  // A short buffer gets the head of the structure.
  LOGFONTW partial{};
  // A marker just past the four bytes requested. It must survive the short read.
  partial.lfWeight = 1;
  EXPECT_EQ(os::GetObjectW(font, sizeof(LONG), &partial), static_cast<int>(sizeof(LONG)));
  EXPECT_EQ(partial.lfHeight, -16);
  EXPECT_EQ(partial.lfWeight, 1);

  EXPECT_TRUE(os::DeleteObject(font));
  EXPECT_EQ(desktop.LiveFontCount(), 0u);
}

TEST_F(FontTest, BadFontRequestsAreRefused) {
  EXPECT_EQ(os::CreateFontIndirectW(nullptr), nullptr);
  EXPECT_EQ(os::GetLastError(), sim::kErrorInvalidParameter);
  EXPECT_EQ(desktop.LiveFontCount(), 0u);

  const LOGFONTW lf = Tahoma(-12);
  const HFONT first = os::CreateFontIndirectW(&lf);
  const HFONT second = os::CreateFontIndirectW(&lf);
  // Equal requests still make separate objects, each of which must be freed on its own.
  EXPECT_NE(first, second);
  EXPECT_TRUE(os::DeleteObject(first));
  EXPECT_FALSE(os::DeleteObject(first));  // already freed
  LOGFONTW out{};
  EXPECT_EQ(os::GetObjectW(first, sizeof out, &out), 0);
  // The font is alive here, but a buffer of size 0 holds nothing, so the result is 0.
  EXPECT_EQ(os::GetObjectW(second, 0, &out), 0);
  // The failed second delete did not lower the count: two were made and one was freed.
  EXPECT_EQ(desktop.LiveFontCount(), 1u);
  EXPECT_TRUE(os::DeleteObject(second));
  EXPECT_FALSE(os::DeleteObject(nullptr));
}

}  // namespace
}  // namespace ampliform::os::simtest
