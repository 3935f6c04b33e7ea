// The pictures: every state side by side (--svg-states) and the final state
// as PNG (--png), drawn from the same primitives as the SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if AMPLIFORM_WITH_CAIRO
#include <cairo.h>
#endif

#include <ampliform/ampliform.h>
#include <ampliform/os/sim/sim_desktop.h>
#include "mini_xml.h"
#include "preview_picture.h"
#include "preview_png.h"
#include "preview_report.h"
#include "preview_snapshot.h"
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
    const unsigned char* row =
        cairo_image_surface_get_data(image.get()) +
        static_cast<std::ptrdiff_t>(py) * cairo_image_surface_get_stride(image.get());
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(4) * px, 4);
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

// --- What the user sees: clipping, stacking, text, marks -------------------

using preview::ControlKind;
using preview::ControlState;
using preview::ScreenRect;
using preview::StepState;

// A form at (100, 100), 416 x 339, its client area 400 x 300 at (108, 131).
// The final-state picture draws the window's corner at (16, 38): a screen
// point (x, y) lies at (x - 84, y - 62) in it, the client area at
// (24, 69, 400, 300).
StepState FormOnly() {
  StepState s;
  s.step = "--show";
  s.form.name = "MainForm";
  s.form.left = 100;
  s.form.top = 100;
  s.form.width = 416;
  s.form.height = 339;
  s.form.clientWidth = 400;
  s.form.clientHeight = 300;
  s.form.clientLeft = 108;
  s.form.clientTop = 131;
  s.form.fontSize = 9;
  return s;
}

ControlState Placed(const std::string& name, ControlKind kind, ScreenRect screen,
                    std::optional<std::size_t> parent = std::nullopt, int stackOrder = 0) {
  ControlState c;
  c.name = name;
  c.className = "T" + name;
  c.kind = kind;
  c.width = screen.width;
  c.height = screen.height;
  c.fontSize = 9;
  c.fontHeight = 12;
  c.screen = screen;
  c.client = screen;
  c.parentIndex = parent;
  c.stackOrder = stackOrder;
  return c;
}

// The name a control's group stands for: its tooltip up to the class.
std::string GroupName(const Element& g) {
  const Element* title = g.Child("title");
  return title == nullptr ? std::string() : title->text.substr(0, title->text.find(' '));
}

// The controls' groups (those with a tooltip), in document order.
std::vector<const Element*> ControlGroups(const Element& root) {
  std::vector<const Element*> groups;
  root.Collect("g", groups);
  std::vector<const Element*> controls;
  for (const Element* g : groups) {
    if (g->Child("title") != nullptr && g->attributes.at("class").rfind("control ", 0) == 0)
      controls.push_back(g);
  }
  return controls;
}

std::vector<std::string> ControlOrder(const Element& root) {
  std::vector<std::string> names;
  for (const Element* g : ControlGroups(root)) names.push_back(GroupName(*g));
  return names;
}

const Element* ControlGroup(const Element& root, const std::string& name) {
  for (const Element* g : ControlGroups(root)) {
    if (GroupName(*g) == name) return g;
  }
  return nullptr;
}

using Box = std::array<int, 4>;  // x, y, width, height

// The rectangle of the clip path an element's clip-path attribute names;
// nullopt for an element without one.
std::optional<Box> ClipOf(const Element& root, const Element& e) {
  const auto attr = e.attributes.find("clip-path");
  if (attr == e.attributes.end()) return std::nullopt;
  std::vector<const Element*> paths;
  root.Collect("clipPath", paths);
  for (const Element* path : paths) {
    if ("url(#" + path->attributes.at("id") + ")" != attr->second) continue;
    const Element* r = path->Child("rect");
    if (r == nullptr) break;
    return Box{IntAttribute(*r, "x"), IntAttribute(*r, "y"), IntAttribute(*r, "width"),
               IntAttribute(*r, "height")};
  }
  ADD_FAILURE() << "no clip path " << attr->second;
  return std::nullopt;
}

testing_xml::Document ParsedSvg(const StepState& state) {
  testing_xml::Document doc = testing_xml::Parse(preview::StateToSvg(state));
  EXPECT_TRUE(doc.error.empty()) << doc.error;
  return doc;
}

#if AMPLIFORM_WITH_CAIRO
// The pixels of a PNG picture, read back with cairo's own decoder.
class Pixels {
 public:
  explicit Pixels(std::string png) : bytes_(std::move(png)) {
    image_.reset(cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
          auto& self = *static_cast<Pixels*>(closure);
          if (self.bytes_.size() - self.read_ < length) return CAIRO_STATUS_READ_ERROR;
          std::memcpy(data, self.bytes_.data() + self.read_, length);
          self.read_ += length;
          return CAIRO_STATUS_SUCCESS;
        },
        this));
    EXPECT_EQ(cairo_surface_status(image_.get()), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(image_.get());
  }
  // The colour at (x, y) as 0xRRGGBB.
  [[nodiscard]] std::uint32_t At(int x, int y) const {
    const unsigned char* row =
        cairo_image_surface_get_data(image_.get()) +
        static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(image_.get());
    std::uint32_t argb = 0;
    std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(4) * x, 4);
    return argb & 0xFFFFFFu;
  }

 private:
  std::string bytes_;
  std::size_t read_ = 0;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image_{nullptr,
                                                                            &cairo_surface_destroy};
};
#endif

constexpr std::uint32_t kClientColour = 0xF3F4F6;
constexpr std::uint32_t kButtonFace = 0xE1E1E1;
constexpr std::uint32_t kPanelFill = 0xE6E9ED;
constexpr std::uint32_t kEditFill = 0xFFFFFF;

// Outer, a panel with a two-pixel border, holds Sticking (out past its right
// edge) and Inner (out past its bottom), which holds Deep (out past both).
StepState NestedState() {
  StepState s = FormOnly();
  s.controls.push_back(Placed("Outer", ControlKind::Panel, {120, 140, 200, 100}));
  s.controls.back().client = {122, 142, 196, 96};
  s.controls.push_back(Placed("Sticking", ControlKind::Button, {250, 150, 150, 30}, 0));
  s.controls.push_back(Placed("Inner", ControlKind::Panel, {200, 200, 150, 80}, 0));
  s.controls.push_back(Placed("Deep", ControlKind::Edit, {300, 210, 100, 20}, 2));
  s.controls.push_back(Placed("OnForm", ControlKind::Button, {120, 300, 75, 25}));
  // A parent that is not in the list, the control itself, and a circle:
  // each drawn as if on the form.
  s.controls.push_back(Placed("Stray", ControlKind::Button, {120, 340, 75, 25}, 99));
  s.controls.push_back(Placed("Itself", ControlKind::Button, {200, 340, 75, 25}, 6));
  s.controls.push_back(Placed("LoopA", ControlKind::Panel, {300, 300, 100, 60}, 8));
  s.controls.push_back(Placed("LoopB", ControlKind::Button, {310, 310, 40, 20}, 7));
  return s;
}

TEST(PreviewPictureDrawing, AControlIsCutAtItsParentsClientAreaAndItsAncestors) {
  const StepState state = NestedState();
  const testing_xml::Document doc = ParsedSvg(state);
  ASSERT_TRUE(doc.root);
  const struct {
    std::string name;
    std::optional<Box> clip;  // nullopt: only the form's client area cuts it
  } cases[] = {
      {"Outer", std::nullopt},
      {"Sticking", Box{38, 80, 196, 96}},  // Outer's client area
      {"Inner", Box{38, 80, 196, 96}},
      {"Deep", Box{116, 138, 118, 38}},  // Inner's client area within Outer's
      {"OnForm", std::nullopt},
      {"Stray", std::nullopt},
      {"Itself", std::nullopt},
      {"LoopA", std::nullopt},
      {"LoopB", Box{216, 238, 100, 60}},  // LoopA's, the circle broken there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Element* g = ControlGroup(*doc.root, c.name);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(ClipOf(*doc.root, *g), c.clip);
  }
  // Every control once, each after its parent.
  EXPECT_EQ(ControlOrder(*doc.root),
            (std::vector<std::string>{"Outer", "Sticking", "Inner", "Deep", "OnForm", "Stray",
                                      "Itself", "LoopA", "LoopB"}));
  // The controls as a whole are cut at the form's client area.
  const std::vector<const Element*> all = GroupsOfClass(*doc.root, "controls");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(ClipOf(*doc.root, *all[0]), (Box{24, 69, 400, 300}));

#if AMPLIFORM_WITH_CAIRO
  // What shows: Sticking's face inside Outer, the client area past it; Deep
  // past Inner's right edge is cut by Outer, past Outer's by the form.
  const Pixels png(preview::StateToPng(state));
  EXPECT_EQ(png.At(170, 91), kButtonFace);     // Sticking, inside Outer
  EXPECT_EQ(png.At(250, 91), kClientColour);   // Sticking, past Outer's client area
  EXPECT_EQ(png.At(230, 150), kEditFill);      // Deep, inside both
  EXPECT_EQ(png.At(240, 150), kClientColour);  // Deep, past Outer
  EXPECT_EQ(png.At(120, 190), kClientColour);  // Inner, below Outer
#endif
}

TEST(PreviewPictureDrawing, SiblingsAreDrawnFromTheBottomOfTheirStackingOrderUp) {
  StepState state = FormOnly();
  // Listed out of their stacking order: Panel is in the middle.
  state.controls.push_back(
      Placed("Over", ControlKind::Button, {280, 150, 80, 30}, std::nullopt, 2));
  state.controls.push_back(
      Placed("Panel", ControlKind::Panel, {120, 140, 200, 100}, std::nullopt, 1));
  state.controls.push_back(
      Placed("Under", ControlKind::Button, {110, 135, 80, 30}, std::nullopt, 0));
  state.controls.push_back(Placed("Top", ControlKind::Edit, {130, 200, 60, 20}, 1, 1));
  state.controls.push_back(Placed("Bottom", ControlKind::Edit, {140, 205, 60, 20}, 1, 0));
  const testing_xml::Document doc = ParsedSvg(state);
  ASSERT_TRUE(doc.root);
  EXPECT_EQ(ControlOrder(*doc.root),
            (std::vector<std::string>{"Under", "Panel", "Bottom", "Top", "Over"}));
#if AMPLIFORM_WITH_CAIRO
  const Pixels png(preview::StateToPng(state));
  EXPECT_EQ(png.At(111 - 84 + 3, 137 - 62), kButtonFace);  // Under, where Panel is not
  EXPECT_EQ(png.At(125 - 84, 145 - 62), kPanelFill);       // Under, below Panel
  EXPECT_EQ(png.At(300 - 84, 152 - 62), kButtonFace);      // Over, on Panel
#endif
}

// A control added at run time joins the bottom of its siblings' stacking
// order, as a new child window does: one added on the form where the panel
// lies is behind the panel; one added on the panel is over it.
TEST_F(PreviewPictures, AControlAddedAtRunTimeBesideAPanelLiesBehindIt) {
  const std::string svg = dir_.File("added.svg");
  const std::string png = dir_.File("added.png");
  std::vector<std::string> args = {Example("data_entry.dfm"),
                                   "--show",
                                   "--add-control",
                                   "DataEntryForm:TButton:Behind:8,150,100,30",
                                   "--add-control",
                                   "AddressPanel:TButton:OnPanel:300,100,80,25",
                                   "--svg",
                                   svg};
  if (preview::PngSupported()) args.insert(args.end(), {"--png", png});
  ASSERT_EQ(RunTool(args).status, preview::kExitOk);
  const testing_xml::Document doc = testing_xml::Parse(ReadText(svg));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  const std::vector<std::string> order = ControlOrder(*doc.root);
  const auto at = [&](const std::string& name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  ASSERT_LT(at("OnPanel"), static_cast<std::ptrdiff_t>(order.size()));
  EXPECT_LT(at("Behind"), at("AddressPanel"));
  EXPECT_LT(at("AddressPanel"), at("OnPanel"));
  // Drawn on the panel, OnPanel is cut at the panel's client area.
  const Element* panel = ControlGroup(*doc.root, "AddressPanel");
  const Element* onPanel = ControlGroup(*doc.root, "OnPanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(onPanel, nullptr);
  const Element* panelRect = panel->Child("rect");
  EXPECT_EQ(ClipOf(*doc.root, *onPanel),
            (Box{IntAttribute(*panelRect, "x"), IntAttribute(*panelRect, "y"),
                 IntAttribute(*panelRect, "width"), IntAttribute(*panelRect, "height")}));
#if AMPLIFORM_WITH_CAIRO
  // Where Behind and the panel overlap, the panel shows.
  const Element* behind = ControlGroup(*doc.root, "Behind")->Child("rect");
  const Pixels pixels(ReadText(png));
  const int x = IntAttribute(*behind, "x");
  const int y = IntAttribute(*behind, "y");
  EXPECT_EQ(pixels.At(x + 14, y + 12), kPanelFill);
  EXPECT_EQ(pixels.At(x + 3, y + 3), kButtonFace);  // left of and above the panel
#endif
}

// The snapshot records each control's parent, client area and place in the
// stacking order, as the windows are: a window made later lies below, one
// raised lies on top; a control without a window lies under every window.
TEST(PreviewSnapshot, RecordsParentsClientAreasAndTheStackingOrder) {
  os::sim::Desktop desktop;
  const os::ScopedBackend scope(desktop);
  vcl::TForm form(nullptr);
  form.SetName("StackForm");
  form.SetClientWidth(400);
  form.SetClientHeight(300);
  auto& panel = PlaceControl<vcl::TPanel>(form, "Panel", 10, 10, 200, 150);
  PlaceControl<vcl::TShape>(form, "Shape", 5, 5, 40, 40);
  auto& later = PlaceControl<vcl::TButton>(form, "Later", 20, 20, 75, 25);
  PlaceControl<vcl::TButton>(panel, "Held", 150, 100, 75, 25);
  form.Show();

  const auto stacking = [&form] {
    std::map<std::string, int> order;
    for (const ControlState& c : preview::TakeSnapshot(form, "s", {}).controls)
      order[c.name] = c.stackOrder;
    return order;
  };
  using Order = std::map<std::string, int>;
  EXPECT_EQ(stacking(), (Order{{"Shape", 0}, {"Later", 1}, {"Panel", 2}, {"Held", 0}}));
  constexpr UINT kOnlyOrder = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  const HWND kToTop = nullptr;  // HWND_TOP
  os::SetWindowPos(later.Handle(), kToTop, 0, 0, 0, 0, kOnlyOrder);
  EXPECT_EQ(stacking(), (Order{{"Shape", 0}, {"Panel", 1}, {"Later", 2}, {"Held", 0}}));

  const StepState state = preview::TakeSnapshot(form, "s", {});
  ASSERT_EQ(state.controls.size(), 4u);
  const ControlState& p = state.controls[0];
  const ControlState& held = state.controls[3];
  ASSERT_EQ(p.name, "Panel");
  ASSERT_EQ(held.name, "Held");
  EXPECT_EQ(held.parentIndex, std::optional<std::size_t>(0));
  EXPECT_EQ(state.controls[1].parentIndex, std::nullopt);
  // A panel's client area is its window; Held sticks out of it.
  EXPECT_EQ(p.client, p.screen);
  EXPECT_EQ(p.client.left, state.form.clientLeft + 10);
  EXPECT_GT(held.screen.left + held.screen.width, p.client.left + p.client.width);
  // Whether text fits is not measured here.
  for (const ControlState& c : state.controls) EXPECT_EQ(c.fits, std::nullopt) << c.name;
}

// Text shows only inside its control's box, on screen as in the picture.
TEST(PreviewPictureDrawing, TextIsCutAtItsControlsBox) {
  StepState state = FormOnly();
  state.controls.push_back(Placed("Narrow", ControlKind::Button, {200, 150, 60, 30}));
  state.controls.back().text = std::string(40, 'W');
  state.controls.back().fontHeight = 20;
  state.controls.push_back(Placed("Short", ControlKind::Label, {120, 250, 30, 15}));
  state.controls.back().text = "A label far longer than its box";
  state.controls.push_back(Placed("Empty", ControlKind::Edit, {120, 300, 20, 23}));
  const testing_xml::Document doc = ParsedSvg(state);
  ASSERT_TRUE(doc.root);
  const struct {
    std::string name;
    std::string textClass;  // the text inside the box
    Box box;
  } cases[] = {
      {"Narrow", "caption", {116, 88, 60, 30}},
      {"Short", "caption", {36, 188, 30, 15}},
      {"Empty", "tag", {36, 238, 20, 23}},  // an empty edit's placeholder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Element* g = ControlGroup(*doc.root, c.name);
    ASSERT_NE(g, nullptr);
    const Element* text = nullptr;
    for (const auto& child : g->children) {
      if (child->name == "text" && child->attributes.at("class") == c.textClass) text = child.get();
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ClipOf(*doc.root, *text), c.box);
  }
  // The small note of the name above a captioned control is not cut at it.
  const Element* narrow = ControlGroup(*doc.root, "Narrow");
  ASSERT_NE(narrow->Child("text"), nullptr);
  EXPECT_EQ(narrow->Child("text")->attributes.count("clip-path"), 0u);
#if AMPLIFORM_WITH_CAIRO
  // Forty capitals at 20 pixels would run far past the button on both sides:
  // beside it nothing but the client area shows.
  const Pixels png(preview::StateToPng(state));
  for (int y = 88; y < 118; ++y) {
    for (int x = 60; x < 112; ++x) ASSERT_EQ(png.At(x, y), kClientColour) << x << "," << y;
    for (int x = 180; x < 230; ++x) ASSERT_EQ(png.At(x, y), kClientColour) << x << "," << y;
  }
#endif
}

// A control whose text does not fit gets a red outline, and the legend a
// sample of it; nothing for a control that fits or is not known to.
TEST(PreviewPictureDrawing, OnlyTextThatDoesNotFitIsMarked) {
  const struct {
    std::vector<std::optional<bool>> fits;
    std::size_t marked;
  } cases[] = {
      {{std::nullopt, std::nullopt}, 0},
      {{true, std::nullopt}, 0},
      {{false, true}, 1},
      {{false, false}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.fits));
    StepState state = FormOnly();
    for (std::size_t i = 0; i < c.fits.size(); ++i) {
      state.controls.push_back(Placed("Button" + std::to_string(i), ControlKind::Button,
                                      {120 + 100 * static_cast<int>(i), 150, 80, 30}));
      state.controls.back().text = "Caption";
      state.controls.back().fits = c.fits[i];
    }
    const testing_xml::Document doc = ParsedSvg(state);
    ASSERT_TRUE(doc.root);
    const std::vector<const Element*> marks = GroupsOfClass(*doc.root, "does-not-fit");
    ASSERT_EQ(marks.size(), c.marked);
    EXPECT_EQ(GroupsOfClass(*doc.root, "legend does-not-fit").size(), c.marked > 0 ? 1u : 0u);
    for (std::size_t i = 0; i < c.fits.size(); ++i) {
      const Element* g = ControlGroup(*doc.root, "Button" + std::to_string(i));
      ASSERT_NE(g, nullptr);
      const bool marked = !GroupsOfClass(*g, "does-not-fit").empty();
      EXPECT_EQ(marked, c.fits[i] == false) << i;
      if (!marked) continue;
      // The outline lies on the control's bounds, in red, over its face.
      const Element* outline = GroupsOfClass(*g, "does-not-fit").front()->Child("rect");
      EXPECT_EQ(outline->attributes.at("x"), g->Child("rect")->attributes.at("x"));
      EXPECT_EQ(outline->attributes.at("width"), g->Child("rect")->attributes.at("width"));
      EXPECT_EQ(outline->attributes.at("stroke"), "#dc2626");
      EXPECT_EQ(outline->attributes.at("fill"), "none");
    }
    // The states picture shows the sample once when any state has a mark.
    const testing_xml::Document states =
        testing_xml::Parse(preview::StatesToSvg({FormOnly(), state}));
    ASSERT_TRUE(states.error.empty()) << states.error;
    EXPECT_EQ(GroupsOfClass(*states.root, "legend does-not-fit").size(), c.marked > 0 ? 1u : 0u);
#if AMPLIFORM_WITH_CAIRO
    const Pixels png(preview::StateToPng(state));
    const std::uint32_t red = 0xDC2626;
    EXPECT_EQ(png.At(120 - 84, 150 - 62 + 10) == red, c.fits[0] == false);
    EXPECT_EQ(png.At(120 - 84 + 1, 150 - 62 + 10) == red, c.fits[0] == false);
#endif
  }
}

// A picture whose legend carries the mark is wide enough for it.
TEST(PreviewPictureDrawing, TheLegendOfAMarkFitsTheNarrowestPicture) {
  StepState state = FormOnly();
  state.form.width = 100;
  state.form.clientWidth = 84;
  state.controls.push_back(Placed("Small", ControlKind::Button, {110, 140, 40, 20}));
  state.controls.back().fits = false;
  const preview::Picture picture = preview::StatePicture(state);
  EXPECT_GE(picture.width, preview::KindLegendWidth(true) + 32);
  EXPECT_GT(preview::KindLegendWidth(true), preview::KindLegendWidth(false));
}

// A dialog's group box shows its outline and caption only: the check boxes
// inside it, below it in the stacking order, show through.
TEST_F(PreviewPictures, AGroupBoxShowsWhatLiesInsideIt) {
  const std::string svg = dir_.File("dialog.svg");
  ASSERT_EQ(RunTool({Example("dialog_demo/dialog_demo.rc"), "--dialog", "IDD_CUSTOMER", "--show",
                     "--svg", svg})
                .status,
            preview::kExitOk);
  const testing_xml::Document doc = testing_xml::Parse(ReadText(svg));
  ASSERT_TRUE(doc.error.empty()) << doc.error;
  const std::vector<const Element*> boxes = GroupsOfClass(*doc.root, "control groupbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->Child("rect")->attributes.at("fill"), "none");
  EXPECT_EQ(TextOfClass(*boxes[0], "caption"), "Contact by");
  // Made first of them, it lies above the check boxes and is drawn after them.
  const std::vector<std::string> order = ControlOrder(*doc.root);
  const auto at = [&](const std::string& name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  EXPECT_LT(at("IDC_BY_EMAIL"), at("Button#1"));
  EXPECT_LT(at("IDC_BY_LETTER"), at("Button#1"));
}

// The picture of every state made as the states come: each state's panel
// reaches the file when the state is added, and the start, made last, and
// the end around them give the same document as the picture made at once.
TEST(PreviewPictureDrawing, TheStatesPictureMadeStateByStateIsTheSameDocument) {
  StepState marked = NestedState();
  marked.step = "--client 300x200";
  for (auto& c : marked.controls) c.fits = false;
  StepState unnamed = FormOnly();
  unnamed.form.name.clear();
  const std::vector<std::vector<StepState>> cases = {
      {},
      {FormOnly()},
      {unnamed},
      {FormOnly(), NestedState(), marked, FormOnly()},
  };
  for (const auto& states : cases) {
    SCOPED_TRACE(states.size());
    std::string body;
    std::vector<std::size_t> bodyAfterEach;
    preview::StatesSvgStream stream([&](std::string_view text) { body += text; });
    for (const StepState& state : states) {
      stream.Add(state);
      bodyAfterEach.push_back(body.size());
    }
    for (std::size_t i = 0; i < bodyAfterEach.size(); ++i) {
      EXPECT_GT(bodyAfterEach[i], i == 0 ? 0 : bodyAfterEach[i - 1]) << "state " << i;
    }
    const std::string head = stream.Head();
    const std::string whole = head + body + stream.Tail();
    EXPECT_EQ(whole, preview::StatesToSvg(states));
    const testing_xml::Document doc = testing_xml::Parse(whole);
    EXPECT_TRUE(doc.error.empty()) << doc.error;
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
