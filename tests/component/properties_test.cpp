// The published properties: defaults, size validation and its two languages.
#include <gtest/gtest.h>

#include <functional>

#include "component_fixture.h"

namespace ampliform::testing {
namespace {

class PropertiesTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    form = std::make_unique<vcl::TForm>(nullptr);
    amp = &vcl::Make<TAmpliform>(*form);
  }
  std::unique_ptr<vcl::TForm> form;
  TAmpliform* amp = nullptr;
};

TEST_F(PropertiesTest, DefaultsAfterConstruction) {
  EXPECT_EQ(amp->FormPos(), rpDefault);
  EXPECT_EQ(amp->FormWidth(), 0);
  EXPECT_EQ(amp->FormMaxHeight(), 0);
  EXPECT_TRUE(amp->ResizeFont());
  EXPECT_TRUE(amp->Enabled());
  EXPECT_TRUE(amp->ValidTaskbar());
  EXPECT_EQ(amp->NoResizeCtl(), "");
  EXPECT_FALSE(amp->OnExitResize);
  std::vector<std::string> names;
  for (const auto* p : vcl::GetPropList(*amp)) names.push_back(p->Name);
  const std::vector<std::string> published = {"FormPos",       "FormWidth",     "FormHeight",
                                              "FormMaxWidth",  "FormMaxHeight", "FormMinWidth",
                                              "FormMinHeight", "ResizeFont",    "NoResizeFntCtl",
                                              "NoResizeCtl",   "Enabled",       "ValidTaskbar"};
  for (const auto& n : published) {
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  }
}

using Setter = void (TAmpliform::*)(int);

struct SizeCase {
  const char* what;
  std::vector<std::pair<Setter, int>> before;  // accepted assignments first
  Setter setter;
  int value;
  const char* english;  // nullptr: accepted
  const char* japanese;
};

TEST_F(PropertiesTest, SizeValidationInTableOrderAndBothLanguages) {
  const SizeCase cases[] = {
      {"zero always accepted",
       {{&TAmpliform::SetFormWidth, 800}},
       &TAmpliform::SetFormMaxWidth,
       0,
       nullptr,
       nullptr},
      {"negative",
       {},
       &TAmpliform::SetFormHeight,
       -1,
       "Set this value equal to or greater than 0",
       "0 以上の値を入れてください"},
      {"equal to the minimum",
       {{&TAmpliform::SetFormMinWidth, 400}},
       &TAmpliform::SetFormWidth,
       400,
       nullptr,
       nullptr},
      {"below the minimum",
       {{&TAmpliform::SetFormMinWidth, 400}},
       &TAmpliform::SetFormWidth,
       399,
       "Set this value equal to or greater than the FormMinWidth",
       "FormMinWidth 以上の値を入れてください"},
      {"above the maximum",
       {{&TAmpliform::SetFormMaxHeight, 600}},
       &TAmpliform::SetFormHeight,
       601,
       "Set this value equal to or less than the FormMaxHeight",
       "FormMaxHeight 以下の値を入れてください"},
      {"max below min and width: min checked first",
       {{&TAmpliform::SetFormMinWidth, 500}, {&TAmpliform::SetFormWidth, 700}},
       &TAmpliform::SetFormMaxWidth,
       300,
       "Set this value equal to or greater than the FormMinWidth",
       "FormMinWidth 以上の値を入れてください"},
      {"max below width",
       {{&TAmpliform::SetFormHeight, 700}},
       &TAmpliform::SetFormMaxHeight,
       300,
       "Set this value equal to or greater than the FormHeight",
       "FormHeight 以上の値を入れてください"},
      {"min above max",
       {{&TAmpliform::SetFormMaxWidth, 800}},
       &TAmpliform::SetFormMinWidth,
       900,
       "Set this value equal to or less than the FormMaxWidth",
       "FormMaxWidth 以下の値を入れてください"},
      {"min above height",
       {{&TAmpliform::SetFormHeight, 300}},
       &TAmpliform::SetFormMinHeight,
       301,
       "Set this value equal to or less than the FormHeight",
       "FormHeight 以下の値を入れてください"},
      {"min without the other sizes", {}, &TAmpliform::SetFormMinWidth, 500, nullptr, nullptr},
      // Font sizes end where the class library can draw them at their height.
      {"largest minimum font size", {}, &TAmpliform::SetMinFontSize, 1228, nullptr, nullptr},
      {"largest maximum font size", {}, &TAmpliform::SetMaxFontSize, 1228, nullptr, nullptr},
      {"minimum font size above the largest",
       {},
       &TAmpliform::SetMinFontSize,
       1229,
       "Set this value from 0 to 1228",
       "0 から 1228 までの値を入れてください"},
      {"maximum font size of 2^31-1, once a wrapped pixel height",
       {{&TAmpliform::SetMinFontSize, 8}},
       &TAmpliform::SetMaxFontSize,
       2147483647,
       "Set this value from 0 to 1228",
       "0 から 1228 までの値を入れてください"},
      {"the range is checked before the other bound",
       {{&TAmpliform::SetMaxFontSize, 20}},
       &TAmpliform::SetMinFontSize,
       5000,
       "Set this value from 0 to 1228",
       "0 から 1228 までの値を入れてください"},
      {"a form size has no such bound",
       {},
       &TAmpliform::SetFormMaxWidth,
       2147483647,
       nullptr,
       nullptr},
  };
  SIM_ONLY("the user's locale is a setting of the simulated desktop");
  for (const bool japanese : {false, true}) {
    Sim()->SetLocaleName(japanese ? "jpn" : "ENU");
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      auto& fresh = vcl::Make<TAmpliform>(*form);
      for (const auto& [set, v] : c.before) (fresh.*set)(v);
      if (c.english == nullptr) {
        EXPECT_NO_THROW((fresh.*c.setter)(c.value));
        continue;
      }
      try {
        (fresh.*c.setter)(c.value);
        ADD_FAILURE() << "no exception";
      } catch (const vcl::EPropertyError& e) {
        // The message stands as it is after the place: COMPONENT.PROPERTY = VALUE.
        const std::string message = japanese ? c.japanese : c.english;
        EXPECT_EQ(e.Message(), message);
        EXPECT_EQ(e.ComponentName(), fresh.Name().empty() ? "TAmpliform" : fresh.Name());
        EXPECT_EQ(e.Value(), std::to_string(c.value));
        EXPECT_EQ(std::string(e.what()),
                  e.ComponentName() + "." + e.PropertyName() + " = " + e.Value() + ": " + message);
      }
    }
  }
}

// Each size setter's refusal says which component and property it was.
TEST_F(PropertiesTest, ARefusalNamesTheComponentThePropertyAndTheValue) {
  const struct {
    Setter setter;
    const char* property;
  } setters[] = {{&TAmpliform::SetFormWidth, "FormWidth"},
                 {&TAmpliform::SetFormHeight, "FormHeight"},
                 {&TAmpliform::SetFormMaxWidth, "FormMaxWidth"},
                 {&TAmpliform::SetFormMaxHeight, "FormMaxHeight"},
                 {&TAmpliform::SetFormMinWidth, "FormMinWidth"},
                 {&TAmpliform::SetFormMinHeight, "FormMinHeight"}};
  TAmpliform& component = *amp;
  component.SetName("Ampliform1");
  for (const auto& c : setters) {
    try {
      (component.*c.setter)(-5);
      ADD_FAILURE() << c.property << " took -5";
    } catch (const vcl::EPropertyError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Ampliform1.") + c.property +
                                           " = -5: Set this value equal to or greater than 0");
      EXPECT_EQ(e.PropertyName(), c.property);
    }
  }
}

TEST_F(PropertiesTest, InvalidValueLeavesThePropertyUnchanged) {
  amp->SetFormWidth(800);
  EXPECT_THROW(amp->SetFormWidth(-5), vcl::EInvalidOperation);
  EXPECT_EQ(amp->FormWidth(), 800);
}

TEST_F(PropertiesTest, LocaleIsAskedOnEverySetterCall) {
  SIM_ONLY("counts calls through the simulated desktop's recording");
  Sim()->StartRecording();
  amp->SetFormWidth(100);
  amp->SetFormWidth(100);
  Sim()->StopRecording();
  int queries = 0;
  for (const auto& c : Sim()->Calls()) queries += c.name == "GetLocaleInfoA";
  EXPECT_EQ(queries, 2);
  Sim()->SetLocaleQueryFails(true);
  try {
    amp->SetFormWidth(-1);
  } catch (const vcl::EPropertyError& e) {
    EXPECT_EQ(e.Message(), "Set this value equal to or greater than 0")
        << "a failed query means English";
  }
}

TEST_F(PropertiesTest, ExclusionTextsRebuildOnEveryAssignment) {
  amp->SetNoResizeCtl("A;B");
  TAmpliformTestPeer peer(*amp);
  EXPECT_EQ(peer.NoResizeCtls().Items().Count(), 2);
  amp->SetNoResizeCtl("A;B");
  EXPECT_EQ(peer.NoResizeCtls().Items().Count(), 2);
  amp->SetNoResizeFntCtl(";x");
  EXPECT_EQ(peer.NoResizeFntCtls().Items().Count(), 2);
}

}  // namespace
}  // namespace ampliform::testing
