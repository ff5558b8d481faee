/*
 * Turns an engine value into JSON text, either compact or with line breaks and tabs. A Serializer
 * serves one document: it walks the value recursively, appends to a single string and gives that
 * string away at the end. Write chooses by kind and sends containers back through itself one level
 * deeper. Kinds without a case of their own end as a list of vector components or, failing that,
 * as quoted text.
 */
#include <fmt/core.h>

#include "engine/core/convert.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/math/vector.h"
#include "foundation/json/json.h"

namespace GameBase::JsonExt {
namespace {

using engine::Value;
using Kind = Value::Kind;

// Works on UTF-16 units and leaves pure ASCII. A character beyond 16 bits becomes two escapes, its
// surrogate pair, as JSON requires.
std::string Quoted(std::string_view text) {
  // The two tables run in parallel: a line feed is at index 4 here, and index 4 of kLetters is
  // 'n'.
  constexpr std::u16string_view kEscaped = u"\"\\\b\f\n\r\t";
  constexpr std::string_view kLetters = "\"\\bfnrt";
  std::string quoted = "\"";
  for (const char16_t character : engine::ToUtf16(text)) {
    if (const std::size_t escape = kEscaped.find(character); escape != std::u16string_view::npos) {
      quoted += {'\\', kLetters[escape]};
    } else if (character >= ' ' && character <= '~') {
      quoted += static_cast<char>(character);
    } else {
      quoted += fmt::format("\\u{:04x}", unsigned{character});
    }
  }
  return quoted + '"';
}

class Serializer {
 public:
  explicit Serializer(bool pretty) : pretty_(pretty) {}

  // Moves the text out, so a Serializer is spent after one call; the && makes callers use a
  // temporary.
  std::string WriteDocument(const Value& value) && {
    Write(value, 0);
    return std::move(text_);
  }

 private:
  void Write(const Value& value, int depth) {
    // Throws before anything of the value is written. A value at exactly kMaxDepth still passes.
    if (depth > Json::kMaxDepth) throw engine::RangeError("the value is nested too deeply");
    // Asked before the switch, so an AngleList is never written by its kind.
    if (const AngleList* list = AngleList::In(value)) return WriteAngleList(*list, depth + 1);
    switch (value.kind()) {
      case Kind::Nil: text_ += "null"; break;
      case Kind::Bool: text_ += value.flag() ? "true" : "false"; break;
      case Kind::Int: text_ += value.type() ? Quoted(engine::ToText(value)) : engine::ToText(value); break;
      case Kind::Float:
      case Kind::Double: text_ += engine::ToText(value, "r"); break;
      case Kind::List:
      case Kind::Map: WriteCollection(value, depth + 1); break;
      default: WriteOther(value);
    }
  }

  void WriteAngleList(const AngleList& list, int depth) {
    text_ += '<';
    for (const Value& item : list.items) {
      // Compares addresses to find the first item, which works because the loop takes references;
      // with copies the first item would get a comma too.
      if (&item != &list.items.front()) text_ += ',';
      Write(item, depth);
    }
    text_ += '>';
  }

  void WriteCollection(const Value& collection, int depth) {
    const bool isMap = collection.kind() == Kind::Map;
    const std::vector<Value>& items = collection.items();
    text_ += isMap ? '{' : '[';
    ++indent_;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) text_ += ',';
      BreakLine();
      // A map's items alternate between key and value. The i++ steps from the key to its value,
      // which the Write below then takes: for k0, v0, k1, v1 the rounds start at 0 and 2.
      if (isMap) text_ += Quoted(engine::ToText(items[i++])) + ':';
      Write(engine::At(items, static_cast<long long>(i)), depth);
    }
    --indent_;
    // Skipped when empty, so that an empty collection stays "[]" or "{}" even in pretty output.
    if (!items.empty()) BreakLine();
    text_ += isMap ? '}' : ']';
  }

  // No components means that the value is no vector, and its text is quoted instead. The
  // components are parted by a comma and a space in compact output too.
  void WriteOther(const Value& value) {
    std::vector<std::string> components;
    for (const float component : ComponentsOf(value)) components.push_back(engine::ToText(component, "f4"));
    text_ += components.empty() ? Quoted(engine::ToText(value)) : '[' + engine::Join(components, ", ") + ']';
  }

  void BreakLine() {
    if (pretty_) text_.append("\n").append(indent_, '\t');
  }

  const bool pretty_;
  std::string text_;
  // Counts open lists and maps for the tabs. An AngleList adds to the depth but not to this.
  int indent_ = 0;
};

// Adds nothing for a value that Vector does not accept, so ComponentsOf can try the three types in
// turn. The axis count comes from the size, 12 / 4 = 3 for three floats, so a Vector must hold
// nothing but its floats.
template <class Vector>
void AppendComponents(const Value& value, std::vector<float>& components) {
  if (!engine::Convert<Vector>::Accepts(value)) return;
  const Vector vector = engine::Cast<Vector>(value);
  for (int axis = 0; axis < int{sizeof vector / sizeof(float)}; ++axis) components.push_back(vector[axis]);
}

}  // namespace

std::string Json::Serialize(const Value& value) { return Serializer(false).WriteDocument(value); }
std::string Json::SerializePretty(const Value& value) { return Serializer(true).WriteDocument(value); }

std::vector<float> ComponentsOf(const Value& vector) {
  std::vector<float> components;
  AppendComponents<engine::Vector2>(vector, components);
  AppendComponents<engine::Vector3>(vector, components);
  AppendComponents<engine::Vector4>(vector, components);
  return components;
}

}  // namespace GameBase::JsonExt
