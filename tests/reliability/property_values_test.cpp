// Invalid values for every published property of the component, assigned
// through the run-time type information as the preview's --set does: each is
// refused with EInvalidOperation and leaves the property as it was.
#include <gtest/gtest.h>

#include <climits>

#include "reliability_fixture.h"

namespace ampliform::testing {
namespace {

struct InvalidValue {
  const char* property;
  long long value;
  const char* setup;  // component lines that make the value invalid
};

std::ostream& operator<<(std::ostream& os, const InvalidValue& v) {
  return os << v.property << " = " << v.value;
}

class InvalidPropertyTest : public ReliabilityTest,
                            public ::testing::WithParamInterface<InvalidValue> {};

TEST_P(InvalidPropertyTest, IsRefusedAndChangesNothing) {
  const InvalidValue& c = GetParam();
  auto& form = Load(FormText("  ClientWidth = 400\n  ClientHeight = 300\n",
                             std::string(c.setup) + Hidden(400, 300), ""));
  auto& amp = Amp(form);
  const vcl::TPropInfo* prop = vcl::GetPropInfo(amp, c.property);
  ASSERT_NE(prop, nullptr);
  const long long before = prop->GetOrd(amp);
  EXPECT_THROW(prop->SetOrd(amp, c.value), vcl::EInvalidOperation);
  EXPECT_EQ(prop->GetOrd(amp), before);
}

const char* const kLimits =
    "    FormMaxWidth = 800\n    FormMaxHeight = 600\n    FormMinWidth = 200\n    FormMinHeight = "
    "150\n";

INSTANTIATE_TEST_SUITE_P(
    EveryKind, InvalidPropertyTest,
    ::testing::Values(
        // Negative sizes.
        InvalidValue{"FormWidth", -1, ""}, InvalidValue{"FormHeight", INT_MIN, ""},
        InvalidValue{"FormMaxWidth", -5, ""}, InvalidValue{"FormMinHeight", -1, ""},
        // Minimum above maximum and the reverse; first-show size outside the limits.
        InvalidValue{"FormMinWidth", 801, kLimits}, InvalidValue{"FormMaxHeight", 149, kLimits},
        InvalidValue{"FormWidth", 900, kLimits}, InvalidValue{"FormHeight", 100, kLimits},
        // Values an int cannot hold: once truncated silently (2^32 read as 0,
        // which cleared the size).
        InvalidValue{"FormWidth", 1LL << 32, "    FormWidth = 640\n"},
        InvalidValue{"FormMaxWidth", LLONG_MIN, "    FormMaxWidth = 800\n"},
        InvalidValue{"FormMinWidth", INT_MAX + 1LL, ""},
        // Font sizes beyond the largest the class library draws at their
        // height (at 2^31-1 the pixel height once wrapped).
        InvalidValue{"MinFontSize", 1229, ""}, InvalidValue{"MaxFontSize", INT_MAX, ""},
        InvalidValue{"MinFontSize", INT_MAX, "    MinFontSize = 1228\n"},
        InvalidValue{"MaxFontSize", 1LL << 32, "    MaxFontSize = 24\n"},
        // Enumeration indexes outside the names.
        InvalidValue{"FormPos", 10, ""}, InvalidValue{"FormPos", -1, ""},
        InvalidValue{"FormPos", 1LL << 40, "    FormPos = rpTopLeft\n"}));

// Read from a form file, a font size past the largest is refused with its
// place and the range, and no form is made.
TEST_F(ReliabilityTest, AFormFileWithAFontSizePastTheLargestIsRefused) {
  for (const char* property : {"MinFontSize", "MaxFontSize"}) {
    SCOPED_TRACE(property);
    const std::string text =
        FormText("", "    " + std::string(property) + " = 2147483647\n" + Hidden(400, 300), "");
    try {
      (void)vcl::ReadForm(text, "fonts.dfm");
      ADD_FAILURE() << "the form was read";
    } catch (const vcl::EReadError& e) {
      EXPECT_EQ(e.Line(), 3);
      EXPECT_NE(std::string(e.what()).find("Ampliform1." + std::string(property) +
                                           " = 2147483647: Set this value from 0 to 1228"),
                std::string::npos)
          << e.what();
    }
  }
  // The largest is read, and a pass bounds every font to it.
  auto& form = Load(FormText("  ClientWidth = 400\n  ClientHeight = 300\n",
                             "    MinFontSize = 1228\n" + Hidden(400, 300),
                             "  object Button1: TButton\n    Left = 10\n  end\n"));
  SendSize(form, 800, 600);
  const vcl::TFont& font = Ctl(form, "Button1").Font();
  EXPECT_EQ(font.Size(), vcl::kMaxFontSize);
  // At the resolution the font is bound to (the design one, on a screen
  // that is not at it), or the screen's.
  const int dpi = font.PixelsPerInch() > 0 ? font.PixelsPerInch() : ScreenDpi();
  EXPECT_EQ(font.Height(), vcl::FontHeightFromPoints(vcl::kMaxFontSize, dpi));
  EXPECT_LT(font.Height(), 0);
}

TEST_F(ReliabilityTest, AnyNonZeroOrdinalSwitchesABooleanOn) {
  auto& form = Load(FormText("", "    Enabled = False\n" + Hidden(400, 300), ""));
  auto& amp = Amp(form);
  vcl::GetPropInfo(amp, "Enabled")->SetOrd(amp, -7);
  EXPECT_TRUE(amp.Enabled());
  vcl::GetPropInfo(amp, "ValidTaskbar")->SetOrd(amp, 0);
  EXPECT_FALSE(amp.ValidTaskbar());
}

}  // namespace
}  // namespace ampliform::testing
