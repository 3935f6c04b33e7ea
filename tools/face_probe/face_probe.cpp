// ampliform-face-probe: measures the faces the text model of the simulated
// desktop knows, as the system draws them.
//
//   ampliform-face-probe table FACE...   one line per face, em height (6 to
//       40 pixels), weight and slant: the face drawn, the metrics and the
//       advance of every character U+0020 to U+00FF, separated by '|'
//   ampliform-face-probe check           every known face against the model
//       at the em heights 8 to 32, normal and bold, upright and italic, at
//       the screen's resolution; names each face whose advances or heights
//       differ and exits 1 then
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "sim/sim_face_tables.h"
#include "sim/sim_text_model.h"

namespace {

namespace sim = ampliform::os::sim;

// Draws real fonts through GDI and reads back their metrics and character widths, either to print
// them as table rows or to compare them with the simulated text model. Both modes loop over face,
// em height, weight and slant. Each combination is selected into the one screen context for a
// single pass of the innermost loop, so every measurement has to be taken while that selection
// lives. The table mode only reports, while the check mode also turns its findings into the exit
// code.
constexpr int kFirstHeight = 6;
constexpr int kLastHeight = 40;
constexpr int kFirstChecked = 8;
constexpr int kLastChecked = 32;

// A font selected into the screen's context for a scope.
class SelectedFont {
 public:
  SelectedFont(HDC dc, const wchar_t* face, int em, bool bold, bool italic) : dc_(dc) {
    LOGFONTW lf{};
    // A negative height asks GDI for that em height; a positive one would mean the cell height,
    // which includes the internal leading, and the widths would no longer match the em they are
    // listed under.
    lf.lfHeight = -em;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = italic ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    // Copies at most LF_FACESIZE - 1 characters into the zeroed structure, so the name stays
    // terminated even when it is cut.
    std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    font_ = CreateFontIndirectW(&lf);
    previous_ = SelectObject(dc_, font_);
  }
  ~SelectedFont() {
    // The earlier font goes back first, because a font must not be deleted while it is still
    // selected into a context.
    SelectObject(dc_, previous_);
    DeleteObject(font_);
  }
  // A copy would restore and delete the same font a second time.
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  HDC dc_;
  HFONT font_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// The screen's device context for the program's run.
class ScreenContext {
 public:
  ScreenContext() : dc_(GetDC(nullptr)) {}
  ~ScreenContext() { ReleaseDC(nullptr, dc_); }
  ScreenContext(const ScreenContext&) = delete;
  ScreenContext& operator=(const ScreenContext&) = delete;
  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

std::vector<INT> Advances(HDC dc) {
  // The buffer needs one entry for each character from the first model character to the last;
  // index i belongs to kFirstModelChar + i, which Check relies on.
  std::vector<INT> widths(sim::kModelChars, 0);
  GetCharWidth32W(dc, sim::kFirstModelChar, sim::kLastModelChar, widths.data());
  return widths;
}

LONG ExtentOf(HDC dc, std::wstring_view text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int Table(HDC dc, int argc, wchar_t** argv) {
  // Faces start at argv[2], after the mode. Each gives 35 heights times four styles, 140 lines;
  // with no face named nothing is printed and the result is still 0.
  for (int a = 2; a < argc; ++a) {
    for (int em = kFirstHeight; em <= kLastHeight; ++em) {
      for (const bool bold : {false, true}) {
        for (const bool italic : {false, true}) {
          const SelectedFont font(dc, argv[a], em, bold, italic);
          // GDI may substitute another font for the one asked for, so the name it really selected
          // is printed beside the requested one.
          wchar_t drawn[LF_FACESIZE] = {};
          GetTextFaceW(dc, LF_FACESIZE, drawn);
          TEXTMETRICW tm{};
          GetTextMetricsW(dc, &tm);
          std::printf("F|%ls|%d|%d|%d|%ls|%ld|%ld|%ld|%ld|%ld|%ld|%ld|%ld|%d|", argv[a], -em,
                      bold ? FW_BOLD : FW_NORMAL, italic ? 1 : 0, drawn, tm.tmHeight, tm.tmAscent,
                      tm.tmDescent, tm.tmInternalLeading, tm.tmExternalLeading, tm.tmAveCharWidth,
                      tm.tmMaxCharWidth, tm.tmWeight, tm.tmPitchAndFamily);
          const std::vector<INT> widths = Advances(dc);
          for (std::size_t i = 0; i < widths.size(); ++i) {
            std::printf("%s%d", i == 0 ? "" : ",", widths[i]);
          }
          std::printf("|%ld|%ld\n",
                      ExtentOf(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
                      ExtentOf(dc, L"The quick brown fox jumps over the lazy dog"));
        }
      }
    }
  }
  return 0;
}

// The names the model knows, with the family it takes each for, and one it
// does not (measured as the fallback).
constexpr const wchar_t* kCheckedFaces[] = {
    L"Tahoma",        L"MS Shell Dlg 2",  L"Segoe UI",
    L"MS Sans Serif", L"MS Shell Dlg",    L"Microsoft Sans Serif",
    L"Arial",         L"Times New Roman", L"Courier New",
    L"System",        L"No Such Face"};

int Check(HDC dc) {
  // The vertical resolution goes into every ModelFont, so the model computes for the same screen
  // the real fonts are measured on.
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  int differing = 0;
  for (const wchar_t* face : kCheckedFaces) {
    const std::wstring name(face);
    // The view points into name, which therefore has to outlive every use of it in this pass of
    // the loop.
    const sim::TextView view(reinterpret_cast<const WCHAR*>(name.c_str()), name.size());
    // Counts height and ascent comparisons as well as advances: each of the 100 fonts tried for a
    // face adds two plus the number of widths.
    int advances = 0;
    int wrong = 0;
    std::string first;
    for (int em = kFirstChecked; em <= kLastChecked; ++em) {
      for (const bool bold : {false, true}) {
        for (const bool italic : {false, true}) {
          const SelectedFont font(dc, face, em, bold, italic);
          const sim::ModelFont model{view, -em, bold, italic, dpi};
          TEXTMETRICW tm{};
          GetTextMetricsW(dc, &tm);
          const TEXTMETRICW expected = sim::TextMetricsModel(model);
          const std::vector<INT> widths = Advances(dc);
          // Counts every difference but words only the first one for the report. A negative c
          // means the measure belongs to no single character, so no code point is written.
          auto note = [&](const char* what, long real, long modelled, int c) {
            ++wrong;
            if (!first.empty()) return;
            char character[16] = "";
            if (c >= 0) std::snprintf(character, sizeof character, " of U+%04X", c);
            char line[200];
            std::snprintf(line, sizeof line, "%s%s at %d px%s%s: Wine %ld, the model %ld", what,
                          character, em, bold ? " bold" : "", italic ? " italic" : "", real,
                          modelled);
            first = line;
          };
          ++advances;
          if (tm.tmHeight != expected.tmHeight)
            note("the height", tm.tmHeight, expected.tmHeight, -1);
          if (tm.tmAscent != expected.tmAscent)
            note("the ascent", tm.tmAscent, expected.tmAscent, -1);
          for (int i = 0; i < static_cast<int>(widths.size()); ++i) {
            // A one-character string, passed with length 1, makes the modelled extent the
            // counterpart of that character's real width.
            const wchar_t c[2] = {static_cast<wchar_t>(sim::kFirstModelChar + i), 0};
            const LONG modelled =
                sim::TextExtentModel(model, sim::TextView(reinterpret_cast<const WCHAR*>(c), 1)).cx;
            ++advances;
            if (widths[static_cast<std::size_t>(i)] != modelled) {
              note("the advance", widths[static_cast<std::size_t>(i)], modelled,
                   sim::kFirstModelChar + i);
            }
          }
        }
      }
    }
    const std::string family(sim::ModelFamilyName(view));
    if (wrong == 0) {
      std::printf("face-probe: %ls as %s: %d measures agree at %d dpi\n", face, family.c_str(),
                  advances, dpi);
    } else {
      // Counts faces, not measures: one wrong measure is enough to make the whole run return 1,
      // but the remaining faces are still checked.
      ++differing;
      std::printf(
          "face-probe: %ls is not drawn as the model's %s at %d dpi: %d of %d measures differ, "
          "first %s (is the face installed and mapped? see tools/wine/wine-session.sh)\n",
          face, family.c_str(), dpi, wrong, advances, first.c_str());
    }
  }
  return differing == 0 ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const ScreenContext screen;
  // A missing argument becomes an empty mode, which matches neither word and so ends in the usage
  // text and exit code 2, distinct from the 1 of a failed check.
  const std::wstring mode = argc > 1 ? argv[1] : L"";
  if (mode == L"table") return Table(screen.Get(), argc, argv);
  if (mode == L"check") return Check(screen.Get());
  std::fprintf(stderr, "usage: ampliform-face-probe table FACE... | check\n");
  return 2;
}
