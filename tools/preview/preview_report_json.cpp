// The JSON report of the recorded states.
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

std::string StatesToJson(const std::vector<StepState>& states) {
  std::string text;
  JsonWriter json(text);
  json.BeginObject();
  json.Key("states");
  json.BeginArray();
  for (const StepState& state : states) WriteState(json, state);
  json.EndArray();
  json.EndObject();
  return text;
}

}  // namespace ampliform::preview
