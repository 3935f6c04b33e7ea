// The reports of the recorded states: JSON, a text table and SVG pictures.
// Pure functions of the states.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "preview_state.h"

namespace ampliform::preview {

// {"states": [...], "notes": [...]}: one entry per state, every key
// present; then the form file's notes, "FILE:LINE:COLUMN: text".
std::string StatesToJson(const std::vector<StepState>& states,
                         const std::vector<std::string>& notes = {});

// The same document written to a stream as the states come. The text is
// held back until it passes holdBytes, so that a run that fails leaves
// nothing on the stream; past that it goes out state by state, so that no
// more than one state's text is held at a time (a long run over many
// controls makes gigabytes of text). Such a run that fails half way leaves
// a document without its closing brackets, which no JSON reader takes for a
// whole one.
class JsonStatesStream {
 public:
  static constexpr std::size_t kDefaultHoldBytes = std::size_t{8} << 20;

  explicit JsonStatesStream(std::ostream& out, std::size_t holdBytes = kDefaultHoldBytes);
  JsonStatesStream(const JsonStatesStream&) = delete;
  JsonStatesStream& operator=(const JsonStatesStream&) = delete;

  void Add(const StepState& state);
  // Closes the document with "notes" (the form file's notes) after the
  // states, and writes what is still held; flushes the stream.
  void Finish(const std::vector<std::string>& notes = {});

 private:
  void Drain();

  std::ostream& out_;
  std::size_t holdBytes_;
  bool streaming_ = false;
  bool empty_ = true;  // no state added yet
  std::string text_;
};

// A short human-readable table of one state.
std::string StateToTable(const StepState& state);

// A picture of one state: the form's window and client area and every
// control as a labelled rectangle, styled by kind. A complete SVG document.
std::string StateToSvg(const StepState& state);

// Every state side by side, one panel each (step, client size, scales),
// so that the form's scaling reads at a glance. A complete SVG document.
std::string StatesToSvg(const std::vector<StepState>& states);

// The same document made as the states come, for a run of many states of
// many controls: each state's panel is handed to body as soon as it is
// added and then let go, so that memory holds one state's panel at a time.
// The picture's size and headline depend on every state, so its start
// comes last: Head() is the text that goes before everything given to body,
// Tail() the text after it; Head() + body + Tail() is StatesToSvg of the
// states added.
class StatesSvgStream {
 public:
  explicit StatesSvgStream(std::function<void(std::string_view)> body);

  void Add(const StepState& state);
  // Both after the last Add; Head() first.
  [[nodiscard]] std::string Head();
  [[nodiscard]] std::string Tail();

 private:
  std::function<void(std::string_view)> body_;
  std::int64_t rowWidth_ = 0;  // of the panels so far, with the gaps between them
  int rowHeight_ = 0;
  std::size_t count_ = 0;
  std::string formName_;  // the first state's
  bool textMarked_ = false;
  int clipCount_ = 0;
  int height_ = 0;  // of the whole picture, once Head has been made
};

// The texts of the state that do not fit, one line each, in control order:
// "STEP: NAME: 'TEXT' NEEDSxNEEDS in ROOMxROOM" (what the text needs, and
// the room its control gives it). Empty when every text fits.
std::string FitListing(const StepState& state);

// The lower-case word for a kind ("button", "edit", ...).
const char* KindName(ControlKind kind);

}  // namespace ampliform::preview
