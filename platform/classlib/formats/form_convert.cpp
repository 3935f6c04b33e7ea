// A document copied for writing in the other format: the pieces' sources,
// which are bytes of the format it was read in, are dropped.
#include <ampliform/formats/form_binary.h>

namespace ampliform::formats {

namespace {

FormValue WithoutSources(const FormValue& value);

std::vector<FormProperty> WithoutSources(const std::vector<FormProperty>& from) {
  std::vector<FormProperty> properties;
  properties.reserve(from.size());
  for (const FormProperty& p : from) properties.emplace_back(p.Name(), WithoutSources(p.Value()));
  return properties;
}

FormValue WithoutSources(const FormValue& value) {
  FormValue copy = value;
  for (FormValue& item : copy.items) item = WithoutSources(item);
  for (CollectionItem& item : copy.collection) item.properties = WithoutSources(item.properties);
  return copy;
}

FormObject WithoutSources(const FormObject& object) {
  FormObject copy(object.ObjectKind(), object.Name(), object.ClassName(), object.Index());
  copy.properties = WithoutSources(object.properties);
  copy.children.reserve(object.children.size());
  for (const FormObject& child : object.children) copy.AddChild(WithoutSources(child));
  return copy;
}

}  // namespace

FormDocument ConvertFormDocument(const FormDocument& document, FormDocument::Format format) {
  FormDocument copy;
  copy.format = format;
  copy.lineEnd = document.lineEnd;
  copy.root = WithoutSources(document.root);
  return copy;
}

}  // namespace ampliform::formats
