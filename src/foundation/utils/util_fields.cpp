// The members of Util that walk an object's fields.

#include <fmt/core.h>

#include <array>

#include "engine/core/format.h"
#include "foundation/utils/util.h"

namespace GameBase::UtilsExt::Util {
namespace {

using engine::ToText;
using engine::Value;
using Kind = Value::Kind;

/// Objects that point at each other would nest for ever.
constexpr int kMaxDepth = 64;

void RequireShallow(int depth) {
  if (depth > kMaxDepth) throw engine::RangeError("the description is nested too deeply");
}

bool IsGeneralType(const Value& value) {
  return value.isNumber() || value.kind() == Kind::Bool || value.kind() == Kind::Text;
}

/// Those of the bases first.
std::vector<const engine::PropertyInfo*> WritableProperties(const engine::TypeInfo* type) {
  if (!type) return {};
  auto properties = WritableProperties(type->base);
  for (const engine::PropertyInfo& property : type->properties) {
    if (!property.isStatic && !property.set.functions.empty()) properties.push_back(&property);
  }
  return properties;
}

struct Field {
  enum class Shape { General, Array, Dictionary, Record, Hidden };

  std::string name;
  Value value;
  /// As its setter declares it, such as "list of string": an absent value cannot tell.
  std::string type;

  Shape shape() const {
    if (IsGeneralType(value) || type == "string") return Shape::General;
    if (type.starts_with(kListPrefix)) return Shape::Array;
    if (type == "table") return Shape::Dictionary;
    return type.starts_with("Client.") ? Shape::Record : Shape::Hidden;
  }

  std::string elementName() const {
    const std::string element = type.substr(kListPrefix.size());
    if (element == "string") return "String";
    if (element == "boolean") return "Boolean";
    if (element != "number") return element.substr(element.rfind('.') + 1);
    const Value first = value.isNil() || value.items().empty() ? Value(0) : value.items().front();
    if (first.type()) return std::string(first.type()->shortName());
    return first.kind() == Kind::Int ? "Int32" : first.kind() == Kind::Float ? "Single" : "Double";
  }

  bool hasGeneralElements() const {
    const std::string element = type.substr(kListPrefix.size());
    return element == "string" || element == "boolean" || element == "number";
  }

  static constexpr std::string_view kListPrefix = "list of ";
};
using Shape = Field::Shape;

std::vector<Field> FieldsOf(const Value& obj) {
  std::vector<Field> fields;
  for (const engine::PropertyInfo* property : WritableProperties(obj.type())) {
    const std::string type = property->set.functions.front().parameters.back().typeName();
    Field field{property->name, property->get.Call({&obj, 1}), engine::ReplaceAll(type, " or nil", "")};
    if (field.shape() != Shape::Hidden) fields.push_back(std::move(field));
  }
  return fields;
}

bool IsMissing(const Value& value) { return value.isNil() || (value.kind() == Kind::Object && !value.object()); }

/// Drops the comma of a closing ", ".
std::string Closed(std::string text, std::string_view bracket) {
  if (text.ends_with(", ")) text.erase(text.size() - 2, 1);
  return text.append(bracket);
}

std::string Print(const Value& obj, const engine::MaybeText& space, int depth);

std::string PrintField(const Field& field, const std::string& prefix, int depth) {
  const Shape shape = field.shape();
  if (shape == Shape::General) return fmt::format("{}={}", field.name, Print(field.value, {}, depth));
  const std::string head = prefix + field.name;
  if (field.value.isNil()) return head + (shape == Shape::Array ? "(" + field.elementName() + ")=null" : "=null");
  if (shape == Shape::Record) return head + "=" + Print(field.value, prefix, depth);

  const std::string itemPrefix = prefix.empty() ? prefix : prefix + "    ";
  const std::vector<Value>& items = field.value.items();
  std::string text;
  if (shape == Shape::Array) {
    text = fmt::format("{}({},Length={})=[", head, field.elementName(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      text +=
          fmt::format("{}[{}]={}, ", field.hasGeneralElements() ? "" : itemPrefix, i, Print(items[i], prefix, depth));
    }
  } else {
    text = fmt::format("{}(Dictionary,Count={})=[", head, items.size() / 2);
    for (std::size_t i = 0; i < items.size(); i += 2) {
      text += fmt::format("{}\t{}={}, ", itemPrefix, ToText(items[i]), Print(items[i + 1], {}, depth));
    }
  }
  return Closed(text, "]");
}

std::string Print(const Value& obj, const engine::MaybeText& space, int depth) {
  if (IsMissing(obj)) return "null";
  if (IsGeneralType(obj)) return ToText(obj);
  RequireShallow(depth);
  const std::string prefix = space ? (space->empty() ? "\n" : *space) + "    " : "";
  std::string text = "{ ";
  for (const Field& field : FieldsOf(obj)) text += PrintField(field, prefix, depth + 1) + ", ";
  return Closed(text, "}");
}

std::string DescribeElements(const Field& field, int level) {
  constexpr int kLineLength = 40;
  const std::string indent(level + 1, '\t');
  const std::vector<Value>& items = field.value.items();
  std::string text, line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!field.hasGeneralElements()) line = fmt::format("{}\t", i);
    line += DescribeProto(items[i], level + 2) + ';';
    if (!field.hasGeneralElements() || engine::Utf16Length(line) >= kLineLength || i + 1 == items.size()) {
      text += indent + std::exchange(line, {}) + '\r';
    }
  }
  return text;
}

std::string DescribeEntries(const std::vector<Value>& items, const std::string& indent) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); i += 2) {
    text += fmt::format("{}\t{}={}\r", indent, ToText(items[i]), ToText(items[i + 1]));
  }
  return text;
}

/// What follows the field's name.
std::string DescribeField(const Field& field, int level) {
  const std::string indent(level, '\t');
  const auto block = [&](const std::string& lines) { return fmt::format("\r{0}[\r{1}{0}]\r", indent, lines); };
  const Value& value = field.value;
  if (field.shape() == Shape::Array) {
    const std::string head = fmt::format(" [{}] ", field.elementName());
    if (value.isNil()) return head + "null\r";
    return fmt::format("{}Length : {}{}", head, value.items().size(), block(DescribeElements(field, level)));
  }
  if (value.isNil() || field.shape() == Shape::General) return " = " + DescribeProto(value) + '\r';
  if (field.shape() == Shape::Record) return " = \r" + DescribeProto(value, level + 1, true, true);
  const std::vector<Value>& items = value.items();
  return fmt::format(" = [Dictionary](Count = {}){}", items.size() / 2, block(DescribeEntries(items, indent)));
}

}  // namespace

std::string PrintProto(const Value& obj, const engine::MaybeText& space) { return Print(obj, space, 0); }

std::string DescribeProto(const Value& obj, int level, bool firstTab, bool lastNewline) {
  RequireShallow(level);
  level = std::max(level, 0);
  const std::string indent(level, '\t');
  if (IsMissing(obj) || IsGeneralType(obj)) {
    const std::string text = obj.kind() == Kind::Text ? '"' + obj.text() + '"' : PrintProto(obj);
    return (firstTab ? indent : "") + text + (lastNewline ? "\r" : "");
  }

  std::string text;
  for (const Field& field : FieldsOf(obj)) {
    const bool isCollection = field.shape() == Shape::Array || field.shape() == Shape::Dictionary;
    if (firstTab || isCollection || !text.empty()) text += indent;
    text += field.name + DescribeField(field, level);
  }
  if (!lastNewline && text.ends_with('\r')) text.pop_back();
  return text;
}

void CopyFields(const engine::Object& origin, engine::Object& copy, const engine::TypeInfo& type) {
  for (const engine::PropertyInfo* property : WritableProperties(&type)) {
    property->set.Call(std::array{Value(copy), property->get.Call(std::array{Value(origin)})});
  }
}

}  // namespace GameBase::UtilsExt::Util
