// Each kind of control drawn as it looks on screen, from its recorded state.
#include "preview_control_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "preview_report.h"

namespace ampliform::preview {
namespace {

// Turns the recorded state of one control into a group of shapes that pictures it. ControlDrawing
// works out a Box with the position, scale, font look and clip, then adds the body, the name tag,
// what the kind shows inside and last the mark for text that does not fit. The helpers append to
// the group they are given and keep no state between calls, so the order of the calls is the order
// of the shapes. Sizes written as plain pixels for 96 dpi go through Box::Px where they should
// grow with the resolution.
constexpr double kTagPixels = 8.0;  // the name over a control that shows its caption

constexpr Rgba kInk{26, 32, 44};
constexpr Rgba kMutedInk{107, 114, 128};
constexpr Rgba kWhite{255, 255, 255};
// Paired with kWhite for etched lines and for the raised button edge: the dark line and the light
// one beside it give the depth.
constexpr Rgba kShadow{160, 160, 160};
constexpr Rgba kFace{240, 240, 240};
constexpr Rgba kFieldBorder{122, 122, 122};
constexpr Rgba kGlyphBorder{51, 51, 51};
// Fills the selected row of a list and also the thumb of a track bar, so a change shows in both.
constexpr Rgba kSelection{0, 120, 215};
constexpr Rgba kDoesNotFit{220, 38, 38};
constexpr Rgba kStandInEdge{109, 40, 217};

// Style bits, with their values as the system documents them.
constexpr std::uint32_t kLeftText = 0x20;          // BS_LEFTTEXT
// The type is a number in the low five bits, not a set of flags, so it has to be masked and
// compared as a whole.
constexpr std::uint32_t kStaticTypeMask = 0x1F;    // SS_TYPEMASK
constexpr std::uint32_t kCentreImage = 0x200;      // SS_CENTERIMAGE
// Compared by value after masking, because a type of 0x3 also has bit 0x1 set and a plain bit test
// would take it for the simple one.
constexpr std::uint32_t kComboTypeMask = 0x3;      // CBS_SIMPLE 0x1
// Needs the same comparison by value: a type of 0x3 shares bit 0x1 with the report type but has no
// columns to draw.
constexpr std::uint32_t kListViewTypeMask = 0x3;   // LVS_REPORT 0x1
constexpr std::uint32_t kNoColumnHeader = 0x4000;  // LVS_NOCOLUMNHEADER
constexpr std::uint32_t kProgressVertical = 0x4;   // PBS_VERTICAL
constexpr std::uint32_t kTrackVertical = 0x2;      // TBS_VERT

// Light top and left edges and dark bottom and right ones, inset pixels in
// from the rectangle's border: a raised look, or a sunken one with the colours
// swapped.
void AppendBevel(std::vector<Shape>& out, int x, int y, int width, int height, int inset,
                 Rgba topLeft, Rgba bottomRight) {
  // Below this size opposite edges would meet or cross. With an inset of 1 a rectangle has to be
  // at least 4 pixels each way.
  if (width < 2 * inset + 2 || height < 2 * inset + 2) return;
  const int left = x + inset;
  const int top = y + inset;
  // The last pixel inside, not the one after it: x 10, width 20 and inset 1 give a left edge at 11
  // and a right edge at 28.
  const int right = x + width - 1 - inset;
  const int bottom = y + height - 1 - inset;
  out.emplace_back(LineShape{left, top, right, top, topLeft});
  out.emplace_back(LineShape{left, top, left, bottom, topLeft});
  // Coming after the light edges, these two also take the shared corners at the lower left and the
  // upper right.
  out.emplace_back(LineShape{left, bottom, right, bottom, bottomRight});
  out.emplace_back(LineShape{right, top, right, bottom, bottomRight});
}

// A white field with a sunken edge: an edit's, a list's.
void AppendField(std::vector<Shape>& out, int x, int y, int width, int height) {
  out.emplace_back(Rect(x, y, width, height, kWhite, kFieldBorder));
  // Inset by one so that the bevel lies just inside the border; its white lower and right edges
  // merge with the field, leaving a soft shade at the top and left.
  AppendBevel(out, x, y, width, height, 1, Rgba{200, 200, 200}, kWhite);
}

// Two lines, a dark one and a light one beside it: an etched edge.
void AppendEtchedFrame(std::vector<Shape>& out, int x, int y, int width, int height) {
  if (width < 2 || height < 2) return;
  // Both frames are one pixel smaller than the area and the light one is shifted by one, so
  // together they fill it exactly: at x 0 and width 10 the dark one covers 0 to 8 and the light
  // one 1 to 9.
  out.emplace_back(Rect(x, y, width - 1, height - 1, std::nullopt, kShadow));
  out.emplace_back(Rect(x + 1, y + 1, width - 1, height - 1, std::nullopt, kWhite));
}

// The baseline that centres a line of text of that size on a band.
int CentredBaseline(int top, int height, double size) {
  // The baseline lies about a third of the text size below the middle, which puts the letters'
  // bodies around it. Top 10, height 20 and size 12 give 10 + 10 + 4 = 24.
  return top + height / 2 + static_cast<int>(std::lround(size * 0.35));
}

// The baseline of a line of text at the top of a band.
int TopBaseline(int top, double size) {
  // Leaves 0.85 of the size above the baseline for the ascent, rounded up so that tall letters are
  // not cut at the top: top 10 and size 12 give 10 + 11 = 21.
  return top + static_cast<int>(std::ceil(size * 0.85));
}

// A container's name in its lower-right corner, where what it holds is
// least likely to lie.
TextShape ContainerName(int x, int y, int width, int height, double size, Rgba color,
                        std::string role, std::string text) {
  // Anchored at its end, so a long name grows to the left from a point 4 pixels inside the right
  // edge. The extra 0.2 of the size leaves room for descenders.
  return Text(x + width - 4, y + height - 4 - static_cast<int>(std::lround(size * 0.2)), size,
              color, TextAnchor::End, std::move(role), std::move(text));
}

// How many characters a UTF-8 text has.
std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  // Bytes of the form 10xxxxxx continue a character and are skipped; all others start one. A
  // two-byte letter such as é therefore counts once.
  for (const char ch : text) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return count;
}

// A width for a text nothing has measured: a guess from its length.
int GuessedWidth(std::string_view text, double size) {
  // Takes 0.55 of the text size for an average character: five characters at size 12 come to 33
  // pixels. Characters are counted rather than bytes, so accented text is not guessed too wide.
  return static_cast<int>(std::lround(0.55 * size * static_cast<double>(CodePoints(text))));
}

// The lines of a text no window has measured (a control without a window
// of its own): broken at line ends, each '&' that marks a mnemonic taken
// out, widths guessed.
std::vector<DrawnLine> GuessedLines(std::string_view text, bool mnemonics, double size) {
  // Starts with one empty line, so the result has a front() even for an empty text; ControlDrawing
  // depends on that.
  std::vector<DrawnLine> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\n') {
      lines.emplace_back();
      continue;
    }
    // Drops the carriage return of a CR LF pair and lets the line feed end the line; a lone
    // carriage return stays in the text.
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    DrawnLine& line = lines.back();
    if (mnemonics && ch == '&') {
      // A lone '&' at the very end marks nothing and is dropped. Leaving the loop here still lets
      // the widths be filled in below.
      if (i + 1 >= text.size()) break;
      ++i;
      // Only the first mnemonic counts, and only on the first line; a doubled '&' falls through
      // and adds one literal '&'. For "Save &As" at size 12 the underline starts at 33, the width
      // of "Save ", and is 7 wide.
      if (text[i] != '&' && !line.mnemonicLeft && lines.size() == 1) {
        line.mnemonicLeft = GuessedWidth(line.text, size);
        line.mnemonicWidth = std::max(GuessedWidth("x", size), 1);
      }
    }
    line.text += text[i];
  }
  // Widths are set only now, when each line is complete and its '&' marks are gone, so they match
  // what is drawn.
  for (DrawnLine& line : lines) line.width = GuessedWidth(line.text, size);
  return lines;
}

// The look of a control's text.
struct TextLook {
  double size = 10.0;
  Rgba color = kInk;
  bool bold = false;
  bool italic = false;
};

// Says which point of a line its x names; AppendLine turns it both into the text's anchor and into
// the place where the underline is measured from.
enum class Align { Left, Centre, Right };

// One line of text, its left or centre or right at x, its baseline at y,
// cut at clip; with its mnemonic underlined when the line lies in clip.
void AppendLine(std::vector<Shape>& out, const DrawnLine& line, Align align, int x, int baseline,
                const TextLook& look, const ClipRect& clip, const std::string& role) {
  const TextAnchor anchor = align == Align::Left     ? TextAnchor::Start
                            : align == Align::Centre ? TextAnchor::Middle
                                                     : TextAnchor::End;
  TextShape text = Text(x, baseline, look.size, look.color, anchor, role, line.text);
  text.bold = look.bold;
  text.italic = look.italic;
  // The clip travels with the text shape, so text that is too long is cut when drawn instead of
  // being shortened here.
  text.clip = clip;
  out.emplace_back(std::move(text));
  if (!line.mnemonicLeft || line.mnemonicWidth <= 0) return;
  // The mnemonic's offset counts from the line's left end, so that end is worked back from the
  // width. A centred or right-aligned line with a mnemonic therefore needs its width filled in;
  // callers that pass width 0 also pass no mnemonic.
  const int start = align == Align::Left     ? x
                    : align == Align::Centre ? x - line.width / 2
                                             : x - line.width;
  const int underline = baseline + 1;
  // The underline is a plain line without a clip of its own, so it is trimmed here by hand. A
  // start of 10, an offset of 33 and a width of 7 give pixels 43 to 49, both ends included.
  const int left = std::max(start + *line.mnemonicLeft, clip.x);
  const int right =
      std::min(start + *line.mnemonicLeft + line.mnemonicWidth - 1, clip.x + clip.width - 1);
  // Dropped when it falls above or below the clip, or when trimming at the sides has left nothing
  // of it.
  if (underline < clip.y || underline >= clip.y + clip.height || right < left) return;
  out.emplace_back(LineShape{left, underline, right, underline, look.color});
}

// Lines from the top of a band down, each step pixels below the one
// before; those starting below clip are left out.
void AppendLinesFromTop(std::vector<Shape>& out, const std::vector<DrawnLine>& lines, Align align,
                        int x, int top, int step, const TextLook& look, const ClipRect& clip,
                        const std::string& role) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineTop = top + static_cast<int>(i) * step;
    // The first line is kept whatever the clip, and cut by it. Later lines lie further down, so
    // once one starts below the clip the rest can be skipped too.
    if (i > 0 && lineTop >= clip.y + clip.height) break;
    AppendLine(out, lines[i], align, x, TopBaseline(lineTop, look.size), look, clip, role);
  }
}

// Lines centred as a block on a band of that height.
void AppendLinesCentred(std::vector<Shape>& out, const std::vector<DrawnLine>& lines, Align align,
                        int x, int top, int height, int step, const TextLook& look,
                        const ClipRect& clip, const std::string& role) {
  // The index around which the lines spread evenly. Three lines with a step of 12 get offsets -12,
  // 0 and 12, two lines get -6 and 6. The size becomes a double before 1 is taken off, so an empty
  // list does not wrap around.
  const double middle = (static_cast<double>(lines.size()) - 1) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int offset = static_cast<int>(std::lround((static_cast<double>(i) - middle) * step));
    // Each line is first centred as if it were alone on the whole band and then moved by its
    // offset, so a single line lands exactly in the middle.
    AppendLine(out, lines[i], align, x, CentredBaseline(top, height, look.size) + offset, look,
               clip, role);
  }
}

// The etched line of a group box, its top at the middle of the caption's
// line, left open where the caption runs.
void AppendGroupBoxOutline(std::vector<Shape>& out, int x, int y, int width, int height,
                           double size, int captionWidth) {
  // Half a text size down, so the line meets the middle of the caption's first line: at size 12 it
  // runs 6 pixels below y.
  const int top = y + static_cast<int>(std::lround(size / 2));
  const int right = x + width - 1;
  const int bottom = y + height - 1;
  if (width < 2 || bottom <= top) return;
  const int gapLeft = x + 6;
  // The caption is drawn from x + 8, so the gap keeps 2 pixels free on both sides: a width of 40
  // opens it from x + 6 to x + 50. Without a caption both ends are the same and the top line is
  // unbroken.
  const int gapRight = captionWidth <= 0 ? gapLeft : x + 10 + captionWidth;
  // Held to the right edge, so that a box narrower than the gap's start does not get a line
  // sticking out.
  out.emplace_back(LineShape{x, top, std::min(gapLeft, right), top, kShadow});
  // Left out when the caption reaches the right edge, as the piece would otherwise run backwards.
  if (gapRight < right) out.emplace_back(LineShape{gapRight, top, right, top, kShadow});
  out.emplace_back(LineShape{x, top, x, bottom, kShadow});
  out.emplace_back(LineShape{right, top, right, bottom, kShadow});
  out.emplace_back(LineShape{x, bottom, right, bottom, kShadow});
}

std::string ControlTooltip(const ControlState& c) {
  // Uses the control's own left and top, not the screen position it is drawn at. The result reads
  // like "main.ok (Button) 8,16 75x25, font 9", with the frame's name in front only when there is
  // one.
  std::string tip = (c.frame ? *c.frame + "." : std::string()) +
                    (c.name.empty() ? "(unnamed)" : c.name) + " (" + c.className + ") " +
                    std::to_string(c.left) + "," + std::to_string(c.top) + " " +
                    std::to_string(c.width) + "x" + std::to_string(c.height);
  tip += c.fontSize ? ", font " + std::to_string(*c.fontSize) : ", no font";
  return tip;
}

// The red outline of a control whose text does not fit: two pixels wide,
// inside its bounds.
Group DoesNotFitMark(int x, int y, int width, int height) {
  Group mark;
  mark.role = "does-not-fit";
  mark.shapes.emplace_back(Rect(x, y, width, height, std::nullopt, kDoesNotFit));
  // The inner outline turns the mark into two pixels. At 2 pixels or less in either direction it
  // would have no size left, so the outer one stands alone.
  if (width > 2 && height > 2)
    mark.shapes.emplace_back(Rect(x + 1, y + 1, width - 2, height - 2, std::nullopt, kDoesNotFit));
  return mark;
}

// Where a control's tag goes when it has no text to show.
enum class TagPlace {
  Inside,       // where its text would be, in ink
  Placeholder,  // where an edit's text would be, in grey
  Corner,       // a container's lower-right corner
  Above,        // the small note above the control, as beside a caption
};

TagPlace TagPlaceOf(ControlKind kind) {
  // Asked only when no caption is shown. The default puts a kind's tag above it, so a new kind
  // gets that place unless it is listed here.
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::Memo:
      return TagPlace::Placeholder;
    case ControlKind::Panel:
    case ControlKind::TabSheet:
    case ControlKind::Frame:
      return TagPlace::Corner;
    case ControlKind::Button:
    case ControlKind::GroupBox:
    case ControlKind::Other:
      return TagPlace::Inside;
    default:
      return TagPlace::Above;
  }
}

// Whether the kind draws the window's text (a list's or an icon's window
// text is not what it shows; a frame and a tab sheet show their name).
bool ShowsWindowText(ControlKind kind) {
  // Decides in ControlDrawing whether a non-empty text counts as a caption. That fixes both where
  // the tag goes and whether the kind's drawing gets text, so a kind added here also needs a case
  // there that draws it.
  switch (kind) {
    case ControlKind::Button:
    case ControlKind::Edit:
    case ControlKind::Label:
    case ControlKind::Panel:
    case ControlKind::GroupBox:
    case ControlKind::Other:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Memo:
    case ControlKind::ComboBox:
      return true;
    default:
      return false;
  }
}

// Whether a library control without a window draws '&' as a mnemonic.
bool GuessesMnemonics(ControlKind kind) {
  // For the other kinds '&' is ordinary text: an edit holding "R&D" shows all three characters. It
  // matters only for guessed lines, since measured ones are taken as they are.
  switch (kind) {
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
      return true;
    default:
      return false;
  }
}

// Everything a kind's drawing needs of the control.
struct Box {
  // The position on the page, after the offset given to ControlDrawing has been added.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int dpi = 96;
  int step = 0;  // one line of the control's font
  TextLook look;
  // The control's own area; each kind narrows it further with Intersect, so nothing clipped this
  // way can show outside the control.
  ClipRect clip;
  // Converts a length meant for 96 dpi to the control's resolution; 13 becomes 20 at 144 dpi.
  [[nodiscard]] int Px(int pixels) const { return ScaledPixels(pixels, dpi); }
  [[nodiscard]] ClipRect Inset(int by) const {
    // Sizes stop at zero, so a control smaller than its margins gets an empty clip and not a
    // negative one.
    return {x + by, y + by, std::max(width - 2 * by, 0), std::max(height - 2 * by, 0)};
  }
};

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width);
  const int bottom = std::min(a.y + a.height, b.y + b.height);
  // Areas that do not meet give an empty clip: 0 to 10 against 20 to 25 would come to -10 wide and
  // is held at 0.
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void AppendCheckGlyph(Group& group, const ControlState& c, const Box& b, int gx, int gy, int g) {
  Group glyph;
  const char* state = c.check == CheckState::Checked         ? "checked"
                      : c.check == CheckState::Indeterminate ? "indeterminate"
                                                             : "unchecked";
  // The state is part of the role, which lets it be told from the group's name without looking at
  // the shapes.
  glyph.role = std::string("glyph ") + state;
  if (c.kind == ControlKind::RadioButton) {
    RectShape circle = Rect(gx, gy, g, g, kWhite, kGlyphBorder);
    // A corner radius of half the side turns the square into a circle.
    circle.radius = g / 2;
    glyph.shapes.emplace_back(circle);
    // Any state but unchecked gets the dot, since a radio button has no look of its own here for
    // the indeterminate state.
    if (c.check != CheckState::Unchecked) {
      // About half the glyph and at least 2 pixels, so it stays visible when small: a glyph of 13
      // gets a dot of 6, placed 3 pixels in.
      const int dot = std::max(g / 2, 2);
      RectShape inner = Rect(gx + (g - dot) / 2, gy + (g - dot) / 2, dot, dot, kInk, std::nullopt);
      inner.radius = dot / 2;
      glyph.shapes.emplace_back(inner);
    }
  } else {
    glyph.shapes.emplace_back(Rect(gx, gy, g, g, kWhite, kGlyphBorder));
    if (c.check == CheckState::Checked) {
      PolylineShape mark;
      // Three points given as parts of the glyph's side, so the tick keeps its form at any size:
      // down to the low point, then up to the right.
      mark.points = {{gx + 0.22 * g, gy + 0.52 * g},
                     {gx + 0.42 * g, gy + 0.72 * g},
                     {gx + 0.78 * g, gy + 0.3 * g}};
      mark.color = kInk;
      // A seventh of the side, 1.86 for a glyph of 13, and no thinner than 1.5.
      mark.width = std::max(1.5, g / 7.0);
      glyph.shapes.emplace_back(mark);
    } else if (c.check == CheckState::Indeterminate) {
      // A quarter of the side remains free all round: a glyph of 13 has an inset of 3 and a filled
      // square of 7.
      const int inset = std::max(g / 4, 2);
      glyph.shapes.emplace_back(Rect(gx + inset, gy + inset, g - 2 * inset, g - 2 * inset,
                                     Rgba{110, 110, 110}, std::nullopt));
    }
  }
  (void)b;
  group.groups.push_back(std::move(glyph));
}

void DrawCheckBox(Group& group, const ControlState& c, const Box& b,
                  const std::vector<DrawnLine>& lines) {
  const int g = b.Px(13);
  const int gap = b.Px(4);
  // This style swaps the sides: the glyph moves to the right edge and the text starts at the left
  // edge, still aligned left.
  const bool glyphRight = (c.style & kLeftText) != 0;
  const int gx = glyphRight ? b.x + b.width - g : b.x;
  // Centred on the control's whole height, as the caption block is, so the two stay level when the
  // caption has several lines.
  const int gy = b.y + (b.height - g) / 2;
  AppendCheckGlyph(group, c, b, gx, gy, g);
  const int textLeft = glyphRight ? b.x : b.x + g + gap;
  const int textRight = glyphRight ? gx - gap : b.x + b.width;
  // The text's area stops at the glyph or at the gap beside it, so a long caption is cut there
  // instead of running under the box. It is empty when the control is narrower than the glyph and
  // the gap.
  const ClipRect clip =
      Intersect(b.clip, {textLeft, b.y, std::max(textRight - textLeft, 0), b.height});
  AppendLinesCentred(group.shapes, lines, Align::Left, textLeft, b.y, b.height, b.step, b.look,
                     clip, "caption");
}

void DrawLabel(Group& group, const ControlState& c, const Box& b,
               const std::vector<DrawnLine>& lines) {
  // SS_CENTER and SS_RIGHT: the low type bits of a static that shows text.
  const std::uint32_t type = c.style & kStaticTypeMask;
  // Every type other than 1 and 2 is drawn as left-aligned text.
  const Align align = type == 0x1 ? Align::Centre : type == 0x2 ? Align::Right : Align::Left;
  const int x = align == Align::Left     ? b.x
                : align == Align::Centre ? b.x + b.width / 2
                                         : b.x + b.width;
  AppendLinesFromTop(group.shapes, lines, align, x, b.y, b.step, b.look, b.clip, "caption");
}

// Rows of items down a list from top, each step high; the selected one
// highlighted.
void AppendRows(Group& group, const std::vector<ItemState>& items, std::optional<int> selected,
                int x, int top, int rowStep, int indentStep, const Box& b, const ClipRect& clip,
                const std::string& role) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int rowTop = top + static_cast<int>(i) * rowStep;
    // Rows go downwards, so the first one starting below the clip ends the list. One that starts
    // inside it is still drawn, with its text cut at the clip.
    if (rowTop >= clip.y + clip.height) break;
    // A fresh copy for each row, so the white text of the selected row does not carry over to the
    // next.
    TextLook look = b.look;
    if (selected && *selected == static_cast<int>(i)) {
      group.shapes.emplace_back(
          Rect(clip.x, rowTop, clip.width, rowStep, kSelection, std::nullopt));
      look.color = kWhite;
    }
    // Flat lists pass an indentStep of 0, which cancels the indent and also switches off the node
    // lines below.
    const int left = x + items[i].indent * indentStep;
    if (indentStep > 0) {
      // The line a tree draws to its node.
      const int middle = rowTop + rowStep / 2;
      // With a step of 19 at 96 dpi and x at 16, a node of indent 2 has its text at 54 and its
      // line from 44 to 51, just short of the text.
      group.shapes.emplace_back(
          LineShape{left - b.Px(10), middle, left - b.Px(3), middle, kShadow});
    }
    // Items come without a measured width or mnemonic. Neither is needed, because rows are aligned
    // left, and an '&' in an item is shown as it is.
    DrawnLine line{items[i].text, 0, std::nullopt, 0};
    AppendLine(group.shapes, line, Align::Left, left, CentredBaseline(rowTop, rowStep, look.size),
               look, clip, role);
  }
}

void DrawComboBox(Group& group, const ControlState& c, const Box& b) {
  const bool simple = (c.style & kComboTypeMask) == 0x1;
  // A simple combo box shows its list all the time, so the edit field takes just one line of text
  // plus 8 pixels and the rest is the list. The other types have only the field, over the full
  // height.
  const int field = simple ? std::min(b.height, b.step + b.Px(8)) : b.height;
  // Capped so that the button stays within the borders of a very narrow box.
  const int button = simple ? 0 : std::min(b.Px(17), std::max(b.width - 2, 0));
  if (!simple) {
    // One pixel short of the right edge, which leaves the border of the field visible beside the
    // button.
    const int bx = b.x + b.width - 1 - button;
    group.shapes.emplace_back(
        Rect(bx, b.y + 1, button, field - 2, Rgba{225, 225, 225}, std::nullopt));
    group.shapes.emplace_back(LineShape{bx, b.y + 1, bx, b.y + field - 2, Rgba{200, 200, 200}});
    const double cx = bx + button / 2.0;
    const double cy = b.y + field / 2.0;
    // The scale as a fraction, 1.5 at 144 dpi, so the arrow's half pixels are not rounded away.
    const double s = b.Px(96) / 96.0;
    PolylineShape arrow;
    // A triangle pointing down, placed around the middle of the button.
    arrow.points = {{cx - 3.5 * s, cy - 1.5 * s}, {cx + 3.5 * s, cy - 1.5 * s}, {cx, cy + 2 * s}};
    arrow.color = kInk;
    arrow.fill = kInk;
    group.shapes.emplace_back(arrow);
  } else if (field < b.height) {
    group.shapes.emplace_back(
        LineShape{b.x, b.y + field, b.x + b.width - 1, b.y + field, kFieldBorder});
  }
  // Stays clear of the 2-pixel edge on both sides and of the button, so long text ends before the
  // arrow.
  const ClipRect fieldClip =
      Intersect(b.clip, {b.x + 2, b.y, std::max(b.width - 4 - button, 0), field});
  std::string shown = c.text;
  // The window's own text comes first. Only when it is empty does the selected item stand in, and
  // an index outside the list leaves the field blank.
  if (shown.empty() && c.selected && *c.selected >= 0 &&
      *c.selected < static_cast<int>(c.items.size())) {
    shown = c.items[static_cast<std::size_t>(*c.selected)].text;
  }
  if (!shown.empty()) {
    AppendLine(group.shapes, DrawnLine{shown, 0, std::nullopt, 0}, Align::Left, b.x + 4,
               CentredBaseline(b.y, field, b.look.size), b.look, fieldClip, "caption");
  }
  if (simple) {
    const ClipRect list = Intersect(b.clip, {b.x + 2, b.y + field + 1, std::max(b.width - 4, 0),
                                             std::max(b.height - field - 3, 0)});
    // No selection is passed, so the open list of a simple combo box shows no highlighted row.
    AppendRows(group, c.items, std::nullopt, b.x + 3, b.y + field + 1, b.step, 0, b, list, "item");
  }
}

void DrawListView(Group& group, const ControlState& c, const Box& b) {
  const bool report = (c.style & kListViewTypeMask) == 0x1;
  // Two pixels in on each side, so rows and headers do not cover the border and bevel that
  // AppendField has drawn.
  const ClipRect inner = Intersect(b.clip, b.Inset(2));
  int top = b.y + 2;
  const int rowStep = b.step + b.Px(4);
  // A report without columns has nothing to lay its cells out by and falls through to the plain
  // rows at the end.
  if (report && !c.columns.empty()) {
    const int header = b.step + b.Px(8);
    const bool headed = (c.style & kNoColumnHeader) == 0;
    int left = b.x + 2;
    for (const ItemState& column : c.columns) {
      // A column stores its right edge, counted from the list's inner left edge, and its left edge
      // is the right one of the column before. Right edges of 100 and 180 give columns 100 and 80
      // wide, so the columns must come in ascending order.
      const int right = b.x + 2 + column.right;
      if (headed) {
        group.shapes.emplace_back(Rect(left, top, right - left, header, kWhite, std::nullopt));
        group.shapes.emplace_back(
            LineShape{right - 1, top + 2, right - 1, top + header - 3, Rgba{229, 229, 229}});
        // Ends 2 pixels before the column does, so the title is cut before it touches the dividing
        // line.
        const ClipRect cell = Intersect(inner, {left, top, std::max(right - left - 2, 0), header});
        AppendLine(group.shapes, DrawnLine{column.text, 0, std::nullopt, 0}, Align::Left,
                   left + b.Px(6), CentredBaseline(top, header, b.look.size), b.look, cell,
                   "column");
      }
      left = right;
    }
    if (headed) {
      group.shapes.emplace_back(
          LineShape{b.x + 2, top + header, b.x + b.width - 3, top + header, Rgba{229, 229, 229}});
      // Rows start below the header and its line; without a header top stays put and they start at
      // the top of the list.
      top += header + 1;
    }
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const int rowTop = top + static_cast<int>(i) * rowStep;
      if (rowTop >= inner.y + inner.height) break;
      int cellLeft = b.x + 2;
      for (std::size_t col = 0; col < c.columns.size(); ++col) {
        const int right = b.x + 2 + c.columns[col].right;
        // The first column shows the item itself and column n its sub-item n - 1. The last arm
        // only gives the reference something to bind to, since the test below skips a cell without
        // a sub-item.
        const std::string& text = col == 0 ? c.items[i].text
                                  : col - 1 < c.items[i].subItems.size()
                                      ? c.items[i].subItems[col - 1]
                                      : c.items[i].text;
        if (col == 0 || col - 1 < c.items[i].subItems.size()) {
          const ClipRect cell =
              Intersect(inner, {cellLeft, rowTop, std::max(right - cellLeft - 2, 0), rowStep});
          AppendLine(group.shapes, DrawnLine{text, 0, std::nullopt, 0}, Align::Left,
                     cellLeft + b.Px(6), CentredBaseline(rowTop, rowStep, b.look.size), b.look,
                     cell, "item");
        }
        // Moves on even past a skipped cell, so that the columns after it stay in line with their
        // titles.
        cellLeft = right;
      }
    }
    return;
  }
  AppendRows(group, c.items, std::nullopt, b.x + 4, top, rowStep, 0, b, inner, "item");
}

void DrawTabControl(Group& group, const ControlState& c, const Box& b) {
  // The row of tabs is one line of text plus 8 pixels, but never higher than the control, which
  // keeps the height of the page below it from going negative.
  const int strip = std::min(b.step + b.Px(8), b.height);
  group.shapes.emplace_back(
      Rect(b.x, b.y + strip, b.width, b.height - strip, Rgba{252, 252, 252}, Rgba{217, 217, 217}));
  // Each tab as wide as its caption and a margin; the active one drawn
  // last, raised over the page's edge.
  struct Tab {
    int left = 0;
    int width = 0;
  };
  std::vector<Tab> tabs;
  int left = b.x + 2;
  for (const ItemState& item : c.items) {
    // Tab widths are guessed from the text: "General" at size 12 gives 46, and the margin makes it
    // 58 at 96 dpi.
    const int width = GuessedWidth(item.text, b.look.size) + b.Px(12);
    tabs.push_back({left, width});
    left += width;
  }
  const auto drawTab = [&](std::size_t i, bool active) {
    const Tab& tab = tabs[i];
    // An inactive tab starts 2 pixels lower and ends where the page begins. The active one starts
    // at the top and is a pixel longer than the strip, so it covers the page's border and looks
    // joined to it.
    const int top = active ? b.y : b.y + 2;
    const int height = active ? strip + 1 : strip - 2;
    group.shapes.emplace_back(Rect(tab.left, top, tab.width, height,
                                   active ? Rgba{252, 252, 252} : kFace, Rgba{217, 217, 217}));
    const ClipRect clip = Intersect(b.clip, {tab.left, top, tab.width, height});
    AppendLine(group.shapes, DrawnLine{c.items[i].text, 0, std::nullopt, 0}, Align::Centre,
               tab.left + tab.width / 2, CentredBaseline(top, height, b.look.size), b.look, clip,
               "tab");
  };
  // With no selection this is -1, which matches no tab, so all are drawn as inactive; an index
  // past the end has the same effect.
  const int active = c.selected.value_or(-1);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (static_cast<int>(i) != active) drawTab(i, false);
  }
  if (active >= 0 && active < static_cast<int>(tabs.size()))
    drawTab(static_cast<std::size_t>(active), true);
}

void DrawStatusBar(Group& group, const ControlState& c, const Box& b) {
  bool anyText = false;
  for (const ItemState& part : c.items) anyText = anyText || !part.text.empty();
  // Without text in any part the bar is treated as one field showing the window's own text, with
  // no dividing lines.
  if (!anyText) {
    if (!c.text.empty()) {
      AppendLine(group.shapes, DrawnLine{c.text, 0, std::nullopt, 0}, Align::Left, b.x + 4,
                 CentredBaseline(b.y, b.height, b.look.size), b.look, b.clip, "part");
    }
    return;
  }
  int left = b.x;
  for (const ItemState& part : c.items) {
    // A negative right edge means the part reaches to the end of the bar; other edges are held to
    // it, so a part cannot stick out of a bar that has become narrower.
    const int right = part.right < 0 ? b.x + b.width : std::min(b.x + part.right, b.x + b.width);
    // A part that runs to the end of the bar needs no line after it.
    if (part.right >= 0)
      group.shapes.emplace_back(
          LineShape{right - 1, b.y + 2, right - 1, b.y + b.height - 3, kShadow});
    const ClipRect clip = Intersect(b.clip, {left, b.y, std::max(right - left - 2, 0), b.height});
    AppendLine(group.shapes, DrawnLine{part.text, 0, std::nullopt, 0}, Align::Left, left + 4,
               CentredBaseline(b.y, b.height, b.look.size), b.look, clip, "part");
    // The stored edges are all counted from the bar's left side, so the next part begins where
    // this one ends.
    left = right;
  }
}

// How far along its range a bar's position lies, 0 to 1.
double Fraction(const ControlState& c) {
  // An empty or reversed range counts as the start, which also keeps the division below from
  // dividing by zero.
  if (c.rangeHigh <= c.rangeLow) return 0.0;
  // Worked out in doubles, so that a range spanning most of the integers does not overflow. A
  // position of 50 in 0 to 200 gives 0.25, and positions outside the range are held to its ends.
  const double at = (static_cast<double>(c.position) - c.rangeLow) /
                    (static_cast<double>(c.rangeHigh) - c.rangeLow);
  return std::clamp(at, 0.0, 1.0);
}

void DrawProgressBar(Group& group, const ControlState& c, const Box& b) {
  Group fill;
  // The filled part goes into a group of its own, named as the track bar's thumb is, so both kinds
  // expose their position in the same way.
  fill.role = "position";
  const double fraction = Fraction(c);
  // The fill stays inside the one-pixel border that AppendControlBody has drawn.
  const int innerWidth = std::max(b.width - 2, 0);
  const int innerHeight = std::max(b.height - 2, 0);
  if ((c.style & kProgressVertical) != 0) {
    const int filled = static_cast<int>(std::lround(fraction * innerHeight));
    // A vertical bar fills from the bottom up, so its top moves: half of an inner height of 98 is
    // 49 filled, starting 49 below the inner top.
    fill.shapes.emplace_back(Rect(b.x + 1, b.y + 1 + innerHeight - filled, innerWidth, filled,
                                  Rgba{6, 176, 37}, std::nullopt));
  } else {
    const int filled = static_cast<int>(std::lround(fraction * innerWidth));
    fill.shapes.emplace_back(
        Rect(b.x + 1, b.y + 1, filled, innerHeight, Rgba{6, 176, 37}, std::nullopt));
  }
  group.groups.push_back(std::move(fill));
}

void DrawTrackBar(Group& group, const ControlState& c, const Box& b) {
  const bool vertical = (c.style & kTrackVertical) != 0;
  // Keeps half of the thumb's length free at both ends, so the thumb stays within the control at
  // either end of its range: 8 pixels against half of 11.
  const int margin = b.Px(8);
  const double fraction = Fraction(c);
  Group thumb;
  thumb.role = "position";
  if (vertical) {
    const int length = std::max(b.height - 2 * margin, 0);
    const int cx = b.x + b.width / 2;
    group.shapes.emplace_back(
        Rect(cx - 2, b.y + margin, 4, length, Rgba{231, 234, 234}, Rgba{214, 214, 214}));
    // Counted from the top, unlike the vertical progress bar, so the low end of the range is
    // above. A height of 116 leaves a channel of 100, and a fraction of 0.25 puts the thumb's
    // middle at 8 + 25 = 33.
    const int at = b.y + margin + static_cast<int>(std::lround(fraction * length));
    // The thumb becomes narrower in a slim control instead of reaching over its sides.
    const int across = std::min(b.Px(21), b.width);
    const int along = b.Px(11);
    thumb.shapes.emplace_back(
        Rect(cx - across / 2, at - along / 2, across, along, kSelection, std::nullopt));
  } else {
    const int length = std::max(b.width - 2 * margin, 0);
    const int cy = b.y + b.height / 2;
    group.shapes.emplace_back(
        Rect(b.x + margin, cy - 2, length, 4, Rgba{231, 234, 234}, Rgba{214, 214, 214}));
    const int at = b.x + margin + static_cast<int>(std::lround(fraction * length));
    const int across = std::min(b.Px(21), b.height);
    const int along = b.Px(11);
    thumb.shapes.emplace_back(
        Rect(at - along / 2, cy - across / 2, along, across, kSelection, std::nullopt));
  }
  group.groups.push_back(std::move(thumb));
}

void DrawIcon(Group& group, const ControlState& c, const Box& b) {
  // The size does not depend on the control's. When the control is smaller, the clip on the
  // placeholder group cuts what hangs over.
  const int size = b.Px(32);
  const bool centred = (c.style & kCentreImage) != 0;
  // Centring puts equal space on both sides; for a control smaller than the icon it starts left of
  // the control, and the middle of the icon shows.
  const int x = centred ? b.x + (b.width - size) / 2 : b.x;
  const int y = centred ? b.y + (b.height - size) / 2 : b.y;
  Group placeholder;
  placeholder.role = "icon-placeholder";
  placeholder.clip = b.clip;
  placeholder.shapes.emplace_back(Rect(x, y, size, size, Rgba{236, 239, 243}, Rgba{148, 163, 184}));
  PolylineShape cross;
  cross.points = {{x + 0.5, y + 0.5}, {x + size - 0.5, y + size - 0.5}};
  cross.color = Rgba{148, 163, 184};
  placeholder.shapes.emplace_back(cross);
  // The same object serves for the second diagonal; the first was copied into the list, so
  // changing the points leaves it alone.
  cross.points = {{x + size - 0.5, y + 0.5}, {x + 0.5, y + size - 0.5}};
  placeholder.shapes.emplace_back(cross);
  group.groups.push_back(std::move(placeholder));
}

void DrawBevel(Group& group, const ControlState& c, const Box& b) {
  // Reached only with a style other than 0, since ControlDrawing leaves the plain bevel to
  // AppendControlBody.
  switch (c.style & kStaticTypeMask) {
    case 0x4:  // SS_BLACKRECT
      group.shapes.emplace_back(Rect(b.x, b.y, b.width, b.height, Rgba{0, 0, 0}, std::nullopt));
      return;
    case 0x5:  // SS_GRAYRECT
      group.shapes.emplace_back(
          Rect(b.x, b.y, b.width, b.height, Rgba{128, 128, 128}, std::nullopt));
      return;
    case 0x6:  // SS_WHITERECT
      group.shapes.emplace_back(Rect(b.x, b.y, b.width, b.height, kWhite, std::nullopt));
      return;
    case 0x7:  // SS_BLACKFRAME
      group.shapes.emplace_back(Rect(b.x, b.y, b.width, b.height, std::nullopt, Rgba{0, 0, 0}));
      return;
    case 0x8:  // SS_GRAYFRAME
      group.shapes.emplace_back(
          Rect(b.x, b.y, b.width, b.height, std::nullopt, Rgba{128, 128, 128}));
      return;
    case 0x9:  // SS_WHITEFRAME
      group.shapes.emplace_back(Rect(b.x, b.y, b.width, b.height, std::nullopt, kWhite));
      return;
    case 0x10:  // SS_ETCHEDHORZ
      // Just a dark line and a light one along the top edge, whatever the control's height; the
      // vertical type does the same along the left edge.
      group.shapes.emplace_back(LineShape{b.x, b.y, b.x + b.width - 1, b.y, kShadow});
      group.shapes.emplace_back(LineShape{b.x, b.y + 1, b.x + b.width - 1, b.y + 1, kWhite});
      return;
    case 0x11:  // SS_ETCHEDVERT
      group.shapes.emplace_back(LineShape{b.x, b.y, b.x, b.y + b.height - 1, kShadow});
      group.shapes.emplace_back(LineShape{b.x + 1, b.y, b.x + 1, b.y + b.height - 1, kWhite});
      return;
    // Covers the etched frame type, 0x12, and gives all remaining types the same look.
    default:
      AppendEtchedFrame(group.shapes, b.x, b.y, b.width, b.height);
  }
}

}  // namespace

int ScaledPixels(int pixels, int dpi) {
  // A resolution that is zero or negative counts as 96, so lengths come through unscaled.
  const int at = dpi > 0 ? dpi : 96;
  // Adding half the divisor rounds to the nearest pixel for lengths from 0 up: 17 at 144 dpi is
  // (2448 + 48) / 96 = 26.
  return (pixels * at + 48) / 96;
}

// Draws only the empty control, without text or state, so it needs nothing but the kind and the
// box. ControlDrawing calls it first so that everything else comes after it.
void AppendControlBody(std::vector<Shape>& out, ControlKind kind, int x, int y, int width,
                       int height) {
  switch (kind) {
    case ControlKind::Button: {
      RectShape face = Rect(x, y, width, height, Rgba{225, 225, 225}, Rgba{112, 112, 112});
      face.radius = 3;
      out.emplace_back(face);
      AppendBevel(out, x, y, width, height, 1, kWhite, kShadow);
      return;
    }
    case ControlKind::Edit:
    case ControlKind::Memo:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::ListView:
    case ControlKind::TreeView:
      // For a simple combo box this field covers the list as well; DrawComboBox adds the line
      // between the two.
      AppendField(out, x, y, width, height);
      return;
    case ControlKind::Panel:
      out.emplace_back(Rect(x, y, width, height, Rgba{230, 233, 237}, std::nullopt));
      AppendBevel(out, x, y, width, height, 0, kWhite, Rgba{140, 150, 160});
      return;
    case ControlKind::Frame: {
      RectShape outline = Rect(x, y, width, height, Rgba{254, 252, 191, 90}, Rgba{183, 121, 31});
      outline.dashed = true;
      out.emplace_back(outline);
      return;
    }
    case ControlKind::StatusBar:
      out.emplace_back(Rect(x, y, width, height, kFace, std::nullopt));
      out.emplace_back(LineShape{x, y, x + width - 1, y, Rgba{215, 215, 215}});
      return;
    case ControlKind::ProgressBar:
      out.emplace_back(Rect(x, y, width, height, Rgba{230, 230, 230}, Rgba{188, 188, 188}));
      return;
    case ControlKind::Shape:
      out.emplace_back(Rect(x, y, width, height, kWhite, Rgba{0, 0, 0}));
      return;
    case ControlKind::Splitter:
      out.emplace_back(Rect(x, y, width, height, Rgba{220, 220, 220}, std::nullopt));
      return;
    case ControlKind::Bevel:
      // The rectangle without fill or border records the full box, and the etched edge follows as
      // shapes of its own.
      out.emplace_back(Rect(x, y, width, height, std::nullopt, std::nullopt));
      AppendEtchedFrame(out, x, y, width, height);
      return;
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::TabControl:
    case ControlKind::TabSheet:
    case ControlKind::TrackBar:
    case ControlKind::Icon:
      // Only its box: what lies under it shows through.
      out.emplace_back(Rect(x, y, width, height, std::nullopt, std::nullopt));
      return;
    // Leaves the switch for the box below it. There is no default label, so a compiler that checks
    // switches over enums can point out a kind missing here.
    case ControlKind::Other:
      break;
  }
  out.emplace_back(Rect(x, y, width, height, Rgba{254, 215, 226}, Rgba{184, 50, 128}));
}

// A stand-in for a class nobody has here: a dashed box holding the class
// name over the caption (when it has one), the control's tag above it.
void DrawStandIn(Group& group, const ControlState& c, const Box& b) {
  group.shapes.emplace_back(Rect(b.x, b.y, b.width, b.height, Rgba{245, 243, 255}, kStandInEdge));
  // Has to follow the line that adds the rectangle: it changes the last shape and throws if that
  // is not a rectangle.
  std::get<RectShape>(group.shapes.back()).dashed = true;
  // Sits 2 pixels above the box and so carries no clip; the box's own clip would hide it.
  group.shapes.emplace_back(
      Text(b.x, b.y - 2, kTagPixels, kMutedInk, TextAnchor::Start, "tag", ControlTag(c)));
  TextShape name = Text(b.x + 3, TopBaseline(b.y + 2, b.look.size), b.look.size, kStandInEdge,
                        TextAnchor::Start, "class", c.className);
  name.bold = true;
  name.clip = b.clip;
  group.shapes.emplace_back(std::move(name));
  if (c.text.empty()) return;
  // One line step below the class name, so the two do not overlap; the control's clip cuts it when
  // the box is too low for both.
  TextShape caption = Text(b.x + 3, TopBaseline(b.y + 2 + b.step, b.look.size), b.look.size, kInk,
                           TextAnchor::Start, "caption", c.text);
  caption.bold = c.bold;
  caption.italic = c.italic;
  caption.clip = b.clip;
  group.shapes.emplace_back(std::move(caption));
}

// Builds the whole picture of one control. dx and dy move its screen position onto the page, and
// dpi scales the fixed parts, while the control's own bounds are used as recorded.
Group ControlDrawing(const ControlState& c, int dx, int dy, int dpi) {
  Box b;
  b.x = c.screen.left + dx;
  b.y = c.screen.top + dy;
  b.width = c.screen.width;
  b.height = c.screen.height;
  b.dpi = dpi;
  // Text at the pixel height of the font the control's window has, where
  // it is known: that is what the user sees, at any resolution. A class
  // without a font gets only the small note of its name.
  b.look.size = c.fontHeight && *c.fontHeight > 0 ? *c.fontHeight
                : c.fontSize                      ? FontPixels(*c.fontSize)
                                                  : kTagPixels;
  b.look.bold = c.bold;
  b.look.italic = c.italic;
  // Without a measured line height, 1.2 times the text size is taken: 12 gives 14.
  b.step = c.lineHeight > 0 ? c.lineHeight : static_cast<int>(std::lround(b.look.size * 1.2));
  // What is drawn inside the control shows only in its box, as on screen.
  b.clip = ClipRect{b.x, b.y, std::max(b.width, 0), std::max(b.height, 0)};

  Group group;
  group.role = std::string("control ") + KindName(c.kind);
  group.title = ControlTooltip(c);
  if (c.standIn) {
    group.role = "control stand-in";
    DrawStandIn(group, c, b);
    return group;
  }
  // A bevel's look follows its static style; the others' is their kind's.
  if (c.kind == ControlKind::Bevel && c.style != 0) {
    // Only the bare box for now; DrawBevel adds the look at the end under the same test of the
    // style, so the two conditions have to change together.
    group.shapes.emplace_back(Rect(b.x, b.y, b.width, b.height, std::nullopt, std::nullopt));
  } else {
    AppendControlBody(group.shapes, c.kind, b.x, b.y, b.width, b.height);
  }
  // Lines measured by the window win over guessed ones. Either way there is at least one line,
  // which the calls to front() below rely on.
  const std::vector<DrawnLine> lines =
      !c.lines.empty() ? c.lines : GuessedLines(c.text, GuessesMnemonics(c.kind), b.look.size);
  if (c.kind == ControlKind::GroupBox) {
    // An empty text closes the gap in the outline, although lines still holds one empty line.
    const int captionWidth = c.text.empty() ? 0 : lines.front().width;
    AppendGroupBoxOutline(group.shapes, b.x, b.y, b.width, b.height, b.look.size, captionWidth);
  }

  // The text has to exist and the kind has to show it. The switch below tests this before drawing
  // a caption, so that a tag inside the control and a caption never share the same spot.
  const bool captionShown = !c.text.empty() && ShowsWindowText(c.kind);
  const TextShape note =
      Text(b.x, b.y - 2, kTagPixels, kMutedInk, TextAnchor::Start, "tag", ControlTag(c));
  if (captionShown) {
    // With a caption inside, the name can only go above the control, in the small size.
    group.shapes.push_back(note);
  } else {
    switch (TagPlaceOf(c.kind)) {
      case TagPlace::Above:
        group.shapes.push_back(note);
        break;
      case TagPlace::Corner: {
        const Rgba color = c.kind == ControlKind::Frame ? Rgba{151, 90, 22} : kMutedInk;
        TextShape tag =
            ContainerName(b.x, b.y, b.width, b.height, b.look.size, color, "tag", ControlTag(c));
        tag.clip = b.clip;
        group.shapes.emplace_back(std::move(tag));
        break;
      }
      case TagPlace::Placeholder: {
        TextShape tag = Text(b.x + 4, CentredBaseline(b.y, b.height, b.look.size), b.look.size,
                             kMutedInk, TextAnchor::Start, "tag", ControlTag(c));
        // A memo's text starts at the top, so its tag moves from the middle to the baseline its
        // first line would have.
        if (c.kind == ControlKind::Memo) tag.y = TopBaseline(b.y + 3, b.look.size);
        tag.clip = b.clip;
        group.shapes.emplace_back(std::move(tag));
        break;
      }
      case TagPlace::Inside: {
        const bool groupBox = c.kind == ControlKind::GroupBox;
        // A group box has its tag where the caption would start, 8 pixels in on the top line; the
        // others have it centred like their caption.
        TextShape tag = groupBox
                            ? Text(b.x + 8, TopBaseline(b.y, b.look.size), b.look.size, kInk,
                                   TextAnchor::Start, "tag", ControlTag(c))
                            : Text(b.x + b.width / 2, CentredBaseline(b.y, b.height, b.look.size),
                                   b.look.size, kInk, TextAnchor::Middle, "tag", ControlTag(c));
        tag.clip = b.clip;
        group.shapes.emplace_back(std::move(tag));
        break;
      }
    }
  }

  switch (c.kind) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      // The glyph is drawn even without a caption; an empty list of lines just leaves out the text
      // beside it.
      DrawCheckBox(group, c, b, captionShown ? lines : std::vector<DrawnLine>{});
      break;
    case ControlKind::Label:
      if (captionShown) DrawLabel(group, c, b, lines);
      break;
    case ControlKind::Edit:
      // An edit shows a single line, so further lines of its text are not drawn.
      if (captionShown)
        AppendLine(group.shapes, lines.front(), Align::Left, b.x + 4,
                   CentredBaseline(b.y, b.height, b.look.size), b.look, b.clip, "caption");
      break;
    case ControlKind::Memo:
      if (captionShown)
        AppendLinesFromTop(group.shapes, lines, Align::Left, b.x + 4, b.y + 3, b.step, b.look,
                           Intersect(b.clip, b.Inset(2)), "caption");
      break;
    case ControlKind::GroupBox:
      if (captionShown)
        AppendLinesFromTop(group.shapes, lines, Align::Left, b.x + 8, b.y, b.step, b.look, b.clip,
                           "caption");
      break;
    case ControlKind::Button:
    case ControlKind::Panel:
    case ControlKind::Other:
      if (captionShown)
        AppendLinesCentred(group.shapes, lines, Align::Centre, b.x + b.width / 2, b.y, b.height,
                           b.step, b.look, b.clip, "caption");
      break;
    case ControlKind::ComboBox:
      DrawComboBox(group, c, b);
      break;
    case ControlKind::ListBox:
      // The one call that passes the selection on, so only a list box shows a highlighted row.
      AppendRows(group, c.items, c.selected, b.x + 3, b.y + 2, b.step, 0, b,
                 Intersect(b.clip, b.Inset(2)), "item");
      break;
    case ControlKind::ListView:
      DrawListView(group, c, b);
      break;
    case ControlKind::TreeView:
      // Starts 16 pixels in, which leaves room to the left of the top nodes for the line to each
      // of them.
      AppendRows(group, c.items, std::nullopt, b.x + b.Px(16), b.y + 2, b.step + b.Px(4), b.Px(19),
                 b, Intersect(b.clip, b.Inset(2)), "node");
      break;
    case ControlKind::TabControl:
      DrawTabControl(group, c, b);
      break;
    case ControlKind::StatusBar:
      DrawStatusBar(group, c, b);
      break;
    case ControlKind::ProgressBar:
      DrawProgressBar(group, c, b);
      break;
    case ControlKind::TrackBar:
      DrawTrackBar(group, c, b);
      break;
    case ControlKind::Icon:
      DrawIcon(group, c, b);
      break;
    case ControlKind::Bevel:
      if (c.style != 0) DrawBevel(group, c, b);
      break;
    // These are complete with their body and their tag.
    case ControlKind::Frame:
    case ControlKind::TabSheet:
    case ControlKind::Shape:
    case ControlKind::Splitter:
      break;
  }
  // Comes last, so the mark follows everything drawn for the control, and only when the state says
  // outright that the text does not fit.
  if (c.fits == false) group.groups.push_back(DoesNotFitMark(b.x, b.y, b.width, b.height));
  return group;
}

}  // namespace ampliform::preview
