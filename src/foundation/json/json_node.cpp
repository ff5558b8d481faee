/*
 * Wraps an engine value in a tree of nodes that scripts can query by key or index with defaults.
 * The constructor converts the children recursively and settles the node's type once; the
 * conversions then test that type and return the fallback when it does not fit. Children sit
 * behind shared pointers, so a change made through one copy of a node shows in its other copies. A
 * table of thunks offers the same conversions for types known only at run time.
 */
#include "foundation/json/json_node.h"

#include <algorithm>

#include "engine/core/format.h"
#include "foundation/json/json.h"

namespace GameBase::JsonExt {
namespace {

using engine::Value;
using Kind = Value::Kind;

struct Thunk {
  const std::type_info* type;
  Value (*convert)(const JsonNode&);
};

template <class T>
constexpr Thunk kThunkOf{&typeid(T), [](const JsonNode& node) { return Value(node.to(T())); }};

const Thunk* FindThunk(const std::type_info& type) {
  static constexpr Thunk kThunks[] = {
      kThunkOf<int>,         kThunkOf<float>,           kThunkOf<double>,          kThunkOf<bool>,
      kThunkOf<std::string>, kThunkOf<engine::Vector2>, kThunkOf<engine::Vector3>, kThunkOf<engine::Vector4>};
  // Compares the `type_info` objects by value, because their addresses need not be the same for
  // one type throughout a program.
  const auto found = std::ranges::find_if(kThunks, [&](const Thunk& thunk) { return *thunk.type == type; });
  return found == std::end(kThunks) ? nullptr : found;
}

template <class Items>
std::shared_ptr<JsonNode::List> NodesOf(const Items& items) {
  // Building the vector from the range runs the `JsonNode` constructor on each element, which
  // converts nested values in turn.
  return std::make_shared<JsonNode::List>(items.begin(), items.end());
}

}  // namespace

JsonNode::JsonNode(const Value& value) : rawData(value) {
  if (value.kind() == Kind::Map) {
    dictData = std::make_shared<Dict>();
    const std::vector<Value>& items = value.items();
    // A map keeps its keys and values alternately in one list, hence the step of two. Keys that
    // are not text are converted to it.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) set(engine::ToText(items[i]), items[i + 1]);
  } else if (value.kind() == Kind::List) {
    listData = NodesOf(value.items());
  } else if (const AngleList* list = AngleList::In(value)) {
    listData = NodesOf(list->items);
  } else if (const std::vector<float> components = ComponentsOf(value); !components.empty()) {
    listData = NodesOf(components);
  }
  using enum NodeType;
  // Nil is tested first and the containers next, so VAL is left for flags, numbers and whatever
  // has no other form.
  nodeType = value.isNil() ? NUL : dictData ? DICT : listData ? LST : value.kind() == Kind::Text ? STR : VAL;
}

// The flag travels as 1 or 0, so a fallback of true comes back as true.
bool JsonNode::toBool(bool fallback) const { return toDouble(fallback) != 0; }

int JsonNode::toInt(int fallback) const {
  const double rounded = std::nearbyint(toDouble(fallback));
  // A value that changes when narrowed lies outside the range of int. NaN equals nothing, so it
  // throws here as well.
  if (engine::Truncate(rounded) != rounded) throw engine::OverflowError("the number does not fit 32 bits");
  return engine::Truncate(rounded);
}

double JsonNode::toDouble(double fallback) const {
  if (nodeType != NodeType::VAL) return fallback;
  return rawData.kind() == Kind::Bool ? rawData.flag() : rawData.number();
}

std::string JsonNode::toString(std::string fallback) const {
  return nodeType == NodeType::STR ? rawData.text() : fallback;
}

const JsonNode::List& JsonNode::toList() const {
  // The reference must outlive the call, so nodes without children share one static empty list.
  static const List none;
  return listData ? *listData : none;
}

const JsonNode::Dict& JsonNode::toDict() const {
  static const Dict none;
  return dictData ? *dictData : none;
}

JsonNode JsonNode::get(const std::string& key) const {
  const JsonNode* child = toDict().Find(key);
  // A not-found node has no children either, so a chain of lookups can run past a missing key and
  // still end in the fallback.
  return child ? *child : NotFound();
}

JsonNode JsonNode::get(int index) const {
  return index >= 0 && index < std::ssize(toList()) ? toList()[index] : NotFound();
}

// Can be const because it changes the shared children and not the node's own members.
void JsonNode::set(const std::string& key, JsonNode child) const { engine::Require(dictData)[key] = std::move(child); }
void JsonNode::set(int index, JsonNode child) const { engine::At(engine::Require(listData), index) = std::move(child); }

bool JsonNode::isValueType(const std::type_info& type) { return FindThunk(type) != nullptr; }

Value JsonNode::thunkVal(const std::type_info& type, const JsonNode& node) {
  const Thunk* thunk = FindThunk(type);
  return thunk ? thunk->convert(node) : node.rawData;
}

JsonNode JsonNode::NotFound() {
  JsonNode node;
  node.notFound = true;
  return node;
}

}  // namespace GameBase::JsonExt
