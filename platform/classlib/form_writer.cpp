// Writing a form (or any component tree) as the text of a form file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <ampliform/classlib/errors.h>
#include <ampliform/classlib/formfile.h>
#include <ampliform/classlib/frames.h>
#include <ampliform/classlib/utf8.h>

#include "form_written.h"

namespace ampliform::vcl {

namespace {

// A string literal: printable text in quotes ('' for a quote), control
// characters as #n. Bytes that are not UTF-8 are written as U+FFFD, so the
// text always reads back.
std::string QuoteString(const std::string& s) {
  std::string out;
  bool open = false;
  std::size_t pos = 0;
  while (pos < s.size()) {
    char32_t cp = 0;
    std::size_t next = pos;
    if (!utf8::Decode(s, next, cp)) {
      cp = 0xFFFD;
      next = pos + 1;
    }
    if (cp < 0x20 || cp == 0x7F) {
      if (open) out += '\'';
      open = false;
      out += '#' + std::to_string(static_cast<unsigned>(cp));
    } else {
      if (!open) out += '\'';
      open = true;
      if (cp == '\'') {
        out += "''";
      } else if (cp == 0xFFFD && next == pos + 1) {
        utf8::Append(out, cp);
      } else {
        out.append(s, pos, next - pos);
      }
    }
    pos = next;
  }
  if (open) out += '\'';
  if (out.empty()) out = "''";
  return out;
}

std::string FormatValue(const TFormValue& v) {
  switch (v.kind) {
    case TFormValue::Kind::Integer:
      return std::to_string(v.integer);
    case TFormValue::Kind::Identifier:
      return v.text;
    case TFormValue::Kind::String:
      return QuoteString(v.text);
    case TFormValue::Kind::Set: {
      std::string out = "[";
      for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (i > 0) out += ", ";
        out += v.items[i];
      }
      return out + "]";
    }
  }
  return {};
}

// Collects a component's defined properties in definition order.
class DefinitionCollector : public TFiler {
 public:
  struct Definition {
    std::string name;
    std::function<void(TWriter&)> write;
    bool hasData;
  };

  void DefineProperty(const std::string& name, std::function<void(TReader&)> /*read*/,
                      std::function<void(TWriter&)> write, bool hasData) override {
    definitions.push_back({name, std::move(write), hasData});
  }

  std::vector<Definition> definitions;
};

// The deepest level of the text of root (root is level 1) and the first
// component written at it. Walks the tree with a list of its own rather than
// the call stack, so a tree built in code thousands of levels deep is
// measured safely. The owner and parent relations have no cycles, so neither
// has the walk.
struct Depth {
  int levels = 0;
  TComponent* deepest = nullptr;
};

Depth MeasureDepth(TComponent& root) {
  struct Pending {
    TComponent* component;
    TComponent* ownerRoot;
    int level;
  };
  std::vector<Pending> pending{{&root, &root, 1}};
  Depth depth;
  while (!pending.empty()) {
    const Pending p = pending.back();
    pending.pop_back();
    if (p.level > depth.levels) depth = {p.level, p.component};
    // Reversed on the list, the children are taken in the order they are
    // written, so the one reported is the first at its level.
    const std::size_t first = pending.size();
    ForEachWrittenChild(*p.component, *p.ownerRoot, [&](TComponent& child, TComponent& owner) {
      pending.push_back({&child, &owner, p.level + 1});
    });
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
  }
  return depth;
}

// "Name: TClass" as the object's header says, or the class of an unnamed one.
std::string DescribeComponent(const TComponent& c) {
  return c.Name().empty() ? c.ClassName() : c.Name() + ": " + c.ClassName();
}

// The columns a line at that depth is indented by: two a level, to at most
// kMaxIndentLevels levels. The nesting is told by "object" and "end", not by
// the indentation, and indenting every level made the text of deeply nested
// objects mostly spaces (a line at level 64 carried 126 of them).
std::size_t IndentColumns(int depth) {
  return static_cast<std::size_t>(std::min(depth, kMaxIndentLevels)) * 2;
}

// Collects the published values of obj, as written, after prefix.
class ValueCollector {
 public:
  // leaveOutDefaults: a value at its class's declared default is not
  // collected.
  ValueCollector(int fontDpi, WrittenValues& out, bool leaveOutDefaults = false)
      : fontDpi_(fontDpi), out_(out), leaveOutDefaults_(leaveOutDefaults) {}

  void Properties(TObject& obj, const std::string& prefix) {
    for (const TPropInfo* p : GetPropList(obj)) {
      if (p->IsStored && !p->IsStored(obj)) continue;
      if (leaveOutDefaults_ && p->Default && p->GetOrd && p->GetOrd(obj) == *p->Default) continue;
      const std::string name = prefix + p->Name;
      switch (p->Kind) {
        case TPropKind::Integer:
          if (p->GetOrd) out_.emplace_back(name, IntegerValue(p->GetOrd(obj)));
          break;
        case TPropKind::Boolean:
          if (p->GetOrd)
            out_.emplace_back(name, IdentValue(p->GetOrd(obj) != 0 ? "True" : "False"));
          break;
        case TPropKind::Enumeration:
          if (p->GetOrd) {
            const long long index = p->GetOrd(obj);
            const bool named = index >= 0 && index < static_cast<long long>(p->EnumNames.size());
            if (named) {
              out_.emplace_back(name, IdentValue(p->EnumNames[static_cast<std::size_t>(index)]));
            }
          }
          break;
        case TPropKind::Set:
          if (p->GetOrd) {
            TFormValue v;
            v.kind = TFormValue::Kind::Set;
            const long long mask = p->GetOrd(obj);
            for (std::size_t bit = 0; bit < p->EnumNames.size(); ++bit) {
              if ((mask >> bit) & 1) v.items.push_back(p->EnumNames[bit]);
            }
            out_.emplace_back(name, std::move(v));
          }
          break;
        case TPropKind::String:
          if (p->GetStr) {
            std::string s = p->GetStr(obj);
            if (!s.empty()) {
              TFormValue v;
              v.kind = TFormValue::Kind::String;
              v.text = std::move(s);
              out_.emplace_back(name, std::move(v));
            }
          }
          break;
        case TPropKind::Class:
          if (p->GetObj) {
            if (TObject* sub = p->GetObj(obj)) SubObject(*sub, name + ".");
          }
          break;
        case TPropKind::Reference:
          if (p->GetStr) {
            std::string s = p->GetStr(obj);
            if (!s.empty()) out_.emplace_back(name, IdentValue(std::move(s)));
          }
          break;
        case TPropKind::Method:  // events are not streamed
        case TPropKind::StringList:
        case TPropKind::Collection:
        case TPropKind::Kept:
          // Lists and collections are written by the save of the file read
          // (its document holds them); the writer's values have no kind
          // for them.
          break;
      }
    }
  }

  void Defined(TComponent& c) {
    DefinitionCollector collector;
    c.DefineProperties(collector);
    for (const auto& d : collector.definitions) {
      if (!d.hasData || !d.write) continue;
      TWriter writer;
      d.write(writer);
      if (writer.Value()) out_.emplace_back(d.name, *writer.Value());
    }
  }

 private:
  static TFormValue IntegerValue(long long value) {
    TFormValue v;
    v.kind = TFormValue::Kind::Integer;
    v.integer = static_cast<int>(value);
    return v;
  }
  static TFormValue IdentValue(std::string text) {
    TFormValue v;
    v.kind = TFormValue::Kind::Identifier;
    v.text = std::move(text);
    return v;
  }

  // A font bound to a resolution of its own is written at the form's, so
  // that its text reads back at the pixel height it has now.
  void SubObject(TObject& sub, const std::string& prefix) {
    auto* font = dynamic_cast<TFont*>(&sub);
    if (font == nullptr || fontDpi_ == 0 || font->PixelsPerInch() == 0 ||
        font->PixelsPerInch() == fontDpi_) {
      Properties(sub, prefix);
      return;
    }
    TFont written;
    written.Assign(*font);
    written.SetSize(RebindFontSize(font->Size(), font->PixelsPerInch(), fontDpi_));
    written.SetPixelsPerInch(0);
    Properties(written, prefix);
  }

  int fontDpi_;
  WrittenValues& out_;
  bool leaveOutDefaults_;
};

class FormWriter {
 public:
  FormWriter(int fontDpi, std::uint64_t maxBytes, bool leaveOutDefaults = false)
      : fontDpi_(fontDpi), maxBytes_(maxBytes), leaveOutDefaults_(leaveOutDefaults) {}

  std::string Write(TComponent& root, TComponent& ownerRoot) {
    WriteObject(root, 0, ownerRoot);
    return std::move(out_);
  }

 private:
  void Line(int depth, const std::string& text) {
    out_.append(IndentColumns(depth), ' ');
    out_ += text;
    out_ += '\n';
    // Checked as the text grows, so that no more than one line past the
    // limit is ever held.
    if (out_.size() > maxBytes_) {
      throw EWriteError("The text of the form is larger than the limit of " +
                        std::to_string(maxBytes_) + " bytes a form file is read with (" +
                        std::to_string(out_.size()) + " bytes when " +
                        DescribeComponent(*current_) + " was written), so it is not written");
    }
  }

  // ownerRoot: the form or frame whose components are written at this level.
  void WriteObject(TComponent& c, int depth, TComponent& ownerRoot) {
    current_ = &c;
    Line(depth, "object " + (c.Name().empty() ? "" : c.Name() + ": ") + c.ReadClassName());
    WrittenValues values;
    ValueCollector collector(fontDpi_, values, leaveOutDefaults_);
    collector.Properties(c, "");
    collector.Defined(c);
    for (const auto& [name, value] : values) {
      Line(depth + 1, name + " = " + FormatValue(value));
    }
    ForEachWrittenChild(c, ownerRoot, [&](TComponent& child, TComponent& childOwnerRoot) {
      WriteObject(child, depth + 1, childOwnerRoot);
    });
    current_ = &c;
    Line(depth, "end");
  }

  int fontDpi_;
  std::uint64_t maxBytes_;
  bool leaveOutDefaults_;
  TComponent* current_ = nullptr;  // the object whose lines are being written
  std::string out_;
};

}  // namespace

WrittenValues WrittenProperties(TComponent& c, int fontDpi) {
  WrittenValues out;
  ValueCollector collector(fontDpi, out);
  collector.Properties(c, "");
  collector.Defined(c);
  return out;
}

std::string WriteAddedObjectText(TComponent& c, TComponent& ownerRoot, int fontDpi) {
  FormWriter writer(fontDpi, kMaxFormFileBytes, true);
  return writer.Write(c, ownerRoot);
}

std::string WriteForm(const TComponent& root, std::uint64_t maxBytes) {
  // Writing reads values through the published getters, some of which need
  // the window (a form's client size) and so are not const.
  auto& tree = const_cast<TComponent&>(root);
  // Checked first: text that the reader refuses is never made, and the
  // writer's recursion below stays within kMaxNesting calls.
  const Depth depth = MeasureDepth(tree);
  if (depth.levels > kMaxNesting) {
    throw EWriteError("Objects nested " + std::to_string(depth.levels) + " levels deep (" +
                      DescribeComponent(*depth.deepest) +
                      ") cannot be written: a form file holds at most " +
                      std::to_string(kMaxNesting) + " levels");
  }
  const auto* form = dynamic_cast<const TCustomForm*>(&root);
  if (form != nullptr && form->FormFile()) {
    return WriteThroughFile(const_cast<TCustomForm&>(*form), *form->FormFile(), maxBytes);
  }
  FormWriter writer(form != nullptr ? form->PixelsPerInch() : 0, maxBytes);
  return writer.Write(tree, tree);
}

int FormNestingDepth(const TComponent& root) {
  // The traversal uses the same non-const accessors as the writer.
  return MeasureDepth(const_cast<TComponent&>(root)).levels;
}

}  // namespace ampliform::vcl
