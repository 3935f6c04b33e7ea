// Hostile form files: hidden values missing, zero, negative or huge, huge
// bounds and limits, very long names, very many controls, deep nesting and
// invalid UTF-8. Each loads soundly or fails with a clear EReadError, and a
// failed load leaves a form loaded before it working.
#include <gtest/gtest.h>

#include <climits>

#include "reliability_fixture.h"

namespace ampliform::testing {
namespace {

const std::string kButton =
    "  object Button1: TButton\n    Left = 10\n    Top = 20\n    Width = 100\n    Height = 30\n  "
    "end\n";

std::string Hidden4(const std::string& w, const std::string& h, const std::string& dw,
                    const std::string& dh) {
  return "    DesignFrmW = " + w + "\n    DesignFrmH = " + h + "\n    DesignDpiW = " + dw +
         "\n    DesignDpiH = " + dh + "\n";
}

struct HostileCase {
  const char* name;
  std::string formProps;
  std::string componentProps;
  std::string controls;
};

std::ostream& operator<<(std::ostream& os, const HostileCase& c) {
  return os << c.name;
}

class HostileValuesTest : public ReliabilityTest,
                          public ::testing::WithParamInterface<HostileCase> {};

// The form loads, every resize keeps the controls inside the int range the
// arithmetic saturates to, and the window is never left locked.
TEST_P(HostileValuesTest, LoadsAndResizesSoundly) {
  const HostileCase& c = GetParam();
  auto& form = Load(FormText(c.formProps, c.componentProps, c.controls));
  auto& amp = Amp(form);
  EXPECT_NE(TAmpliformTestPeer(amp).PrevWndProc(), 0);
  for (const auto& [w, h] : {std::pair{0u, 0u}, {1u, 1u}, {800u, 600u}, {65535u, 65535u}}) {
    SendSize(form, w, h);
    EXPECT_EQ(LockHolder(), nullptr);
    const vcl::TControl& b = Ctl(form, "Button1");
    EXPECT_NE(b.Left(), 0);
    EXPECT_GE(b.Width(), 1);
    EXPECT_LE(b.Width(), vcl::kMaxWindowCoordinate);
  }
  form.Show();
  RECT r{};
  os::GetWindowRect(form.Handle(), &r);
  EXPECT_GE(r.right, r.left);
  EXPECT_GE(r.bottom, r.top);
}

const std::string kMax = "2147483647";

INSTANTIATE_TEST_SUITE_P(
    HiddenValuesAndSizes, HostileValuesTest,
    ::testing::Values(
        HostileCase{"HiddenValuesMissing", "", "", kButton},
        HostileCase{"HiddenValuesZero", "", Hidden4("0", "0", "0", "0"), kButton},
        HostileCase{"HiddenValuesNegative", "", Hidden4("-400", "-300", "-96", "-1"), kButton},
        HostileCase{"HiddenValuesHuge", "", Hidden4(kMax, kMax, kMax, kMax), kButton},
        HostileCase{"DesignSizeTinyDpiHuge", "", Hidden4("1", "1", kMax, "1"), kButton},
        HostileCase{"ClientSizeHuge",
                    "  ClientWidth = " + kMax + "\n  ClientHeight = " + kMax + "\n",
                    Hidden4("400", "300", "96", "96"), kButton},
        HostileCase{"ClientSizeNegative", "  ClientWidth = -2147483648\n  ClientHeight = -1\n",
                    Hidden4("400", "300", "96", "96"), kButton},
        HostileCase{"LimitsHuge", "",
                    "    FormMaxWidth = " + kMax + "\n    FormMaxHeight = " + kMax +
                        "\n    FormWidth = " + kMax + "\n    FormHeight = " + kMax + "\n" +
                        Hidden4("400", "300", "96", "96"),
                    kButton},
        HostileCase{"BoundsHuge", "", Hidden4("400", "300", "96", "96"),
                    "  object Button1: TButton\n    Left = " + kMax +
                        "\n    Top = -2147483648\n    Width = " + kMax + "\n    Height = " + kMax +
                        "\n  end\n"},
        HostileCase{"BoundsHugeInAFrame", "", Hidden4("400", "300", "96", "96"),
                    kButton + "  object F: TFrame\n    Left = " + kMax + "\n    Width = " + kMax +
                        "\n    object Inner: TButton\n      Left = " + kMax +
                        "\n      Width = " + kMax + "\n    end\n  end\n"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// --- Files that must be refused ---------------------------------------------

struct RefusedCase {
  const char* name;
  std::string text;
  const char* message;  // part of the error text
};

std::ostream& operator<<(std::ostream& os, const RefusedCase& c) {
  return os << c.name;
}

std::string Nested(int depth) {
  std::string text = "object Form1: TForm\n";
  for (int i = 0; i < depth; ++i) text += "object P" + std::to_string(i) + ": TPanel\n";
  for (int i = 0; i < depth; ++i) text += "end\n";
  return text + "end\n";
}

class RefusedFormTest : public ReliabilityTest,
                        public ::testing::WithParamInterface<RefusedCase> {};

// The error says what is wrong; a form loaded before keeps working and the
// registry of components is as it was.
TEST_P(RefusedFormTest, FailsClearlyAndLeavesTheLoadedFormWorking) {
  auto& first =
      Load(FormText("  ClientWidth = 400\n  ClientHeight = 300\n", Hidden(400, 300), kButton));
  const std::size_t instances = unit::InstanceCount();
  try {
    (void)vcl::ReadForm(GetParam().text, "hostile.dfm");
    ADD_FAILURE() << "the form file was accepted";
  } catch (const vcl::EReadError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    EXPECT_EQ(e.File(), "hostile.dfm");
  }
  EXPECT_EQ(unit::InstanceCount(), instances);
  EXPECT_EQ(LockHolder(), nullptr);
  SendSize(first, 800, 600);
  EXPECT_EQ(Ctl(first, "Button1").Left(), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, RefusedFormTest,
    ::testing::Values(
        RefusedCase{"NestedDeeperThanTheLimit", Nested(vcl::kMaxNesting + 1),
                    "deeper than 64 levels"},
        RefusedCase{"InvalidUtf8InAString", "object Form1: TForm\n  Caption = 'a\xC3\x28'\nend\n",
                    "Invalid UTF-8"},
        RefusedCase{"InvalidUtf8AsAName",
                    "object Form1: TForm\n  object \xFF\xFE: TButton\n  end\nend\n",
                    "Invalid UTF-8"},
        RefusedCase{"TruncatedUtf8AtTheEnd", "object Form1: TForm\n  Caption = '\xE2\x82",
                    "Invalid UTF-8"},
        RefusedCase{
            "ComponentAfterTheError",
            "object Form1: TForm\n  object Ampliform1: TAmpliform\n    DesignFrmW = 1\n  end\n"
            "  object B: TButton\n    Left = 99999999999\n  end\nend\n",
            "out of range"},
        RefusedCase{"SizePropertyRefusedByTheComponent",
                    "object Form1: TForm\n  object Ampliform1: TAmpliform\n    FormMaxWidth = 100\n"
                    "    FormMinWidth = 200\n  end\nend\n",
                    "hostile.dfm:4:"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(ReliabilityTest, NestingAtTheLimitStillLoads) {
  EXPECT_NO_THROW((void)vcl::ReadForm(Nested(vcl::kMaxNesting - 1), "deep.dfm"));
}

// --- Size -----------------------------------------------------------------------

TEST_F(ReliabilityTest, NamesOfTenThousandCharactersLoadAndScale) {
  const std::string name = "N" + std::string(9999, 'x');
  auto& form =
      Load(FormText("  ClientWidth = 400\n  ClientHeight = 300\n",
                    "    NoResizeFntCtl = '" + name + "'\n" + Hidden(400, 300),
                    "  object " + name + ": TButton\n    Left = 10\n    Width = 50\n  end\n"));
  ASSERT_EQ(Ctl(form, name).Name().size(), 10000u);
  SendSize(form, 800, 600);
  EXPECT_EQ(Ctl(form, name).Left(), 20);
  EXPECT_NE(TAmpliformTestPeer(Amp(form)).Record(name), nullptr);
}

TEST_F(ReliabilityTest, FiftyThousandControlsLoadAndAreAllRecorded) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  constexpr int kControls = 50000;
  std::string controls;
  controls.reserve(kControls * 70);
  for (int i = 0; i < kControls; ++i) {
    controls += "  object S" + std::to_string(i) +
                ": TShape\n    Left = " + std::to_string(i % 400) + "\n    Width = 4\n  end\n";
  }
  auto& form =
      Load(FormText("  ClientWidth = 400\n  ClientHeight = 300\n", Hidden(400, 300), controls));
  EXPECT_EQ(TAmpliformTestPeer(Amp(form)).Ctrls().Count(), kControls);
  SendSize(form, 800, 600);
  EXPECT_EQ(Ctl(form, "S49999").Left(), 2 * (49999 % 400));
}

}  // namespace
}  // namespace ampliform::testing
