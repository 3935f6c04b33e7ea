// MinFontSize and MaxFontSize: the bound as a table, the fonts a pass gives
// under it (drags, the form's font, the zero rule, fonts the pass keeps),
// what it leaves alone (the load's correction, the records, a change of
// resolution), the validation in both languages and the form files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <ampliform/core/font_bounds.h>
#include "component_fixture.h"

namespace ampliform::testing {
namespace {

// ---------------------------------------------------------------------------
// The bound itself

struct BoundCase {
  int size;
  int minSize;
  int maxSize;
  int expected;
};

constexpr std::array kBoundCases{
    // No bound: every size as it is, 0 and 1 included.
    BoundCase{9, 0, 0, 9},
    BoundCase{0, 0, 0, 0},
    BoundCase{1, 0, 0, 1},
    // Only a minimum.
    BoundCase{5, 8, 0, 8},
    BoundCase{8, 8, 0, 8},
    BoundCase{40, 8, 0, 40},
    BoundCase{0, 8, 0, 8},
    // Only a maximum.
    BoundCase{40, 0, 16, 16},
    BoundCase{16, 0, 16, 16},
    BoundCase{1, 0, 16, 1},
    BoundCase{0, 0, 16, 0},
    // Both: below, within, above, on each edge.
    BoundCase{3, 8, 16, 8},
    BoundCase{12, 8, 16, 12},
    BoundCase{30, 8, 16, 16},
    BoundCase{8, 8, 16, 8},
    BoundCase{16, 8, 16, 16},
    // Equal bounds give that one size.
    BoundCase{1, 10, 10, 10},
    BoundCase{10, 10, 10, 10},
    BoundCase{99, 10, 10, 10},
    // Bounds the other way round (the properties refuse them): the maximum wins.
    BoundCase{12, 20, 10, 10},
    // A negative bound is no bound; a negative size is lifted by a minimum.
    BoundCase{12, -5, -1, 12},
    BoundCase{-3, 8, 0, 8},
};

static_assert(std::ranges::all_of(kBoundCases, [](const BoundCase& c) {
  return core::BoundFontSize(c.size, c.minSize, c.maxSize) == c.expected;
}));

TEST(FontBound, TableOfSizesAndBounds) {
  for (const BoundCase& c : kBoundCases) {
    EXPECT_EQ(core::BoundFontSize(c.size, c.minSize, c.maxSize), c.expected)
        << c.size << " within [" << c.minSize << ", " << c.maxSize << "]";
  }
}

// ---------------------------------------------------------------------------
// Forms under the bound

constexpr int kDesignW = 400;
constexpr int kDesignH = 300;
constexpr int kMin = 8;
constexpr int kMax = 16;

// Big has 20 points of its own and Small 6, Inherits takes the form's 10,
// Kept has 24 and is in NoResizeFntCtl.
const std::string kControls =
    "  object Big: TEdit\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 30\n"
    "    ParentFont = False\n    Font.Size = 20\n  end\n"
    "  object Small: TLabel\n    Left = 8\n    Top = 50\n    Width = 100\n    Height = 16\n"
    "    ParentFont = False\n    Font.Size = 6\n    Caption = 'small'\n  end\n"
    "  object Inherits: TButton\n    Left = 8\n    Top = 80\n    Width = 100\n    Height = 28\n"
    "    Caption = 'OK'\n  end\n"
    "  object Kept: TEdit\n    Left = 8\n    Top = 120\n    Width = 200\n    Height = 34\n"
    "    ParentFont = False\n    Font.Size = 24\n  end\n";

const std::vector<std::string> kScaled = {"Big", "Small", "Inherits"};

std::string BoundsProps(int minSize, int maxSize) {
  std::string props;
  if (minSize != 0) props += "    MinFontSize = " + std::to_string(minSize) + "\n";
  if (maxSize != 0) props += "    MaxFontSize = " + std::to_string(maxSize) + "\n";
  return props;
}

std::string Form(const std::string& componentProps) {
  return FormText("  ClientWidth = " + std::to_string(kDesignW) +
                      "\n  ClientHeight = " + std::to_string(kDesignH) + "\n  Font.Size = 10\n",
                  componentProps + "    NoResizeFntCtl = 'Kept'\n" + Hidden(kDesignW, kDesignH),
                  kControls);
}

// The font sizes a form shows: each control's and the form's own ("").
std::map<std::string, int> FontSizes(vcl::TForm& form) {
  std::map<std::string, int> sizes{{"", form.Font().Size()}};
  for (const char* name : {"Big", "Small", "Inherits", "Kept"}) {
    sizes[name] = dynamic_cast<vcl::TControl&>(*form.FindComponent(name)).Font().Size();
  }
  return sizes;
}

// The base font sizes the component holds for the controls and the form.
std::map<std::string, int> RecordedSizes(TAmpliform& amp) {
  TAmpliformTestPeer peer(amp);
  std::map<std::string, int> sizes{{"", peer.OwnerFont()->Size()}};
  for (const char* name : {"Big", "Small", "Kept"}) sizes[name] = peer.Record(name)->Font->Size();
  return sizes;
}

class FontBounds : public ComponentTest {
 protected:
  // The same form without bounds and with MinFontSize 8 and MaxFontSize 16.
  void LoadBoth() {
    plain = &Load(Form(""));
    bounded = &Load(Form(BoundsProps(kMin, kMax)));
  }

  // The user drags both forms' lower-right corners to an outer size of
  // w x h (the size limits of the system may stop the drag short).
  void DragBoth(int w, int h) {
    for (vcl::TForm* f : {plain, bounded}) {
      RECT r{};
      os::GetWindowRect(f->Handle(), &r);
      Drag(f->Handle(), WMSZ_BOTTOMRIGHT, RECT{r.left, r.top, r.left + w, r.top + h});
    }
  }

  // Every font the pass scales on the bounded form is the unbounded form's
  // held between the bounds; the kept font is the unbounded form's.
  void ExpectBoundedCopy(const char* when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(bounded->ClientWidth(), plain->ClientWidth());
    ASSERT_EQ(bounded->ClientHeight(), plain->ClientHeight());
    const auto free = FontSizes(*plain);
    const auto held = FontSizes(*bounded);
    for (const auto& [name, size] : free) {
      SCOPED_TRACE(name.empty() ? "the form" : name);
      if (name == "Kept") {
        EXPECT_EQ(held.at(name), size) << "a font the pass keeps is not bounded";
        continue;
      }
      const int expected = size < kMin ? kMin : (size > kMax ? kMax : size);
      EXPECT_EQ(held.at(name), expected) << "unbounded " << size;
    }
  }

  vcl::TForm* plain = nullptr;
  vcl::TForm* bounded = nullptr;
};

TEST_F(FontBounds, DragsToASmallAndALargeSizeHitEachBound) {
  LoadBoth();
  plain->Show();
  bounded->Show();
  RECT r{};
  os::GetWindowRect(plain->Handle(), &r);
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;

  DragBoth(w * 5 / 2, h * 5 / 2);
  ASSERT_GT(FontSizes(*plain).at("Big"), kMax) << "the large drag takes Big past the maximum";
  ASSERT_GT(FontSizes(*plain).at(""), kMax) << "and the form's font";
  EXPECT_EQ(FontSizes(*bounded).at("Big"), kMax);
  EXPECT_EQ(FontSizes(*bounded).at(""), kMax);
  EXPECT_EQ(FontSizes(*bounded).at("Inherits"), kMax) << "it takes the form's bounded font";
  EXPECT_GT(FontSizes(*bounded).at("Kept"), kMax);
  ExpectBoundedCopy("large");

  DragBoth(w * 2 / 5, h * 2 / 5);
  ASSERT_LT(FontSizes(*plain).at("Small"), kMin) << "the small drag takes Small below the minimum";
  ASSERT_LT(FontSizes(*plain).at(""), kMin) << "and the form's font";
  EXPECT_EQ(FontSizes(*bounded).at("Small"), kMin);
  EXPECT_EQ(FontSizes(*bounded).at(""), kMin);
  ExpectBoundedCopy("small");

  // At the design size the design's own fonts are bounded too.
  DragBoth(w, h);
  ExpectBoundedCopy("design size");
}

TEST_F(FontBounds, AFormDraggedTo120x80KeepsEveryScaledFontAtTheMinimum) {
  LoadBoth();
  plain->Show();
  bounded->Show();
  DragBoth(120, 80);
  ExpectBoundedCopy("120 x 80");
  for (const auto& [name, size] : FontSizes(*bounded)) {
    EXPECT_GE(size, kMin) << (name.empty() ? "the form" : name);
  }
}

// The pass's zero rule turns a control's 0 into 1 and leaves the form's
// font at 0; the bound then applies to what that gave.
TEST_F(FontBounds, TheBoundAppliesAfterTheZeroRule) {
  auto& form = Load(Form(""));
  TAmpliform& amp = Amp(form);
  TAmpliformTestPeer peer(amp);
  const struct {
    int minSize;
    int maxSize;
    int control;  // Small, whose scaled size truncates to 0
    int formFont;
  } cases[] = {
      {0, 0, 1, 0},  // the rules as they are
      {0, 5, 1, 0},  // a maximum does not undo the zero rule
      {3, 0, 3, 3},  // a minimum lifts both
      {3, 3, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.minSize) + ", " + std::to_string(c.maxSize));
    amp.SetMinFontSize(0);
    amp.SetMaxFontSize(c.maxSize);
    amp.SetMinFontSize(c.minSize);
    // A hundredth of the design: every font's product is below 1.
    const core::Scales s = peer.ResizeControls(4, 3);
    ASSERT_LT(peer.Record("Small")->Font->Size() * s.f, 1.0);
    ASSERT_LT(peer.OwnerFont()->Size() * s.f, 0.5);
    EXPECT_EQ(Ctl(form, "Small").Font().Size(), c.control);
    EXPECT_EQ(form.Font().Size(), c.formFont);
  }
}

TEST_F(FontBounds, ResizeFontOffOrAKeptFontIsNotBounded) {
  auto& form = Load(Form(BoundsProps(kMin, kMax)));
  TAmpliform& amp = Amp(form);
  TAmpliformTestPeer peer(amp);
  peer.ResizeControls(static_cast<unsigned>(kDesignW * 3), static_cast<unsigned>(kDesignH * 3));
  EXPECT_EQ(Ctl(form, "Kept").Font().Size(), peer.Record("Kept")->Font->Size());
  EXPECT_GT(Ctl(form, "Kept").Font().Size(), kMax);

  amp.SetResizeFont(false);
  const auto before = FontSizes(form);
  peer.ResizeControls(static_cast<unsigned>(kDesignW / 10), static_cast<unsigned>(kDesignH / 10));
  EXPECT_EQ(FontSizes(form), before) << "no font is scaled, so none is bounded";
}

TEST_F(FontBounds, AChangeWhileShownTakesEffectAtTheNextPass) {
  LoadBoth();
  TAmpliform& amp = Amp(*bounded);
  int passes = 0;
  amp.OnExitResize = [&](vcl::TObject*, double, double) { ++passes; };
  const auto pass = [&] {
    for (vcl::TForm* f : {plain, bounded}) {
      SendSize(*f, static_cast<unsigned>(f->ClientWidth()),
               static_cast<unsigned>(f->ClientHeight()));
    }
  };
  plain->Show();
  bounded->Show();
  pass();
  const int unbounded = Ctl(*plain, "Big").Font().Size();
  ASSERT_GT(unbounded, kMax);
  EXPECT_EQ(Ctl(*bounded, "Big").Font().Size(), kMax);
  const int runs = passes;

  amp.SetMaxFontSize(12);
  EXPECT_EQ(passes, runs) << "as the size setters, the change runs no pass";
  EXPECT_EQ(Ctl(*bounded, "Big").Font().Size(), kMax);
  pass();
  EXPECT_EQ(Ctl(*bounded, "Big").Font().Size(), 12);

  amp.SetMaxFontSize(0);
  pass();
  EXPECT_EQ(Ctl(*bounded, "Big").Font().Size(), unbounded) << "no maximum: the pass's own size";
}

TEST_F(FontBounds, TheLoadsCorrectionAndTheRecordsAreNotBounded) {
  // The load corrects fonts designed at 96 dpi on a 144-dpi screen.
  if (!RunAtDpi(144)) GTEST_SKIP() << "the real screen is not at 144 dpi";
  LoadBoth();
  ASSERT_GT(FontSizes(*plain).at("Big"), kMax) << "the correction takes Big past the maximum";
  EXPECT_EQ(FontSizes(*bounded), FontSizes(*plain)) << "before any pass";
  EXPECT_EQ(RecordedSizes(Amp(*bounded)), RecordedSizes(Amp(*plain)));

  plain->Show();
  bounded->Show();
  DragBoth(1400, 1000);
  ExpectBoundedCopy("a pass after the load");
  EXPECT_EQ(RecordedSizes(Amp(*bounded)), RecordedSizes(Amp(*plain)))
      << "the pass records nothing bounded";
}

TEST_F(FontBounds, AChangeOfResolutionConvertsUnboundedAndItsPassBounds) {
  SIM_ONLY("the simulated desktop changes the monitor's resolution");
  Sim()->SetDpi(96, 96);
  LoadBoth();
  plain->Show();
  bounded->Show();
  DragBoth(700, 520);
  ExpectBoundedCopy("at 96");

  Sim()->ChangeDpi(192, 192);
  EXPECT_EQ(Amp(*bounded).MinFontSize(), kMin) << "points: the bounds do not follow";
  EXPECT_EQ(Amp(*bounded).MaxFontSize(), kMax);
  EXPECT_EQ(RecordedSizes(Amp(*bounded)), RecordedSizes(Amp(*plain)))
      << "the conversion of the recorded sizes";
  ASSERT_GT(FontSizes(*plain).at("Big"), kMax);
  ExpectBoundedCopy("the pass after the change to 192");

  Sim()->ChangeDpi(96, 96);
  EXPECT_EQ(RecordedSizes(Amp(*bounded)), RecordedSizes(Amp(*plain)));
  ExpectBoundedCopy("back at 96");
}

// ---------------------------------------------------------------------------
// Validation

using Setter = void (TAmpliform::*)(int);
using Getter = int (TAmpliform::*)() const;

struct Assignment {
  Setter set;
  int value;
};

struct ValidationCase {
  const char* what;
  std::vector<Assignment> before;  // accepted assignments first
  Setter setter;
  Getter getter;
  int value;
  const char* english;  // nullptr: accepted
  const char* japanese;
};

constexpr Setter kSetMin = &TAmpliform::SetMinFontSize;
constexpr Setter kSetMax = &TAmpliform::SetMaxFontSize;
constexpr Getter kMinOf = &TAmpliform::MinFontSize;
constexpr Getter kMaxOf = &TAmpliform::MaxFontSize;

TEST_F(FontBounds, ValidationRefusesInBothLanguagesAndKeepsTheValue) {
  const ValidationCase cases[] = {
      {"negative minimum",
       {{kSetMin, 6}},
       kSetMin,
       kMinOf,
       -1,
       "Set this value equal to or greater than 0",
       "0 以上の値を入れてください"},
      {"negative maximum",
       {},
       kSetMax,
       kMaxOf,
       -1,
       "Set this value equal to or greater than 0",
       "0 以上の値を入れてください"},
      {"minimum above the maximum",
       {{kSetMax, 10}},
       kSetMin,
       kMinOf,
       11,
       "Set this value equal to or less than the MaxFontSize",
       "MaxFontSize 以下の値を入れてください"},
      {"maximum below the minimum",
       {{kSetMin, 10}, {kSetMax, 14}},
       kSetMax,
       kMaxOf,
       9,
       "Set this value equal to or greater than the MinFontSize",
       "MinFontSize 以上の値を入れてください"},
      {"minimum equal to the maximum", {{kSetMax, 10}}, kSetMin, kMinOf, 10, nullptr, nullptr},
      {"maximum equal to the minimum", {{kSetMin, 10}}, kSetMax, kMaxOf, 10, nullptr, nullptr},
      {"minimum without a maximum", {}, kSetMin, kMinOf, 72, nullptr, nullptr},
      {"maximum without a minimum", {}, kSetMax, kMaxOf, 1, nullptr, nullptr},
      {"0 always accepted", {{kSetMin, 10}, {kSetMax, 12}}, kSetMax, kMaxOf, 0, nullptr, nullptr},
      {"a bound back to 0 frees the other",
       {{kSetMax, 12}, {kSetMax, 0}},
       kSetMin,
       kMinOf,
       30,
       nullptr,
       nullptr},
  };
  SIM_ONLY("the user's locale is a setting of the simulated desktop");
  vcl::TForm owner(nullptr);
  for (const bool japanese : {false, true}) {
    Sim()->SetLocaleName(japanese ? "jpn" : "ENU");
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (japanese ? " (Japanese)" : ""));
      auto& fresh = vcl::Make<TAmpliform>(owner);
      fresh.SetName("Ampliform" + std::to_string(owner.ComponentCount()));
      for (const Assignment& a : c.before) (fresh.*a.set)(a.value);
      const int kept = (fresh.*c.getter)();
      if (c.english == nullptr) {
        EXPECT_NO_THROW((fresh.*c.setter)(c.value));
        EXPECT_EQ((fresh.*c.getter)(), c.value);
        continue;
      }
      try {
        (fresh.*c.setter)(c.value);
        ADD_FAILURE() << "no exception";
      } catch (const vcl::EPropertyError& e) {
        const std::string message = japanese ? c.japanese : c.english;
        const std::string property = c.setter == kSetMin ? "MinFontSize" : "MaxFontSize";
        std::string where = fresh.Name();
        where += "." + property;
        where += " = " + std::to_string(c.value);
        where += ": ";
        where += message;
        EXPECT_EQ(std::string(e.what()), where);
        EXPECT_EQ(e.PropertyName(), property);
      }
      EXPECT_EQ((fresh.*c.getter)(), kept) << "a refused value leaves the property unchanged";
    }
  }
}

TEST_F(FontBounds, PublishedForTheReaderAndByName) {
  vcl::TForm owner(nullptr);
  auto& amp = vcl::Make<TAmpliform>(owner);
  amp.SetName("Ampliform1");
  EXPECT_EQ(amp.MinFontSize(), 0);
  EXPECT_EQ(amp.MaxFontSize(), 0);
  for (const char* name : {"MinFontSize", "MaxFontSize"}) {
    SCOPED_TRACE(name);
    const vcl::TPropInfo* info = vcl::GetPropInfo(amp, name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Kind, vcl::TPropKind::Integer);
    info->SetOrd(amp, 12);
    EXPECT_EQ(info->GetOrd(amp), 12);
    try {
      info->SetOrd(amp, -1);
      ADD_FAILURE() << "took -1";
    } catch (const vcl::EPropertyError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Ampliform1.") + name +
                                           " = -1: Set this value equal to or greater than 0");
    }
    EXPECT_EQ(info->GetOrd(amp), 12);
  }
}

TEST_F(FontBounds, AFormFileMayListTheBoundsInEitherOrder) {
  for (const std::string& props : {std::string("    MinFontSize = 8\n    MaxFontSize = 16\n"),
                                   std::string("    MaxFontSize = 16\n    MinFontSize = 8\n"),
                                   std::string("    MaxFontSize = 8\n    MinFontSize = 8\n")}) {
    SCOPED_TRACE(props);
    auto& form = Load(Form(props));
    EXPECT_EQ(Amp(form).MinFontSize(), 8);
    EXPECT_EQ(Amp(form).MaxFontSize(), props.find("16") != std::string::npos ? 16 : 8);
  }
  // Bounds that disagree are refused in either order, at the second one.
  const struct {
    const char* props;
    const char* refusal;
  } refused[] = {
      {"    MinFontSize = 20\n    MaxFontSize = 10\n",
       "Ampliform1.MaxFontSize = 10: Set this value equal to or greater than the MinFontSize"},
      {"    MaxFontSize = 10\n    MinFontSize = 20\n",
       "Ampliform1.MinFontSize = 20: Set this value equal to or less than the MaxFontSize"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.props);
    try {
      Load(Form(c.props));
      ADD_FAILURE() << "loaded";
    } catch (const vcl::EReadError& e) {
      EXPECT_EQ(e.Line(), 7) << "the line of the second bound";
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    }
  }
}

// ---------------------------------------------------------------------------
// Saving

// The names of the properties written in the component's block, in order.
std::vector<std::string> ComponentLines(const std::string& text) {
  std::vector<std::string> names;
  auto at = text.find("object Ampliform1: TAmpliform\n");
  if (at == std::string::npos) return names;
  at = text.find('\n', at) + 1;
  while (at < text.size()) {
    const auto end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    if (line.find("end") != std::string::npos && line.find('=') == std::string::npos) break;
    const std::string trimmed = line.substr(line.find_first_not_of(' '));
    names.push_back(trimmed.substr(0, trimmed.find(" = ")));
    at = end + 1;
  }
  return names;
}

TEST_F(FontBounds, SavingWritesTheBoundsOnlyWhenSet) {
  // Unset, the block holds exactly what it always held (written as a form
  // made in code: a read form's save keeps what its file left out, out).
  auto& unsetForm = Load(Form(""));
  unsetForm.SetFormFile(nullptr);
  const std::string unset = vcl::WriteForm(unsetForm);
  EXPECT_EQ(ComponentLines(unset),
            (std::vector<std::string>{"FormPos", "FormWidth", "FormHeight", "FormMaxWidth",
                                      "FormMaxHeight", "FormMinWidth", "FormMinHeight",
                                      "ResizeFont", "NoResizeFntCtl", "Enabled", "ValidTaskbar",
                                      "DesignFrmW", "DesignFrmH", "DesignDpiW", "DesignDpiH"}));
  EXPECT_EQ(vcl::WriteForm(Load(unset)), unset) << "byte for byte";

  for (const auto& [minSize, maxSize] : {std::pair{8, 16}, std::pair{0, 16}, std::pair{8, 0}}) {
    SCOPED_TRACE(std::to_string(minSize) + ", " + std::to_string(maxSize));
    const std::string saved = vcl::WriteForm(Load(Form(BoundsProps(minSize, maxSize))));
    EXPECT_EQ(saved.find("MinFontSize") != std::string::npos, minSize != 0);
    EXPECT_EQ(saved.find("MaxFontSize") != std::string::npos, maxSize != 0);
    auto& read = Load(saved);
    EXPECT_EQ(Amp(read).MinFontSize(), minSize);
    EXPECT_EQ(Amp(read).MaxFontSize(), maxSize);
    EXPECT_EQ(vcl::WriteForm(read), saved) << "round trip";
  }
}

}  // namespace
}  // namespace ampliform::testing
