// Up-down controls on either backend: their range and position, and the
// place they take beside their buddy, which gives up that much width.
#include <gtest/gtest.h>

#include <string>

#include "control_test.h"

namespace ampliform::testing {
namespace {

class UpDownTest : public ControlTest {};

TEST_F(UpDownTest, KeepsItsRangeAndAPositionInside) {
  UniqueControl spin = Make(u"msctls_updown32", 0, {10, 10, 26, 34});
  ASSERT_TRUE(spin);
  EXPECT_EQ(ClassNameOf(spin.get()), "msctls_updown32");
  int low = 0;
  int high = 0;
  Send(spin.get(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), &high);
  EXPECT_EQ(low, 100) << "the default range runs from 100 down to 0";
  EXPECT_EQ(high, 0);
  Send(spin.get(), UDM_SETRANGE32, static_cast<WPARAM>(-5), 50);
  Send(spin.get(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), &high);
  EXPECT_EQ(low, -5);
  EXPECT_EQ(high, 50);
  EXPECT_EQ(Send(spin.get(), UDM_SETPOS32, 0, 20), 0);
  BOOL error = FALSE;
  EXPECT_EQ(Send(spin.get(), UDM_GETPOS32, 0, &error), 20);
  EXPECT_EQ(Send(spin.get(), UDM_SETPOS32, 0, 80), 20);
  EXPECT_EQ(Send(spin.get(), UDM_GETPOS32, 0, &error), 50) << "kept to the range";
  Send(spin.get(), UDM_SETPOS32, 0, -9);
  EXPECT_EQ(Send(spin.get(), UDM_GETPOS32, 0, &error), -5);
}

// Wine: an aligned up-down is 16 pixels wide, as tall as its buddy and at
// its top; the buddy gives up 16 pixels on the side the style names, and
// the up-down covers the 2 pixels of an edit's border there (so it is 18
// wide on the left), with or without WS_EX_CLIENTEDGE.
struct BuddyCase {
  DWORD align;
  DWORD buddyExStyle;
  RECT buddy;
  RECT upDown;
};
constexpr BuddyCase kBuddyCases[] = {
    {UDS_ALIGNRIGHT, WS_EX_CLIENTEDGE, {20, 30, 104, 52}, {102, 30, 118, 52}},
    {UDS_ALIGNLEFT, WS_EX_CLIENTEDGE, {36, 30, 120, 52}, {20, 30, 38, 52}},
    {UDS_ALIGNRIGHT, 0, {20, 30, 104, 52}, {102, 30, 118, 52}},
};

TEST_F(UpDownTest, AnAlignedUpDownTakesItsPlaceBesideTheBuddy) {
  for (const BuddyCase& c : kBuddyCases) {
    SCOPED_TRACE("align " + std::to_string(c.align) + " ex " + std::to_string(c.buddyExStyle));
    UniqueControl edit = Make(u"Edit", 0, {20, 30, 120, 52}, c.buddyExStyle);
    UniqueControl spin = Make(u"msctls_updown32", c.align, {200, 200, 224, 230});
    ASSERT_TRUE(edit && spin);
    EXPECT_EQ(Send(spin.get(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit.get())), 0);
    EXPECT_EQ(Send(spin.get(), UDM_GETBUDDY), reinterpret_cast<LRESULT>(edit.get()));
    Trace("up-down " + std::to_string(c.align) + ": buddy " + Describe(PlaceOf(edit.get())) +
          " up-down " + Describe(PlaceOf(spin.get())));
    EXPECT_EQ(Describe(PlaceOf(edit.get())), Describe(c.buddy));
    EXPECT_EQ(Describe(PlaceOf(spin.get())), Describe(c.upDown));
  }
}

TEST_F(UpDownTest, AnUnalignedUpDownMovesNothing) {
  UniqueControl edit = Make(u"Edit", 0, {20, 30, 120, 52}, WS_EX_CLIENTEDGE);
  UniqueControl spin = Make(u"msctls_updown32", 0, {200, 200, 216, 230});
  ASSERT_TRUE(edit && spin);
  Send(spin.get(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit.get()));
  EXPECT_EQ(Describe(PlaceOf(edit.get())), Describe({20, 30, 120, 52}));
  EXPECT_EQ(Describe(PlaceOf(spin.get())), Describe({200, 200, 216, 230}));
}

// UDS_AUTOBUDDY takes the window made just before it as its buddy.
TEST_F(UpDownTest, AutoBuddyTakesThePreviousWindow) {
  UniqueControl edit = Make(u"Edit", 0, {20, 30, 120, 52}, WS_EX_CLIENTEDGE);
  UniqueControl spin =
      Make(u"msctls_updown32", UDS_AUTOBUDDY | UDS_ALIGNRIGHT, {200, 200, 216, 230});
  ASSERT_TRUE(edit && spin);
  EXPECT_EQ(Send(spin.get(), UDM_GETBUDDY), reinterpret_cast<LRESULT>(edit.get()));
  EXPECT_EQ(Describe(PlaceOf(edit.get())), Describe(kBuddyCases[0].buddy));
  EXPECT_EQ(Describe(PlaceOf(spin.get())), Describe(kBuddyCases[0].upDown));
}

}  // namespace
}  // namespace ampliform::testing
