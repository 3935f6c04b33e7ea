// The JSON report of the recorded states.
#include <sstream>
#include <utility>

#include "preview_json_writer.h"
#include "preview_report.h"

namespace ampliform::preview {
namespace {

using Layout = JsonWriter::Layout;

void WriteForm(JsonWriter& json, const FormState& form) {
  json.BeginObject(Layout::Inline);
  json.Key("left");
  json.Int(form.left);
  json.Key("top");
  json.Int(form.top);
  json.Key("width");
  json.Int(form.width);
  json.Key("height");
  json.Int(form.height);
  json.Key("clientWidth");
  json.Int(form.clientWidth);
  json.Key("clientHeight");
  json.Int(form.clientHeight);
  json.Key("fontSize");
  json.Int(form.fontSize);
  json.Key("maximized");
  json.Bool(form.maximized);
  json.Key("minimized");
  json.Bool(form.minimized);
  json.EndObject();
}

void WriteControl(JsonWriter& json, const ControlState& control) {
  json.BeginObject(Layout::Inline);
  json.Key("name");
  json.String(control.name);
  json.Key("frame");
  if (control.frame) {
    json.String(*control.frame);
  } else {
    json.Null();
  }
  json.Key("class");
  json.String(control.className);
  json.Key("left");
  json.Int(control.left);
  json.Key("top");
  json.Int(control.top);
  json.Key("width");
  json.Int(control.width);
  json.Key("height");
  json.Int(control.height);
  json.Key("fontSize");
  if (control.fontSize) {
    json.Int(*control.fontSize);
  } else {
    json.Null();
  }
  json.EndObject();
}

void WriteState(JsonWriter& json, const StepState& state) {
  json.BeginObject();
  json.Key("step");
  json.String(state.step);
  json.Key("form");
  WriteForm(json, state.form);
  json.Key("scale");
  if (state.scale) {
    json.BeginObject(Layout::Inline);
    json.Key("x");
    json.Double(state.scale->x);
    json.Key("y");
    json.Double(state.scale->y);
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("controls");
  json.BeginArray();
  for (const ControlState& control : state.controls) WriteControl(json, control);
  json.EndArray();
  json.EndObject();
}

}  // namespace

JsonStatesStream::JsonStatesStream(std::ostream& out, std::size_t holdBytes)
    : out_(out), holdBytes_(holdBytes), json_(text_) {
  json_.BeginObject();
  json_.Key("states");
  json_.BeginArray();
}

void JsonStatesStream::Add(const StepState& state) {
  WriteState(json_, state);
  if (text_.size() > holdBytes_) streaming_ = true;
  if (streaming_) Drain();
}

void JsonStatesStream::Finish() {
  json_.EndArray();
  json_.EndObject();
  Drain();
  out_.flush();
}

// The writer only appends to text_: what it holds can go out at any time.
void JsonStatesStream::Drain() {
  out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
  text_.clear();
}

std::string StatesToJson(const std::vector<StepState>& states) {
  std::ostringstream out;
  JsonStatesStream stream(out);
  for (const StepState& state : states) stream.Add(state);
  stream.Finish();
  return std::move(out).str();
}

}  // namespace ampliform::preview
