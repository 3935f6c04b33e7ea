// The pictures: every state side by side (--svg-states) and the final state
// as PNG (--png), drawn from the same primitives as the SVG.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#if AMPLIFORM_WITH_CAIRO
#include <cairo.h>
#endif

#include "mini_xml.h"
#include "preview_png.h"
#include "scratch_dir.h"
#include "tool_runner.h"

namespace ampliform::testing_support {
namespace {

using nlohmann::json;
using testing_xml::Element;

// Groups with that class attribute, in document order.
std::vector<const Element*> GroupsOfClass(const Element& root, const std::string& cssClass) {
  std::vector<const Element*> groups;
  root.Collect("g", groups);
  std::vector<const Element*> matching;
  for (const Element* g : groups) {
    const auto it = g->attributes.find("class");
    if (it != g->attributes.end() && it->second == cssClass) matching.push_back(g);
  }
  return matching;
}

// The text of the first text element with that class directly in the group.
std::string TextOfClass(const Element& group, const std::string& cssClass) {
  for (const auto& child : group.children) {
    const auto it = child->attributes.find("class");
    if (child->name == "text" && it != child->attributes.end() && it->second == cssClass)
      return child->text;
  }
  return "(none)";
}

// The groups of controls (those with a tooltip) inside an element.
std::size_t ControlCount(const Element& within) {
  std::vector<const Element*> groups;
  within.Collect("g", groups);
  std::size_t count = 0;
  for (const Element* g : groups) count += g->Child("title") != nullptr && g != &within ? 1 : 0;
  return count;
}

int IntAttribute(const Element& e, const std::string& name) {
  return std::stoi(e.attributes.at(name));
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

class PreviewPictures : public ::testing::Test {
 protected:
  ScratchDir dir_;
};

TEST_F(PreviewPictures, StatesPictureHasOnePanelPerStateSideBySide) {
  // The code form was designed at 640 x 480. The added button makes the
  // states differ in their number of controls, so that a panel drawing
  // another state's controls shows.
  const std::string path = dir_.File("states.svg");
  const ToolRun run = RunTool({Example("code_form/code_form.dfm"), "--show", "--client", "800x450",
                               "--add-control", "CodeForm:TButton:HelpButton:8,8,75,25", "--set",
                               "NoResizeCtl=<a&\"b'>", "--svg-states", path, "--json"});
  const json states = States(run);
  ASSERT_EQ(states.size(), 5u);
  const testing_xml::Document doc = testing_xml::Parse(ReadText(path));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  ASSERT_EQ(doc.root->name, "svg");

  const std::vector<const Element*> panels = GroupsOfClass(*doc.root, "state");
  ASSERT_EQ(panels.size(), states.size());
  const struct {
    std::string step;
    std::string summary;
  } expected[] = {
      {"load", "client 640x480, no resize pass, 96 dpi"},
      {"--show", "client 640x480, scale X 1, Y 1, 96 dpi"},
      {"--client 800x450", "client 800x450, scale X 1.25, Y 0.9375, 96 dpi"},
      {"--add-control CodeForm:TButton:HelpButton:8,8,75,25",
       "client 800x450, no resize pass, 96 dpi"},
      {"--set NoResizeCtl=<a&\"b'>",
       "client 800x450, no resize pass, 96 dpi"},  // read back unescaped
  };
  int previousRight = 0;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(expected[i].step);
    EXPECT_EQ(states[i].at("step"), expected[i].step);
    EXPECT_EQ(TextOfClass(*panels[i], "step"), expected[i].step);
    EXPECT_EQ(TextOfClass(*panels[i], "summary"), expected[i].summary);
    EXPECT_EQ(ControlCount(*panels[i]), states[i].at("controls").size());
    // Each panel's outline lies right of the one before, inside the picture.
    const Element* outline = panels[i]->Child("rect");
    ASSERT_NE(outline, nullptr);
    EXPECT_GT(IntAttribute(*outline, "x"), previousRight);
    previousRight = IntAttribute(*outline, "x") + IntAttribute(*outline, "width");
  }
  EXPECT_LE(previousRight, IntAttribute(*doc.root, "width"));
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"states.svg"});
}

// Off the primary monitor a panel names the monitor, beside its resolution.
TEST_F(PreviewPictures, StatesPictureNamesTheMonitorOffThePrimary) {
  const std::string path = dir_.File("monitors.svg");
  ASSERT_EQ(RunTool({Example("data_entry.dfm"), "--monitor", "0,0,1920,1080", "--monitor",
                     "1920,0,1600,900:144", "--move", "2000,100", "--svg-states", path})
                .status,
            preview::kExitOk);
  const testing_xml::Document doc = testing_xml::Parse(ReadText(path));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  const std::vector<const Element*> panels = GroupsOfClass(*doc.root, "state");
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(TextOfClass(*panels[0], "summary"), "client 624x441, no resize pass, 96 dpi");
  EXPECT_NE(TextOfClass(*panels[1], "summary").find(", 144 dpi, monitor 1"), std::string::npos)
      << TextOfClass(*panels[1], "summary");
}

TEST_F(PreviewPictures, StatesPictureOfALoadOnlyRunHasOnePanel) {
  const std::string path = dir_.File("states.svg");
  ASSERT_EQ(RunTool({Example("fixed_dialog.dfm"), "--svg-states", path}).status, preview::kExitOk);
  const testing_xml::Document doc = testing_xml::Parse(ReadText(path));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  const std::vector<const Element*> panels = GroupsOfClass(*doc.root, "state");
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(TextOfClass(*panels[0], "step"), "load");
}

TEST_F(PreviewPictures, ControlsAreDrawnByKindWithTheirTextAtTheirFontSize) {
  // At 1248 x 882 the data-entry form (624 x 441, 9 pt) doubles: 18 pt, 24 px.
  const std::string path = dir_.File("final.svg");
  ASSERT_EQ(
      RunTool({Example("data_entry.dfm"), "--show", "--client", "1248x882", "--svg", path}).status,
      preview::kExitOk);
  const testing_xml::Document doc = testing_xml::Parse(ReadText(path));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  const struct {
    std::string cssClass;
    std::string tag;       // the name and font size, the group's first text
    std::string caption;   // the text inside, or "(none)" when the tag stands in for it
    std::string fontSize;  // of the text drawn inside
    std::string anchor;    // text-anchor of that text, "" for the start
  } cases[] = {
      {"control button", "OkButton 18pt", "OK", "24", "middle"},
      {"control edit", "NameEdit 18pt", "(none)", "24", ""},  // an empty edit shows its name
      {"control label", "TitleLabel 24pt", "Customer record", "32", ""},
      {"control panel", "AddressPanel 18pt", "(none)", "24", "end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    const Element* group = nullptr;
    for (const Element* g : GroupsOfClass(*doc.root, c.cssClass)) {
      if (g->Child("text") != nullptr && g->Child("text")->text == c.tag) group = g;
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(TextOfClass(*group, "caption"), c.caption);
    const Element* inside = c.caption == "(none)" ? group->Child("text") : nullptr;
    for (const auto& child : group->children) {
      if (child->name == "text" && child->text == c.caption) inside = child.get();
    }
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->attributes.at("font-size"), c.fontSize);
    const auto anchor = inside->attributes.find("text-anchor");
    EXPECT_EQ(anchor == inside->attributes.end() ? "" : anchor->second, c.anchor);
  }
  // Buttons are rounded, frames dashed; labels have no box.
  const Element* button = GroupsOfClass(*doc.root, "control button").front()->Child("rect");
  EXPECT_NE(button->attributes.count("rx"), 0u);
  const Element* label = GroupsOfClass(*doc.root, "control label").front()->Child("rect");
  EXPECT_EQ(label->attributes.at("fill"), "none");
  EXPECT_EQ(label->attributes.at("stroke"), "none");
}

// Text is drawn at the pixel height of the window's font, which at 144 dpi
// is not the 96-dpi height of its size: 14 points bound at 96 are 19 px.
TEST_F(PreviewPictures, TextIsDrawnAtThePixelHeightTheUserSees) {
  const std::string path = dir_.File("at144.svg");
  ASSERT_EQ(RunTool({Example("data_entry.dfm"), "--dpi", "144", "--show", "--svg", path}).status,
            preview::kExitOk);
  const testing_xml::Document doc = testing_xml::Parse(ReadText(path));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  const Element* ok = nullptr;
  for (const Element* g : GroupsOfClass(*doc.root, "control button")) {
    for (const auto& child : g->children) {
      if (child->name == "text" && child->text == "OK") ok = child.get();
    }
  }
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->attributes.at("font-size"), "19");
}

TEST_F(PreviewPictures, PngIsTheSvgPictureOrAClearErrorWithoutCairo) {
  EXPECT_EQ(preview::PngSupported(), AMPLIFORM_WITH_CAIRO != 0);
  const std::string png = dir_.File("final.png");
  const std::string svg = dir_.File("final.svg");
  const ToolRun run = RunTool({Example("data_entry.dfm"), "--show", "--client", "800x450", "--png",
                               png, "--svg", svg, "--json"});
  if (!preview::PngSupported()) {
    EXPECT_EQ(run.status, preview::kExitError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "ampliform-preview: --png: this build has no PNG support (it was built without "
              "cairo); use --svg\n");
    EXPECT_TRUE(dir_.Entries().empty());
    return;
  }
  const json states = States(run);
  ASSERT_EQ(states.size(), 3u);
  const std::string bytes = ReadText(png);
  ASSERT_GE(bytes.size(), 33u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  // As large as the SVG of the same state: the window plus margins, headline
  // and legend.
  const json& form = states[2].at("form");
  EXPECT_EQ(BigEndian32(bytes, 16), static_cast<std::uint32_t>(form.at("width").get<int>() + 32));
  EXPECT_EQ(BigEndian32(bytes, 20), static_cast<std::uint32_t>(form.at("height").get<int>() + 80));
  const testing_xml::Document doc = testing_xml::Parse(ReadText(svg));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  EXPECT_EQ(BigEndian32(bytes, 16), static_cast<std::uint32_t>(IntAttribute(*doc.root, "width")));
  EXPECT_EQ(BigEndian32(bytes, 20), static_cast<std::uint32_t>(IntAttribute(*doc.root, "height")));
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"final.png", "final.svg"}));

#if AMPLIFORM_WITH_CAIRO
  // The pixels show the SVG's geometry: inside the OK button, away from its
  // caption, lies the button's face; just left of it the client area.
  const std::string okTag =
      "OkButton " + std::to_string(ControlNamed(states[2], "OkButton").at("fontSize").get<int>()) +
      "pt";
  const Element* okButton = nullptr;
  for (const Element* g : GroupsOfClass(*doc.root, "control button")) {
    if (g->Child("text")->text == okTag) okButton = g;
  }
  ASSERT_NE(okButton, nullptr);
  const Element* rect = okButton->Child("rect");
  const int x = IntAttribute(*rect, "x");
  const int y = IntAttribute(*rect, "y") + IntAttribute(*rect, "height") / 2;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
      cairo_image_surface_create_from_png(png.c_str()), &cairo_surface_destroy);
  ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
  cairo_surface_flush(image.get());
  const auto pixel = [&](int px, int py) {
    const unsigned char* row = cairo_image_surface_get_data(image.get()) +
                               py * cairo_image_surface_get_stride(image.get());
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + 4 * px, 4);
    return argb & 0xFFFFFFu;  // native-endian ARGB32: the colour without alpha
  };
  EXPECT_EQ(pixel(x + 4, y), 0xE1E1E1u);  // button face
  EXPECT_EQ(pixel(x - 2, y), 0xF3F4F6u);  // client area
  EXPECT_EQ(pixel(0, 0), 0xFFFFFFu);      // background
#endif
}

TEST_F(PreviewPictures, NothingIsWrittenWhenARunFails) {
  // A step that fails, and a picture too large for an image surface (cairo
  // refuses widths above 32767): no file at all, not even those that could
  // have been made.
  const struct {
    std::vector<std::string> args;
    std::string errorStart;
    bool needsCairo;
  } cases[] = {
      {{"--show", "--delete-control", "NoSuchControl"}, "", false},
      {{"--screen", "50000x2000", "--show", "--client", "40000x300"},
       "ampliform-preview: --png: cannot make a ",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    if (c.needsCairo && !preview::PngSupported()) continue;
    std::vector<std::string> args = {Example("code_form/code_form.dfm")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(),
                {"--save", dir_.File("saved.dfm"), "--svg", dir_.File("final.svg"), "--svg-states",
                 dir_.File("states.svg"), "--png", dir_.File("final.png")});
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, preview::kExitError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(c.errorStart, 0), 0u) << run.err;
    EXPECT_TRUE(dir_.Entries().empty());
  }
}

TEST(PreviewPictureOptions, PictureOptionsNeedAFile) {
  for (const char* option : {"--svg-states", "--png"}) {
    SCOPED_TRACE(option);
    const ToolRun missing = RunTool({Example("data_entry.dfm"), option});
    EXPECT_EQ(missing.status, preview::kExitError);
    EXPECT_EQ(missing.err,
              std::string("ampliform-preview: ") + option + ": expected FILE after it\n");
    const ToolRun empty = RunTool({Example("data_entry.dfm"), std::string(option) + "="});
    EXPECT_EQ(empty.status, preview::kExitError);
    EXPECT_EQ(empty.err, std::string("ampliform-preview: ") + option + ": expected FILE, got ''\n");
  }
}

}  // namespace
}  // namespace ampliform::testing_support
