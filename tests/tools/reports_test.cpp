// The reports of recorded states: JSON text, the table and the SVG picture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "mini_xml.h"
#include "preview_report.h"
#include "preview_text.h"

namespace ampliform::preview {
namespace {

ControlState Control(std::string name, std::optional<std::string> frame, std::string cls,
                     ControlKind kind, ScreenRect screen, std::optional<int> font, int depth) {
  ControlState c;
  c.name = std::move(name);
  c.frame = std::move(frame);
  c.className = std::move(cls);
  c.kind = kind;
  c.left = screen.left - 108;  // relative bounds; the picture uses the screen rectangle
  c.top = screen.top - 131;
  c.width = screen.width;
  c.height = screen.height;
  c.fontSize = font;
  c.screen = screen;
  c.client = screen;
  c.depth = depth;
  return c;
}

// A form at (100, 100), 416 x 339 with an 8-pixel frame and a 23-pixel caption.
StepState SampleState() {
  StepState s;
  s.step = "--client 400x300";
  s.form = FormState{
      "MainForm", "Tom & Jerry's <\"best\"> form", 100, 100, 416, 339, 400, 300, 108, 131, 9, false,
      false};
  s.scale = ScaleState{1.25, 0.75};
  s.controls.push_back(
      Control("OkButton", std::nullopt, "TButton", ControlKind::Button, {120, 140, 75, 25}, 9, 0));
  s.controls.push_back(
      Control("Frame1", std::nullopt, "TFrame", ControlKind::Frame, {110, 180, 300, 100}, 9, 0));
  s.controls.push_back(
      Control("Edit1", "Frame1", "TEdit", ControlKind::Edit, {118, 188, 120, 23}, 11, 1));
  s.controls.back().parentIndex = 1;  // on Frame1
  s.controls.push_back(Control("Logo", std::nullopt, "TShape", ControlKind::Other,
                               {300, 140, 40, 40}, std::nullopt, 0));
  return s;
}

TEST(PreviewReports, JsonHoldsEveryKeyInOrder) {
  StepState load = SampleState();
  load.step = "load";
  load.scale.reset();
  load.controls.resize(1);
  load.form.dpi = 144;
  load.form.monitor = 1;
  load.controls[0].fontHeight = 18;
  load.controls[0].text = "OK";
  load.controls[0].texts = {TextCase{"", "OK", TextFit{{17, 14}, {67, 21}, true}}};
  load.controls[0].fits = true;
  StepState shown = load;
  shown.step = "--show";
  shown.form.maximized = true;
  shown.scale = ScaleState{2.0, 1.0 / 3.0};
  shown.controls.push_back(
      Control("", "Frame1", "TShape", ControlKind::Other, {0, 0, 1, 1}, std::nullopt, 1));
  EXPECT_EQ(StatesToJson({load, shown}),
            R"({
  "states": [
    {
      "step": "load",
      "form": {"left": 100, "top": 100, "width": 416, "height": 339, "clientWidth": 400, "clientHeight": 300, "fontSize": 9, "maximized": false, "minimized": false, "dpi": 144, "monitor": 1},
      "scale": null,
      "controls": [
        {"name": "OkButton", "frame": null, "class": "TButton", "left": 12, "top": 9, "width": 75, "height": 25, "fontSize": 9, "fontHeight": 18, "text": "OK", "textWidth": 17, "textHeight": 14, "fits": true}
      ]
    },
    {
      "step": "--show",
      "form": {"left": 100, "top": 100, "width": 416, "height": 339, "clientWidth": 400, "clientHeight": 300, "fontSize": 9, "maximized": true, "minimized": false, "dpi": 144, "monitor": 1},
      "scale": {"x": 2.0, "y": 0.3333333333333333},
      "controls": [
        {"name": "OkButton", "frame": null, "class": "TButton", "left": 12, "top": 9, "width": 75, "height": 25, "fontSize": 9, "fontHeight": 18, "text": "OK", "textWidth": 17, "textHeight": 14, "fits": true},
        {"name": "", "frame": "Frame1", "class": "TShape", "left": -108, "top": -131, "width": 1, "height": 1, "fontSize": null, "fontHeight": null, "text": "", "textWidth": null, "textHeight": null, "fits": null}
      ]
    }
  ],
  "notes": []
}
)");
}

TEST(PreviewReports, JsonOfNoStatesIsAnEmptyList) {
  EXPECT_EQ(StatesToJson({}), "{\n  \"states\": [],\n  \"notes\": []\n}\n");
  std::ostringstream out;
  JsonStatesStream stream(out, 0);
  stream.Finish();
  EXPECT_EQ(out.str(), StatesToJson({}));
}

// The form file's notes follow the states, each a JSON string.
TEST(PreviewReports, JsonListsTheNotesAfterTheStates) {
  EXPECT_EQ(StatesToJson({}, {"main.dfm:3:5: a \"quoted\" note", "main.dfm:9:1: another"}),
            "{\n  \"states\": [],\n  \"notes\": [\"main.dfm:3:5: a \\\"quoted\\\" note\", "
            "\"main.dfm:9:1: another\"]\n}\n");
}

// Whatever bytes the names hold, the document reads back, and each name as
// the pictures show it: invalid UTF-8 replaced by U+FFFD byte by byte.
TEST(PreviewReports, JsonReadsBackWhateverTheNamesHold) {
  StepState state = SampleState();
  state.step = "--set NoResizeCtl=\"a\\b\"\t";
  state.scale = ScaleState{std::numeric_limits<double>::quiet_NaN(), 1.0};
  const std::string names[] = {"say \"hi\"", std::string("\x01\n", 2), "bad\xFF", "cut\xE6\x97",
                               "\xE6\x97\xA5\xE6\x9C\xAC"};
  ASSERT_LE(std::size(names), state.controls.size() + 1);
  state.controls.resize(std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) state.controls[i].name = names[i];
  state.controls[0].frame = "fr\xC0\xAF";
  state.controls[1].className = "T\xED\xA0\x80";

  const nlohmann::json doc = nlohmann::json::parse(StatesToJson({state}));  // strict UTF-8
  const nlohmann::json& read = doc.at("states").at(0);
  EXPECT_EQ(read.at("step"), state.step);
  EXPECT_TRUE(read.at("scale").at("x").is_null());
  EXPECT_EQ(read.at("scale").at("y"), 1.0);
  for (std::size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(read.at("controls").at(i).at("name"), SanitizeUtf8(names[i]));
  }
  EXPECT_EQ(read.at("controls").at(0).at("frame"), SanitizeUtf8(*state.controls[0].frame));
  EXPECT_EQ(read.at("controls").at(1).at("class"), SanitizeUtf8(state.controls[1].className));
  EXPECT_EQ(read.at("controls").at(3).at("name"), "cut\xEF\xBF\xBD\xEF\xBF\xBD");
}

// A stream that lets its text go at once gives the same document, and shows
// each state as soon as it has come.
TEST(PreviewReports, JsonStreamGivesTheSameDocumentStateByState) {
  const StepState first = SampleState();
  StepState second = SampleState();
  second.step = "--client 800x600";
  const std::string whole = StatesToJson({first, second});
  for (const std::size_t hold : {std::size_t{0}, std::size_t{1} << 20}) {
    SCOPED_TRACE(hold);
    std::ostringstream out;
    JsonStatesStream stream(out, hold);
    stream.Add(first);
    // Held back: nothing yet. Streaming: the first state and no closing brackets.
    if (hold == 0) {
      EXPECT_NE(out.str().find("--client 400x300"), std::string::npos);
      EXPECT_EQ(out.str().find("--client 800x600"), std::string::npos);
      EXPECT_EQ(whole.rfind(out.str(), 0), 0u) << "a prefix of the document";
    } else {
      EXPECT_EQ(out.str(), "");
    }
    stream.Add(second);
    stream.Finish();
    EXPECT_EQ(out.str(), whole);
  }
}

TEST(PreviewReports, TableShowsFormScaleAndEveryControl) {
  const std::string table = StateToTable(SampleState());
  EXPECT_NE(table.find("form MainForm after --client 400x300"), std::string::npos) << table;
  EXPECT_NE(table.find("window 100,100 416x339, client 400x300, font 9, normal"), std::string::npos)
      << table;
  EXPECT_NE(table.find("scale x 1.25, y 0.75"), std::string::npos) << table;
  EXPECT_NE(table.find("Frame1.Edit1"), std::string::npos) << table;
  // One header line and one line per control after the three form lines.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3 + 1 + 4);
  StepState none = SampleState();
  none.scale.reset();
  none.controls.clear();
  EXPECT_NE(StateToTable(none).find("(no resize pass)"), std::string::npos);
  EXPECT_NE(StateToTable(none).find("no controls"), std::string::npos);
}

TEST(PreviewReports, SvgIsWellFormedAndDrawsEveryControlWhereItIs) {
  const StepState state = SampleState();
  const std::string svg = StateToSvg(state);
  const testing_xml::Document doc = testing_xml::Parse(svg);
  ASSERT_TRUE(doc.error.empty()) << doc.error << "\n" << svg;
  ASSERT_EQ(doc.root->name, "svg");
  EXPECT_EQ(doc.root->attributes.at("xmlns"), "http://www.w3.org/2000/svg");

  // The escaped caption reads back as it was.
  std::vector<const testing_xml::Element*> texts;
  doc.root->Collect("text", texts);
  bool captionFound = false;
  for (const auto* t : texts) captionFound |= t->text == state.form.caption;
  EXPECT_TRUE(captionFound);

  std::vector<const testing_xml::Element*> groups;
  doc.root->Collect("g", groups);
  std::vector<const testing_xml::Element*> controls;
  for (const auto* g : groups) {
    if (g->Child("title") != nullptr) controls.push_back(g);
  }
  ASSERT_EQ(controls.size(), state.controls.size());
  // The window's corner is drawn at (16, 38): every control keeps its offset
  // from it. A container comes before what it holds, and that before the
  // container's later siblings.
  const std::vector<std::string> order = {"OkButton", "Frame1", "Edit1", "Logo"};
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto* g = controls[i];
    const ControlState* c = nullptr;
    for (const ControlState& candidate : state.controls) {
      if (candidate.name == order[i]) c = &candidate;
    }
    ASSERT_NE(c, nullptr);
    SCOPED_TRACE(c->name);
    EXPECT_EQ(g->attributes.at("class"), std::string("control ") + KindName(c->kind));
    const auto* rect = g->Child("rect");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->attributes.at("x"), std::to_string(c->screen.left - state.form.left + 16));
    EXPECT_EQ(rect->attributes.at("y"), std::to_string(c->screen.top - state.form.top + 38));
    EXPECT_EQ(rect->attributes.at("width"), std::to_string(c->screen.width));
    EXPECT_EQ(rect->attributes.at("height"), std::to_string(c->screen.height));
    const std::string label = g->Child("text")->text;
    EXPECT_EQ(label, c->fontSize ? c->name + " " + std::to_string(*c->fontSize) + "pt" : c->name);
  }
}

TEST(PreviewReports, SvgEscapesAnyTextAndSurvivesDegenerateStates) {
  StepState state = SampleState();
  state.form.minimized = true;
  state.form.width = 0;
  state.form.height = 0;
  state.controls[0].name = "a<b>&\"c\"";
  state.controls[0].frame = "\x01weird'";
  state.controls[1].name = std::string("bad\xFF", 4);
  state.controls[2].screen.width = -5;
  const testing_xml::Document doc = testing_xml::Parse(StateToSvg(state));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  std::vector<const testing_xml::Element*> rects;
  doc.root->Collect("rect", rects);
  for (const auto* r : rects) EXPECT_NE(r->attributes.at("width").front(), '-');
}

TEST(PreviewReports, TheTestXmlReaderRefusesBrokenDocuments) {
  for (const char* broken : {"<a>", "<a></b>", "<a x=1/>", "<a x='1' x='2'/>", "<a>&nope;</a>",
                             "<a>x & y</a>", "<a/><b/>", "text", "<a><b></a></b>", "<a x='<'/>"}) {
    SCOPED_TRACE(broken);
    EXPECT_FALSE(testing_xml::Parse(broken).error.empty());
  }
  EXPECT_TRUE(
      testing_xml::Parse("<?xml version='1.0'?>\n<a x=\"&amp;\"><b/>t&#10;</a>\n").error.empty());
}

}  // namespace
}  // namespace ampliform::preview
