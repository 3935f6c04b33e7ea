// The preview tool's command line: desktop options, steps in order, output
// options, and what a malformed command line says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ampliform/version.h"
#include "preview_options.h"
#include "preview_run.h"

namespace ampliform::preview {
namespace {

// Runs ParseOptions on command lines written as single strings: Words splits a line at white
// space, Parse hands over the pieces, and the tests compare the returned Options or the text of
// the UsageError thrown. No argument built this way can be empty or hold a space, and an empty
// line gives no arguments at all. HelpOf cuts one option's entry out of UsageText, so that the
// help can be held against what the parser does. The tests share no state and need no particular
// order.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The words hold no program name, so the first one already counts as an argument. A UsageError is
// not caught here: the tests of refusals rely on it reaching them.
Options Parse(const std::string& line) {
  return ParseOptions(Words(line));
}

// With nothing but the form on the line, these are the values the parser starts from.
// HelpShowsTheDefaultsInForce holds the help to most of the same values, so a changed default has
// to be changed in the parser, in the help and in both tests.
TEST(PreviewOptions, DefaultsDescribeTheStandardDesktop) {
  const Options o = Parse("form.dfm");
  EXPECT_EQ(o.formPath, "form.dfm");
  EXPECT_EQ(o.desktop.screen, (Size{1920, 1080}));
  EXPECT_EQ(o.desktop.dpiX, 96);
  EXPECT_EQ(o.desktop.dpiY, 96);
  EXPECT_EQ(o.desktop.taskbar, (TaskbarOption{TaskbarEdge::Bottom, 40, false}));
  EXPECT_FALSE(o.desktop.composition.has_value());
  EXPECT_EQ(o.desktop.locale, "ENU");
  EXPECT_EQ(o.desktop.backend, BackendChoice::Sim);
  EXPECT_TRUE(o.steps.empty());
  EXPECT_FALSE(o.output.json);
  EXPECT_FALSE(o.output.svgPath.has_value());
  EXPECT_FALSE(o.output.savePath.has_value());
}

// The form stands between two options here, so its place on the line is free: it is the word that
// is neither an option nor the value of one.
TEST(PreviewOptions, DesktopOptionsTakeTheirValues) {
  const Options o = Parse(
      "--screen 1366x768 f.dfm --dpi 144x120 --taskbar left:60:autohide --composition 7,0,14,7 "
      "--locale JPN");
  EXPECT_EQ(o.formPath, "f.dfm");
  EXPECT_EQ(o.desktop.screen, (Size{1366, 768}));
  EXPECT_EQ(o.desktop.dpiX, 144);
  EXPECT_EQ(o.desktop.dpiY, 120);
  EXPECT_EQ(o.desktop.taskbar, (TaskbarOption{TaskbarEdge::Left, 60, true}));
  ASSERT_TRUE(o.desktop.composition.has_value());
  EXPECT_EQ(*o.desktop.composition, (CompositionOption{7, 0, 14, 7}));
  // The option gives left, top and the two totals, and the far sides are what remains: 14 - 7 = 7
  // on the right and 7 - 0 = 7 at the bottom. This is why a left side larger than its total, as in
  // 8,0,7,0, is refused further down.
  EXPECT_EQ(o.desktop.composition->Right(), 7);
  EXPECT_EQ(o.desktop.composition->Bottom(), 7);
  EXPECT_EQ(o.desktop.locale, "JPN");
}

// The two spellings, with a space and with an equals sign, count as the same option, so the second
// --screen replaces the first. Replacing is not the rule for all options: --save and --svg given
// twice are errors, and --include-dir collects its values.
TEST(PreviewOptions, OneDpiServesBothAxesAndALaterOptionWins) {
  const Options o = Parse("f.dfm --dpi 120 --screen 800x600 --screen=1024x768");
  EXPECT_EQ(o.desktop.dpiX, 120);
  EXPECT_EQ(o.desktop.dpiY, 120);
  EXPECT_EQ(o.desktop.screen, (Size{1024, 768}));
}

// The thickness and "autohide" can each be left out, and a missing thickness becomes 40, as in
// "right:autohide". An explicit 0 is kept together with its edge, so "left:0" differs from "none",
// which has the edge None and takes no thickness.
TEST(PreviewOptions, TaskbarForms) {
  const struct {
    const char* value;
    TaskbarOption expected;
  } cases[] = {
      {"bottom", {TaskbarEdge::Bottom, 40, false}},
      {"top:30", {TaskbarEdge::Top, 30, false}},
      {"right:autohide", {TaskbarEdge::Right, 40, true}},
      {"left:0", {TaskbarEdge::Left, 0, false}},
      {"none", {TaskbarEdge::None, 0, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Parse(std::string("f.dfm --taskbar ") + c.value).desktop.taskbar, c.expected);
  }
}

TEST(PreviewOptions, StepsKeepTheirOrderAndTheTextAsGiven) {
  const Options o = Parse(
      "f.dfm --show --client 800x600 --json --outer=1000x700 --drag 640x480 --maximize --minimize "
      "--restore --set FormPos=rpTopLeft --add-control Form1:TButton::8,-4,75,25 "
      "--delete-control Frame1.Edit1 --svg out.svg --dpi-change 144x120 --move 5,6");
  // One text for each step, spelled as on the command line: "--outer=1000x700" keeps its equals
  // sign, while a value given as a separate word is joined with one space. The line has 14 options
  // after the form, but --json and --svg are output options and leave no gap, so 12 steps remain
  // and --outer has index 2.
  const std::vector<std::string> texts = {"--show",
                                          "--client 800x600",
                                          "--outer=1000x700",
                                          "--drag 640x480",
                                          "--maximize",
                                          "--minimize",
                                          "--restore",
                                          "--set FormPos=rpTopLeft",
                                          "--add-control Form1:TButton::8,-4,75,25",
                                          "--delete-control Frame1.Edit1",
                                          "--dpi-change 144x120",
                                          "--move 5,6"};
  // Fatal on purpose: the loop and the checks below index the steps, which must not happen when
  // there are fewer of them than expected.
  ASSERT_EQ(o.steps.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(o.steps[i].text, texts[i]);

  EXPECT_TRUE(std::holds_alternative<ShowStep>(o.steps[0].action));
  // std::get throws when the step holds another type, so a step parsed into the wrong kind fails
  // the test here instead of being read as something else.
  EXPECT_EQ(std::get<ClientStep>(o.steps[1].action).size, (Size{800, 600}));
  EXPECT_EQ(std::get<OuterStep>(o.steps[2].action).size, (Size{1000, 700}));
  EXPECT_EQ(std::get<DragStep>(o.steps[3].action).size, (Size{640, 480}));
  EXPECT_EQ(std::get<WindowCommandStep>(o.steps[4].action).command, WindowCommand::Maximize);
  EXPECT_EQ(std::get<WindowCommandStep>(o.steps[5].action).command, WindowCommand::Minimize);
  EXPECT_EQ(std::get<WindowCommandStep>(o.steps[6].action).command, WindowCommand::Restore);
  const auto& set = std::get<SetPropertyStep>(o.steps[7].action);
  EXPECT_EQ(set.name, "FormPos");
  EXPECT_EQ(set.value, "rpTopLeft");
  const auto& add = std::get<AddControlStep>(o.steps[8].action);
  EXPECT_EQ(add.parent, "Form1");
  EXPECT_EQ(add.className, "TButton");
  // Nothing stands between the second and third colon. An empty NAME is accepted and passed on as
  // an empty string, whereas an empty PARENT is refused.
  EXPECT_EQ(add.name, "");
  EXPECT_EQ(add.left, 8);
  // Left and top may be negative, unlike width and height: 1,2,-3,4 is among the malformed lines
  // below.
  EXPECT_EQ(add.top, -4);
  EXPECT_EQ(add.width, 75);
  EXPECT_EQ(add.height, 25);
  EXPECT_EQ(std::get<DeleteControlStep>(o.steps[9].action).name, "Frame1.Edit1");
  EXPECT_EQ(std::get<DpiChangeStep>(o.steps[10].action).dpi, (Size{144, 120}));
  EXPECT_TRUE(o.output.json);
  EXPECT_EQ(o.output.svgPath, "out.svg");
}

// The same step option given twice with another in between: the steps keep
// the order of the command line, not the order of the options.
TEST(PreviewOptions, InterleavedStepsKeepTheCommandLineOrder) {
  const Options o = Parse(
      "f.dfm --client 800x600 --show --client=640x480 --set FormPos=rpTopLeft --show "
      "--client 1x1");
  const std::vector<std::string> texts = {"--client 800x600",        "--show", "--client=640x480",
                                          "--set FormPos=rpTopLeft", "--show", "--client 1x1"};
  ASSERT_EQ(o.steps.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(o.steps[i].text, texts[i]);
  // The three --client steps land at 0, 2 and 5, each with its own size. A parser that gathered
  // values by option would put them side by side or keep only the last.
  EXPECT_EQ(std::get<ClientStep>(o.steps[0].action).size, (Size{800, 600}));
  EXPECT_EQ(std::get<ClientStep>(o.steps[2].action).size, (Size{640, 480}));
  EXPECT_EQ(std::get<ClientStep>(o.steps[5].action).size, (Size{1, 1}));
}

// An option's value is the next argument whatever it looks like, as it was
// before; "--opt=VALUE" is the other way to give one.
TEST(PreviewOptions, AValueIsTheNextArgumentWhateverItLooksLike) {
  const Options o = Parse("f.dfm --svg --json --set --x=1 --locale=ENU");
  EXPECT_EQ(o.output.svgPath, "--json");
  // The word --json was used up as the file name of --svg, so it must not switch on the JSON
  // output as well.
  EXPECT_FALSE(o.output.json);
  ASSERT_EQ(o.steps.size(), 1u);
  EXPECT_EQ(o.steps[0].text, "--set --x=1");
  // The value of --set is the whole word "--x=1", split at its equals sign, so the leading dashes
  // become part of the property name.
  EXPECT_EQ(std::get<SetPropertyStep>(o.steps[0].action).name, "--x");
  const Options negative = Parse("f.dfm --add-control Form1:TButton:B:-8,-4,75,25");
  // The value starts with the parent's name, so the minus sign comes after the last colon and
  // cannot make the word look like an option.
  EXPECT_EQ(std::get<AddControlStep>(negative.steps[0].action).left, -8);
}

// A path that starts with a slash is a file everywhere, Windows included,
// where some parsers take "/x" for an option.
TEST(PreviewOptions, PathsStartingWithASlashAreFiles) {
  const Options o = Parse("/forms/f.dfm --svg /out/f.svg --save=/out/f.dfm");
  EXPECT_EQ(o.formPath, "/forms/f.dfm");
  EXPECT_EQ(o.output.svgPath, "/out/f.svg");
  EXPECT_EQ(o.output.savePath, "/out/f.dfm");
  // Two such paths count as two forms. If the second were taken for an option, the message would
  // differ but the line would still be refused, so the checks above carry the weight.
  EXPECT_THROW(Parse("/forms/f.dfm /forms/g.dfm"), UsageError);
}

// Only the first equals sign separates name from value, so "NoResizeCtl=A=B;C" gives the value
// "A=B;C". An empty value is valid and can clear a property, but an empty name, as in "=5", is
// not.
TEST(PreviewOptions, SetKeepsEverythingAfterTheFirstEqualsSign) {
  const Options o = Parse("f.dfm --set NoResizeCtl=A=B;C --set NoResizeCtl=");
  ASSERT_EQ(o.steps.size(), 2u);
  const auto& set = std::get<SetPropertyStep>(o.steps[0].action);
  EXPECT_EQ(set.name, "NoResizeCtl");
  EXPECT_EQ(set.value, "A=B;C");
  EXPECT_EQ(std::get<SetPropertyStep>(o.steps[1].action).value, "");
}

// Each value sits exactly on a limit that the malformed lines test from the other side: 65535
// against 65536, 48 against 47, 960 against 961, 512 against 513. The taskbar of 1 is as thick as
// the one-pixel-high screen, which is still allowed.
TEST(PreviewOptions, LimitsTakeTheirEdgesAndUnits) {
  const Options o =
      Parse("f.dfm --screen 65535x1 --dpi 48x960 --taskbar top:1 --composition 512,0,512,512");
  EXPECT_EQ(o.desktop.screen, (Size{65535, 1}));
  EXPECT_EQ(o.desktop.dpiX, 48);
  EXPECT_EQ(o.desktop.dpiY, 960);
  EXPECT_EQ(o.desktop.taskbar.thickness, 1);
  EXPECT_EQ(*o.desktop.composition, (CompositionOption{512, 0, 512, 512}));
  // The default taskbar is not held against a small screen the user chose.
  EXPECT_EQ(Parse("f.dfm --screen 30x20").desktop.taskbar.thickness, 40);

  // The units are powers of 1024: 2K is 2 * 1024 = 2048 bytes. The ull suffix matters in the
  // expected values, because 3 << 30 is 3221225472, more than a 32-bit int can hold.
  const struct {
    const char* value;
    std::uint64_t bytes;
  } sizes[] = {{"1", 1}, {"100", 100}, {"2K", 2048}, {"128M", 128ull << 20}, {"3G", 3ull << 30}};
  // The default limit of 64M, 67108864 bytes, applies when the option is absent.
  EXPECT_EQ(Parse("f.dfm").maxFormBytes, 64ull << 20);
  for (const auto& c : sizes) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Parse(std::string("f.dfm --max-form-size ") + c.value).maxFormBytes, c.bytes);
  }
}

TEST(PreviewOptions, MonitorsInTheOrderGivenTheFirstThePrimary) {
  const Options o = Parse(
      "f.dfm --monitor 0,0,1366,768:120 "
      "--monitor=-1280,-200,1280,1024:144x120:work=-1280,-200,0,784 "
      "--monitor 1366,0,800,600 --move -1000,-150");
  // Fatal, because the lines below index the second and third monitor.
  ASSERT_EQ(o.desktop.monitors.size(), 3u);
  // The first --monitor also fills in the screen size and DPI that --screen and --dpi would set,
  // which is why those two options are refused beside it.
  EXPECT_EQ(o.desktop.screen, (Size{1366, 768})) << "the first is the primary screen";
  EXPECT_EQ(o.desktop.dpiX, 120);
  const MonitorOption& left = o.desktop.monitors[1];
  EXPECT_EQ(left.left, -1280);
  EXPECT_EQ(left.top, -200);
  EXPECT_EQ(left.size, (Size{1280, 1024}));
  EXPECT_EQ(left.dpi, (Size{144, 120}));
  // The work area is given as edges, not as a size. The monitor runs from -1280 to -1280 + 1280 =
  // 0 across and from -200 to -200 + 1024 = 824 down, so a bottom edge of 784 leaves 40 pixels
  // outside the work area.
  EXPECT_EQ(left.work, (MonitorOption::Area{-1280, -200, 0, 784}));
  // A DPI or work area that was not given stays empty rather than being filled in by the parser,
  // so later code can tell it from a value the user chose.
  EXPECT_FALSE(o.desktop.monitors[2].dpi.has_value());
  EXPECT_FALSE(o.desktop.monitors[2].work.has_value());
  ASSERT_EQ(o.steps.size(), 1u);
  EXPECT_EQ(std::get<MoveStep>(o.steps[0].action).x, -1000);
  EXPECT_EQ(std::get<MoveStep>(o.steps[0].action).y, -150);
}

// Where a monitor lies and where the form is dragged to share one range, the
// 16-bit coordinates whose rectangles the component takes with
// WM_DPICHANGED: both edges are taken, one past either is refused, naming
// the option, the range and the value.
TEST(PreviewOptions, MonitorAndMovePositionsShareOneRange) {
  const std::string low = std::to_string(-kMaxPosition);
  const std::string high = std::to_string(kMaxPosition);
  const std::string pastLow = std::to_string(-kMaxPosition - 1);
  const std::string pastHigh = std::to_string(kMaxPosition + 1);
  const std::string range = "from " + low + " to " + high;
  // The first monitor has to lie at 0,0, so a position can only be tried out on a second one.
  // Without this prefix the --monitor lines would be refused for the wrong reason.
  const std::string primary = "--monitor 0,0,800,600 ";
  // The limits are built from kMaxPosition, so the table follows the constant. The literal 65535
  // is there because sizes may go that far while positions may not: a parser that used the size
  // range for both would accept those lines.
  const struct {
    std::string line;
    bool taken;
    std::string option;  // the refusal's start
  } cases[] = {
      {primary + "--monitor " + high + ",0,800,600", true, ""},
      {primary + "--monitor=" + low + "," + low + ",800,600", true, ""},
      {primary + "--monitor 0," + high + ",800,600:144", true, ""},
      {primary + "--monitor " + pastHigh + ",0,800,600", false, "--monitor"},
      {primary + "--monitor=" + pastLow + ",0,800,600", false, "--monitor"},
      {primary + "--monitor 0," + pastHigh + ",800,600", false, "--monitor"},
      {primary + "--monitor=0," + pastLow + ",800,600:144", false, "--monitor"},
      {primary + "--monitor 65535,0,800,600", false, "--monitor"},
      {"--move " + high + "," + low, true, ""},
      {"--move=" + low + "," + high, true, ""},
      {"--move " + pastHigh + ",0", false, "--move"},
      {"--move=0," + pastLow, false, "--move"},
      {"--move -65535,65535", false, "--move"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<std::string> words = Words("f.dfm " + c.line);
    if (c.taken) {
      EXPECT_NO_THROW(ParseOptions(words));
      continue;
    }
    // The last word is either the bare value or "--option=value". In the second case the text
    // after the equals sign is taken; in the first nothing is found, and npos + 1 wraps round to
    // 0, which keeps the whole word.
    const std::string value = words.back().substr(words.back().find_first_of(" =") + 1);
    try {
      ParseOptions(words);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      const std::string message = e.what();
      // rfind with position 0 can only match at the start, so the message has to begin with the
      // name of the option at fault.
      EXPECT_EQ(message.rfind(c.option + ": expected ", 0), 0u) << message;
      EXPECT_NE(message.find(range), std::string::npos) << message;
      EXPECT_NE(message.find("got '" + value + "'"), std::string::npos) << message;
    }
  }
  // The help says the same range.
  for (const char* option : {"--monitor", "--move"}) {
    std::string help;
    std::istringstream lines(UsageText());
    bool in = false;
    for (std::string line; std::getline(lines, line);) {
      // A line starting with two spaces and "--" begins a new entry and switches the collecting on
      // or off; other lines leave it as it was, so the text under an option is gathered with it.
      // The space after the name keeps a longer option with the same beginning from matching.
      if (line.rfind("  --", 0) == 0) in = line.rfind(std::string("  ") + option + " ", 0) == 0;
      // The indentation is dropped and the lines are joined with one space, so the range is found
      // even where the help wraps in the middle of it.
      if (in) help += line.substr(line.find_first_not_of(' ')) + " ";
    }
    EXPECT_NE(help.find(low + " to " + high), std::string::npos) << option << ": " << help;
  }
}

// Real windows take no option of the simulated desktop, even one given at
// its default value: each is refused by name, wherever it stands, and the
// options real windows do take pass.
TEST(PreviewOptions, RealWindowsRefuseEveryOptionOfTheSimulatedDesktop) {
  // "--dpi 96" and "--taskbar bottom:40" repeat the defaults. They show that the refusal depends
  // on an option having been given, not on its value differing from the default.
  const char* const simulated[] = {"--screen 1920x1080",
                                   "--dpi 96",
                                   "--dpi 144",
                                   "--monitor 0,0,1920,1080",
                                   "--taskbar bottom:40",
                                   "--taskbar none",
                                   "--composition 7,0,14,7",
                                   "--locale ENU"};
  for (const char* option : simulated) {
    const std::string name = Words(option).front();
    // Each option is tried after --backend and before it. In the second line the parser meets the
    // option before it knows that real windows are wanted, so the check cannot be made while that
    // option is being read.
    for (const std::string& line : {std::string("f.dfm --backend real ") + option,
                                    std::string("f.dfm ") + option + " --backend=real"}) {
      // The same line is parsed again below with "--backend sim" added. The later backend wins,
      // and then the option passes, so the refusal goes by the backend that holds at the end of
      // the line.
      SCOPED_TRACE(line);
      try {
        Parse(line);
        ADD_FAILURE() << "accepted";
      } catch (const UsageError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "--backend real: " + name +
                      " sets up the simulated desktop; expected no desktop "
                      "option but --max-form-size, --drop, --strict, --ancestor, --dialog, "
                      "--include-dir, --define, --undefine and --skip-missing-includes");
      }
      // The simulated desktop takes it.
      EXPECT_NO_THROW(Parse(line + " --backend sim"));
    }
  }
  const Options real = Parse(
      "f.rc --backend real --max-form-size 1M --dialog 101 --show --move 10,10 --dpi-change 144");
  EXPECT_EQ(real.desktop.backend, BackendChoice::Real);
  EXPECT_EQ(real.maxFormBytes, 1ull << 20);
  EXPECT_EQ(real.dialog, "101");
  // The three are --show, --move and --dpi-change. The last is a step and is allowed with real
  // windows, although --dpi, which sets up the simulated desktop, is not.
  EXPECT_EQ(real.steps.size(), 3u);
  // The script options the message lists are taken with real windows too.
  const Options script = Parse(
      "f.rc --backend real --dialog 101 --include-dir inc -I inc2 --define A=1 -D B "
      "--undefine C -U D --skip-missing-includes");
  EXPECT_EQ(script.desktop.backend, BackendChoice::Real);
  EXPECT_EQ(script.includeDirs, (std::vector<std::string>{"inc", "inc2"}));
  EXPECT_EQ(script.defines, (std::vector<std::string>{"A=1", "B"}));
  EXPECT_EQ(script.undefines, (std::vector<std::string>{"C", "D"}));
  EXPECT_TRUE(script.skipMissingIncludes);
}

TEST(PreviewOptions, HelpAndVersionNeedNoForm) {
  EXPECT_TRUE(Parse("--help").help);
  EXPECT_TRUE(Parse("--version").version);
  EXPECT_FALSE(Parse("f.dfm").version);

  std::ostringstream out;
  std::ostringstream err;
  // The whole tool is run here, not just the parser: it has to write the version to the first
  // stream, nothing to the second, and report success without a form.
  EXPECT_EQ(RunPreview(std::vector<std::string>{"--version"}, out, err), kExitOk);
  EXPECT_EQ(out.str(), std::string("ampliform-preview ") + kVersionString + "\n");
  EXPECT_EQ(err.str(), "");
}

// The lines of the help that describe one option: its own line and the
// lines of its text under it.
std::string HelpOf(const std::string& option) {
  const std::string usage = UsageText();
  // The line break and two spaces tie the match to the start of an entry, so a mention inside
  // another option's text is not found. The character after the name keeps "--svg" from matching
  // "--svg-states"; it is a space, or a line break when the name stands alone on its line.
  const std::size_t at = usage.find("\n  " + option + " ");
  const std::size_t flag = usage.find("\n  " + option + "\n");
  // npos is the largest value of its type, so the minimum is the match that was found, and it is
  // npos only when both searches failed.
  const std::size_t start = std::min(at, flag);
  if (start == std::string::npos) return "";
  // start is the line break before the entry, so the search begins one past it; otherwise it would
  // find that same break again.
  std::size_t end = start + 1;
  // The text goes on while the lines are indented further than an option.
  while ((end = usage.find('\n', end)) != std::string::npos &&
         usage.compare(end + 1, 4, "    ") == 0) {
    // Steps past the line break just examined so that the next search finds the following one. The
    // loop ends at a break whose next line has fewer than four spaces, such as the next option
    // with its two, or at npos, when the entry runs to the end of the help.
    ++end;
  }
  return usage.substr(start + 1, end - start - 1);
}

TEST(PreviewOptions, HelpListsEveryOptionInItsGroup) {
  const std::string usage = UsageText();
  EXPECT_EQ(
      usage.rfind("Usage: ampliform-preview FORM [desktop options] [steps] [output options]\n", 0),
      0u);
  // The leading line break makes sure that the heading itself is found, at the start of a line.
  const std::size_t desktop = usage.find("\nDesktop options (defaults in brackets):\n");
  const std::size_t steps = usage.find("\nSteps, run in the order given");
  const std::size_t outputs = usage.find("\nOutput options:\n");
  ASSERT_NE(desktop, std::string::npos) << usage;
  ASSERT_NE(steps, std::string::npos) << usage;
  ASSERT_NE(outputs, std::string::npos) << usage;
  EXPECT_LT(desktop, steps);
  EXPECT_LT(steps, outputs);
  // The rows follow the order of the help, because the loop requires each entry to come after the
  // one before it. A new option needs its row at the matching place.
  const struct {
    const char* head;  // the option as the help shows it
    std::size_t group;
  } cases[] = {
      {"--screen WxH", desktop},
      {"--dpi N|NxM", desktop},
      {"--monitor L,T,W,H[:DPI][:work=L,T,R,B]", desktop},
      {"--taskbar EDGE[:T][:autohide]", desktop},
      {"--composition L,T,HT,VT", desktop},
      {"--locale NAME", desktop},
      {"--max-form-size BYTES", desktop},
      {"--backend sim|real", desktop},
      {"--show", steps},
      {"--client WxH", steps},
      {"--outer WxH", steps},
      {"--drag WxH", steps},
      {"--maximize", steps},
      {"--minimize", steps},
      {"--restore", steps},
      {"--set NAME=VALUE", steps},
      {"--add-control PARENT:CLASS:NAME:L,T,W,H", steps},
      {"--delete-control NAME", steps},
      {"--move X,Y", steps},
      {"--dpi-change DPI", steps},
      {"--json", outputs},
      {"--table", outputs},
      {"--check-fit", outputs},
      {"--svg FILE", outputs},
      {"--svg-states FILE", outputs},
      {"--png FILE", outputs},
      {"--save FILE", outputs},
      {"--version", outputs},
      {"--help", outputs},
  };
  std::size_t previous = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    // The name is the head up to its first space, or all of it for an option without a value:
    // "--client WxH" gives "--client", and "--show" stays as it is.
    const std::string option(c.head, std::string_view(c.head).find(' ') == std::string_view::npos
                                         ? std::string_view(c.head).size()
                                         : std::string_view(c.head).find(' '));
    const std::string help = HelpOf(option);
    ASSERT_FALSE(help.empty()) << usage;
    // HelpOf searched by name alone; this checks that the form of the value is shown as well,
    // right after the name.
    EXPECT_EQ(help.rfind(std::string("  ") + c.head, 0), 0u) << help;
    const std::size_t at = usage.find(help);
    EXPECT_GT(at, c.group);  // in its group, in the order of the table
    EXPECT_GT(at, previous);
    previous = at;
    // Every line within 80 columns, the text beside the options.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
}

// The default each desktop option shows is the one the parser starts from:
// giving it changes nothing.
TEST(PreviewOptions, HelpShowsTheDefaultsInForce) {
  // The reference for the loop: a line that spells out one default has to parse to the same fields
  // as a line without it.
  const Options defaults = Parse("f.dfm");
  const struct {
    const char* option;
    const char* shown;
  } cases[] = {{"--screen", "1920x1080"}, {"--dpi", "96"},      {"--taskbar", "bottom:40"},
               {"--locale", "ENU"},       {"--backend", "sim"}, {"--max-form-size", "64M"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    EXPECT_NE(HelpOf(c.option).find(std::string("[") + c.shown + "]"), std::string::npos)
        << HelpOf(c.option);
    const Options o = Parse(std::string("f.dfm ") + c.option + " " + c.shown);
    EXPECT_EQ(o.desktop.screen, defaults.desktop.screen);
    EXPECT_EQ(o.desktop.dpiX, defaults.desktop.dpiX);
    EXPECT_EQ(o.desktop.dpiY, defaults.desktop.dpiY);
    EXPECT_EQ(o.desktop.taskbar, defaults.desktop.taskbar);
    EXPECT_EQ(o.desktop.locale, defaults.desktop.locale);
    EXPECT_EQ(o.desktop.backend, defaults.desktop.backend);
    EXPECT_EQ(o.maxFormBytes, defaults.maxFormBytes);
  }
  // Checked apart from the table because this default is the absence of a value: the optional
  // stays empty, and there is no L,T,HT,VT to give back to the parser.
  EXPECT_NE(HelpOf("--composition").find("[off]"), std::string::npos);
  EXPECT_FALSE(defaults.desktop.composition.has_value());
}

// Each message is a fragment looked for anywhere in the error, so related rows can check different
// parts: one the explanation, the next the quoted value. Rewording a message in the parser may
// therefore break several rows.
TEST(PreviewOptions, MalformedCommandLinesSayWhatWasExpected) {
  // Some rows guard against overflow: 17179869184 is 2^34, and with G, 2^30, the size would be
  // 2^64, which wraps to 0 in 64 bits. Others need the whole line: "left:801" is refused because
  // of a --screen that follows it. Output files are compared as normalised paths, so
  // d/../d/./p.png is the same file as d/p.png.
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"", "expected a form file"},
      {"a.dfm b.dfm", "expected one form file, got a second one 'b.dfm'"},
      {"f.dfm --frobnicate",
       "unknown option '--frobnicate'; expected a desktop option, a step or an output option"},
      {"f.dfm -x", "unknown option '-x'"},
      {"f.dfm --client", "--client: expected WxH after it"},
      {"f.dfm --client 800",
       "--client: expected WxH, two whole numbers from 0 to 65535 such as 800x600, got '800'"},
      {"f.dfm --client 800x", "got '800x'"},
      {"f.dfm --client -1x5", "got '-1x5'"},
      {"f.dfm --outer 70000x5", "from 0 to 65535"},
      {"f.dfm --drag 1x2x3", "got '1x2x3'"},
      {"f.dfm --screen 0x600", "--screen: expected WxH, two whole numbers from 1"},
      {"f.dfm --dpi 0", "--dpi: expected N or NxM, whole numbers from 48 to 960"},
      {"f.dfm --dpi 47", "got '47'"},
      {"f.dfm --dpi 961", "got '961'"},
      {"f.dfm --dpi 96x2147483647", "got '96x2147483647'"},
      {"f.dfm --dpi-change 47", "--dpi-change: expected N or NxM, whole numbers from 48 to 960"},
      {"f.dfm --dpi-change 144x961", "got '144x961'"},
      {"f.dfm --dpi-change", "--dpi-change: expected DPI after it"},
      {"f.dfm --monitor 0,0,1920", "--monitor: expected L,T,W,H[:DPI][:work=L,T,R,B]"},
      {"f.dfm --monitor 0,0,0,1080", "got '0,0,0,1080'"},
      {"f.dfm --monitor 0,0,1920,1080:47", "--monitor: expected N or NxM"},
      {"f.dfm --monitor 0,0,800,600 --monitor 800,0,800,600:work=0,0,10,10",
       "got '800,0,800,600:work=0,0,10,10'"},
      {"f.dfm --monitor 0,0,800,600 --monitor 800,0,800,600:96:96", "got '800,0,800,600:96:96'"},
      {"f.dfm --monitor 10,0,800,600",
       "--monitor: the first monitor is the primary one and lies at 0,0, got 10,0"},
      {"f.dfm --monitor 0,0,800,600:work=0,0,800,560",
       "the primary monitor's work area follows --taskbar"},
      {"f.dfm --screen 800x600 --monitor 0,0,800,600", "--screen: not with --monitor"},
      {"f.dfm --monitor 0,0,800,600 --dpi 120", "--dpi: not with --monitor"},
      {"f.dfm --monitor 0,0,800,600 --taskbar bottom:601", "the screen's height 600, got 601"},
      {"f.dfm --move 10", "--move: expected X,Y"},
      {"f.dfm --json --table", "--table: not with --json"},
      {"f.dfm --move 10,70000", "got '10,70000'"},
      {"f.dfm --screen 2147483647x1080",
       "--screen: expected WxH, two whole numbers from 1 to 65535"},
      {"f.dfm --screen 1920x65536", "got '1920x65536'"},
      {"f.dfm --taskbar bottom:65536", "got 'bottom:65536'"},
      {"f.dfm --screen 800x600 --taskbar bottom:601",
       "--taskbar: expected a thickness from 0 to the screen's height 600, got 601"},
      {"f.dfm --taskbar left:801 --screen 800x600", "the screen's width 800, got 801"},
      {"f.dfm --composition 2147483647,0,2147483647,0", "from 0 to 512"},
      {"f.dfm --composition 7,0,513,7", "got '7,0,513,7'"},
      {"f.dfm --max-form-size 0", "--max-form-size: expected a number of bytes from 1"},
      {"f.dfm --max-form-size 12Q", "got '12Q'"},
      {"f.dfm --max-form-size M", "got 'M'"},
      {"f.dfm --max-form-size 99999999999999999999", "got '99999999999999999999'"},
      {"f.dfm --max-form-size 17179869184G", "got '17179869184G'"},
      {"--help=1", "--help: takes no value, got '--help=1'"},
      {"f.dfm --save A --save B", "--save: given twice ('A' and 'B'); expected one file"},
      {"f.dfm --svg x.svg --svg=y.svg", "--svg: given twice"},
      {"f.dfm --save same.out --svg same.out",
       "--svg: 'same.out' is also the file of --save; expected a file of its own"},
      {"f.dfm --png d/p.png --svg-states d/../d/./p.png", "is also the file of --png"},
      {"f.dfm --dpi 96x", "--dpi: expected N or NxM"},
      {"f.dfm --taskbar middle", "--taskbar: expected EDGE[:THICKNESS][:autohide]"},
      {"f.dfm --taskbar bottom:-5", "got 'bottom:-5'"},
      {"f.dfm --taskbar bottom:40:autohide:x", "got 'bottom:40:autohide:x'"},
      {"f.dfm --taskbar none:40", "got 'none:40'"},
      {"f.dfm --composition 1,2,3", "--composition: expected L,T,HT,VT"},
      {"f.dfm --composition 8,0,7,0", "got '8,0,7,0'"},
      {"f.dfm --locale J1", "--locale: expected an abbreviated language name"},
      {"f.dfm --backend wine", "--backend: expected sim or real, got 'wine'"},
      {"f.dfm --check-fit --json",
       "--check-fit: not with --json, which also goes to standard output"},
      {"f.dfm --table --check-fit",
       "--check-fit: not with --table, which also goes to standard output"},
      {"f.dfm --set FormWidth",
       "--set: expected NAME=VALUE such as FormPos=rpTopLeft, got 'FormWidth'"},
      {"f.dfm --set =5", "got '=5'"},
      {"f.dfm --add-control Form1:TButton:B1", "--add-control: expected PARENT:CLASS:NAME:L,T,W,H"},
      {"f.dfm --add-control Form1:TButton:B1:1,2,3", "got 'Form1:TButton:B1:1,2,3'"},
      {"f.dfm --add-control Form1:TButton:B1:1,2,-3,4", "got 'Form1:TButton:B1:1,2,-3,4'"},
      {"f.dfm --add-control :TButton:B1:1,2,3,4", "got ':TButton:B1:1,2,3,4'"},
      {"f.dfm --delete-control=", "--delete-control: expected NAME or FRAME.NAME"},
      {"f.dfm --show=now", "--show: takes no value, got '--show=now'"},
      {"f.dfm --show=", "--show: takes no value, got '--show='"},
      {"--version=1", "--version: takes no value, got '--version=1'"},
      {"f.dfm --svg", "--svg: expected FILE after it"},
      // An empty value after '=' is refused, and the next argument is not
      // taken for the value instead.
      {"f.dfm --svg= x.svg", "--svg: expected FILE, got ''"},
      {"f.dfm --client= 800x600", "--client: expected WxH, two whole numbers"},
      {"f.dfm --svg=", "--svg: expected FILE, got ''"},
      // "--" ends nothing: it is an unknown option like any other.
      {"f.dfm --", "unknown option '--'; expected a desktop option"},
      {"-- f.dfm", "unknown option '--'"},
      {"f.dfm -- --show", "unknown option '--'"},
      {"-1", "unknown option '-1'; expected an option starting with --"},
      {"f.dfm ---x", "unknown option '---x'"},
      {"f.dfm -xyz", "unknown option '-xyz'"},
      {"f.dfm --=5", "unknown option '--=5'"},
      {"f.dfm --Screen 800x600", "unknown option '--Screen'"},
      {"f.dfm --scr 800x600", "unknown option '--scr'"},
      {"f.dfm -h", "unknown option '-h'"},
      // The first error on the command line is the one reported.
      {"f.dfm --frobnicate --client bad", "unknown option '--frobnicate'"},
      {"a.dfm b.dfm --client bad", "got a second one 'b.dfm'"},
      {"-1 --client bad", "unknown option '-1'"},
      {"f.dfm --frobnicate --client", "unknown option '--frobnicate'"},
      {"f.dfm --client bad --frobnicate", "--client: expected WxH"},
  };
  // The lines with two mistakes depend on the parser reporting the leftmost one, whichever kind it
  // is: an unknown option before a bad value, or the bad value before the unknown option.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      Parse(c.line);
      // Reached only when nothing was thrown. It records the failure and lets the loop go on, so
      // one run shows all the rows that are wrong.
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// A short option takes its value as the next word or attached to the letter: "-I inc" and
// "-Ishared" both work, and "-DX=1" gives "X=1" with its equals sign kept.
TEST(PreviewOptions, ResourceScriptOptionsLongAndShort) {
  const Options o = Parse(
      "app.rc --dialog IDD_MAIN -I inc --include-dir=lib -Ishared -D DEBUG --define VER=3 "
      "-DX=1 -U RC_INVOKED --undefine=_WIN32 --skip-missing-includes");
  // These options add to a list instead of replacing the earlier value, and the long and short
  // spellings share one list, in the order of the command line.
  EXPECT_EQ(o.includeDirs, (std::vector<std::string>{"inc", "lib", "shared"}));
  EXPECT_EQ(o.defines, (std::vector<std::string>{"DEBUG", "VER=3", "X=1"}));
  EXPECT_EQ(o.undefines, (std::vector<std::string>{"RC_INVOKED", "_WIN32"}));
  EXPECT_TRUE(o.skipMissingIncludes);
  EXPECT_FALSE(Parse("app.rc --dialog 1").skipMissingIncludes);
  // A definition needs a name before the equals sign, though the value may be missing altogether,
  // as with DEBUG above.
  EXPECT_THROW(Parse("app.rc --define =3"), UsageError);
  EXPECT_THROW(Parse("app.rc --include-dir="), UsageError);
}

}  // namespace
}  // namespace ampliform::preview
