// The hidden design metrics in form files, and the palette registration.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "palette_glyph.h"
#include "component_fixture.h"

namespace ampliform::testing {
namespace {

int HiddenValue(const std::string& text, const std::string& name) {
  const auto at = text.find(name + " = ");
  if (at == std::string::npos) return -1;
  return std::stoi(text.substr(at + name.size() + 3));
}

const std::string kForm = FormText("  ClientWidth = 624\n  ClientHeight = 441\n",
                                   "    FormWidth = 800\n" + Hidden(100, 100, 72), "");

TEST_F(ComponentTest, SavingWritesTheLiveClientSizeAndResolution) {
  auto& form = Load(kForm);
  const std::string saved = vcl::WriteForm(form);
  // Designed at 72 dpi: the load corrected the client for the screen's 96
  // (624 / 0.75, 441 / 0.75), and the live client is what is written.
  EXPECT_EQ(HiddenValue(saved, "DesignFrmW"), ScreenDpi() == 96 ? 832 : form.ClientWidth());
  EXPECT_EQ(HiddenValue(saved, "DesignFrmH"), ScreenDpi() == 96 ? 588 : form.ClientHeight());
  EXPECT_EQ(HiddenValue(saved, "DesignDpiW"), ScreenDpi());
  EXPECT_EQ(HiddenValue(saved, "DesignDpiH"), ScreenDpi());
  EXPECT_LT(saved.find("FormWidth"), saved.find("DesignFrmW")) << "after the published properties";
  EXPECT_LT(saved.find("DesignFrmW"), saved.find("DesignDpiH"));
}

TEST_F(ComponentTest, ReSavingAt120WritesTheNewResolution) {
  SIM_ONLY("the real screen cannot be put at 120 dpi");
  Sim()->SetDpi(120, 120);
  auto& form = Load(kForm);
  const std::string saved = vcl::WriteForm(form);
  EXPECT_EQ(HiddenValue(saved, "DesignDpiW"), 120);
  EXPECT_EQ(HiddenValue(saved, "DesignDpiH"), 120);
}

TEST_F(ComponentTest, ReadingFillsTheFieldsAndAMissingValueStaysZero) {
  auto& form =
      Load(FormText("", "    DesignFrmW = 10\n    DesignFrmH = 20\n    DesignDpiW = 96\n", ""));
  TAmpliformTestPeer peer(Amp(form));
  EXPECT_EQ(peer.DesignFrmW(), 10);
  EXPECT_EQ(peer.DesignFrmH(), 20);
  EXPECT_EQ(peer.DesignDpiW(), 96);
  EXPECT_EQ(peer.DesignDpiH(), 0);
}

TEST_F(ComponentTest, HiddenValueOfTheWrongKindIsAReadError) {
  EXPECT_THROW(Load(FormText("", "    DesignFrmW = 'wide'\n", "")), vcl::EReadError);
  EXPECT_EQ(unit::InstanceCount(), 0u) << "no half-built form is left registered";
}

TEST_F(ComponentTest, InvalidPropertyInTheFileNamesThePosition) {
  try {
    Load(FormText("", "    FormWidth = -4\n", ""));
    ADD_FAILURE() << "no error";
  } catch (const vcl::EReadError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_NE(e.Message().find("Set this value equal to or greater than 0"), std::string::npos);
  }
}

// Put on a form read from a file, the component is written as a designer
// writes one it adds: the values that differ from its defaults, then its
// design metrics. Read back and saved again, the file keeps its bytes. The
// same form written whole, as one made in code, still gives every value.
TEST_F(ComponentTest, AComponentAddedToAReadFormIsWrittenWithoutItsDefaults) {
  if (!RunAtDpi(96)) GTEST_SKIP() << "a worked example for a screen at 96 dpi";
  const std::string head =
      "object Form1: TRecordingForm\n  ClientWidth = 400\n  ClientHeight = 300\n";
  const struct {
    std::function<void(TAmpliform&)> set;
    std::string lines;
  } cases[] = {
      {[](TAmpliform&) {}, ""},
      {[](TAmpliform& a) {
         a.SetFormMaxWidth(900);
         a.SetResizeFont(false);
       },
       "    FormMaxWidth = 900\n    ResizeFont = False\n"},
      {[](TAmpliform& a) {
         a.SetFormMinHeight(120);
         a.SetValidTaskbar(false);
         a.SetEnabled(true);  // its default
       },
       "    FormMinHeight = 120\n    ValidTaskbar = False\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    auto& form = Load(head + "end\n");
    c.set(DropOn(form));
    const std::string saved = vcl::WriteForm(form);
    EXPECT_EQ(saved, head + "  object Ampliform1: TAmpliform\n" + c.lines + Hidden(400, 300) +
                         "  end\nend\n");
    EXPECT_EQ(vcl::WriteForm(Load(saved)), saved);
    form.SetFormFile(nullptr);
    const std::string whole = vcl::WriteForm(form);
    EXPECT_NE(whole.find("    FormPos = rpDefault\n"), std::string::npos) << whole;
    EXPECT_NE(whole.find("    Enabled = True\n"), std::string::npos) << whole;
  }
}

TEST(Registration, PalettePageAndGlyph) {
  Register();
  bool found = false;
  for (const auto& [page, cls] : vcl::PaletteEntries()) {
    found = found || (page == "QxCtrl" && cls->Name == "TAmpliform");
  }
  EXPECT_TRUE(found);
  const auto glyph = PaletteGlyphBitmap();
  ASSERT_GT(glyph.size(), 54u);
  EXPECT_EQ(glyph[0], 'B');
  EXPECT_EQ(glyph[1], 'M');
  EXPECT_EQ(glyph[18] | (glyph[19] << 8), 24);  // width
  EXPECT_EQ(glyph[22] | (glyph[23] << 8), 24);  // height
  EXPECT_EQ(glyph[28], 4);                      // bits per pixel: 16 colours
}

}  // namespace
}  // namespace ampliform::testing
