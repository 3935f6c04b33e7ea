// The JSON report of the recorded states.
#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>
#include <utility>

#include "preview_json_writer.h"
#include "preview_report.h"
#include "preview_text.h"

namespace ampliform::preview {
namespace {

using Json = nlohmann::ordered_json;

// A name as the report holds it: invalid UTF-8 replaced as in the pictures,
// so that a name reads alike in every report.
Json Text(const std::string& text) {
  return SanitizeUtf8(text);
}

// An object to be filled with members members, known in advance so that it
// grows once: a long run makes millions of these.
Json ObjectOf(std::size_t members) {
  Json object(Json::value_t::object);
  object.get_ref<Json::object_t&>().reserve(members);
  return object;
}

Json FormJson(const FormState& form) {
  Json json = ObjectOf(10);
  json["left"] = form.left;
  json["top"] = form.top;
  json["width"] = form.width;
  json["height"] = form.height;
  json["clientWidth"] = form.clientWidth;
  json["clientHeight"] = form.clientHeight;
  json["fontSize"] = form.fontSize;
  json["maximized"] = form.maximized;
  json["minimized"] = form.minimized;
  json["dpi"] = form.dpi;
  json["monitor"] = form.monitor;
  return json;
}

Json ControlJson(const ControlState& control) {
  Json json = ObjectOf(13);
  json["name"] = Text(control.name);
  json["frame"] = control.frame ? Text(*control.frame) : Json();
  json["class"] = Text(control.className);
  json["left"] = control.left;
  json["top"] = control.top;
  json["width"] = control.width;
  json["height"] = control.height;
  json["fontSize"] = control.fontSize ? Json(*control.fontSize) : Json();
  json["fontHeight"] = control.fontHeight ? Json(*control.fontHeight) : Json();
  // The fit check: what the control's own text needs (or, without one to
  // fit, its first part's), and whether all its texts fit.
  json["text"] = Text(control.text);
  const TextCase* measured = control.texts.empty() ? nullptr : &control.texts.front();
  json["textWidth"] = measured != nullptr ? Json(measured->fit.text.width) : Json();
  json["textHeight"] = measured != nullptr ? Json(measured->fit.text.height) : Json();
  json["fits"] = control.fits ? Json(*control.fits) : Json();
  if (control.standIn) json["standIn"] = true;
  return json;
}

Json ScaleJson(const std::optional<ScaleState>& scale) {
  if (!scale) return Json();
  Json json = ObjectOf(2);
  json["x"] = scale->x;
  json["y"] = scale->y;
  return json;
}

Json StateJson(const StepState& state) {
  Json json = ObjectOf(4);
  json["step"] = Text(state.step);
  json["form"] = FormJson(state.form);
  json["scale"] = ScaleJson(state.scale);
  Json& controls = json["controls"] = Json::array();
  controls.get_ref<Json::array_t&>().reserve(state.controls.size());
  for (const ControlState& control : state.controls) controls.push_back(ControlJson(control));
  return json;
}

// The document around the states, {"states": [...]}, written as text so
// that the states can go out one at a time.
constexpr std::string_view kOpening = "{\n  \"states\": [";
constexpr std::string_view kFirstState = "\n    ";
constexpr std::string_view kNextState = ",\n    ";
constexpr int kStateDepth = 2;
constexpr std::string_view kClosingAfterStates = "\n  ],\n  \"notes\": ";
constexpr std::string_view kClosingWithoutStates = "],\n  \"notes\": ";
constexpr std::string_view kClosing = "\n}\n";

}  // namespace

JsonStatesStream::JsonStatesStream(std::ostream& out, std::size_t holdBytes)
    : out_(out), holdBytes_(holdBytes), text_(kOpening) {}

void JsonStatesStream::Add(const StepState& state) {
  text_ += empty_ ? kFirstState : kNextState;
  empty_ = false;
  AppendJson(text_, StateJson(state), kStateDepth);
  if (text_.size() > holdBytes_) streaming_ = true;
  if (streaming_) Drain();
}

void JsonStatesStream::Finish(const std::vector<std::string>& notes) {
  text_ += empty_ ? kClosingWithoutStates : kClosingAfterStates;
  Json list = Json::array();
  for (const std::string& note : notes) list.push_back(Text(note));
  AppendJson(text_, list, 1);
  text_ += kClosing;
  Drain();
  out_.flush();
}

// Only whole states and the document's opening are held: what is held can
// go out at any time.
void JsonStatesStream::Drain() {
  out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
  text_.clear();
}

std::string StatesToJson(const std::vector<StepState>& states,
                         const std::vector<std::string>& notes) {
  std::ostringstream out;
  JsonStatesStream stream(out);
  for (const StepState& state : states) stream.Add(state);
  stream.Finish(notes);
  return std::move(out).str();
}

}  // namespace ampliform::preview
