/*
 * Holds the parts of value conversion that need no template: access to items and entries that
 * treats host lists and script tables alike, the wrapper through which scripts call a host
 * function, and the Bytes conversion that also takes text.
 */
#include "engine/core/convert.h"

#include <algorithm>

namespace engine {
namespace {

class HostFunctionValue final : public ScriptValue {
 public:
  HostFunctionValue(std::function<Value(Arguments)> function, const void* identity)
      : function_(std::move(function)), identity_(identity) {}

  bool valid() const override { return true; }
  bool isFunction() const override { return true; }
  // Without a lent identity the wrapper's own address serves, so two wrappers around the same
  // method have different identities.
  const void* identity() const override { return identity_ ? identity_ : this; }
  Value Call(Arguments arguments) override { return function_(arguments); }

  Value Get(const Value&) const override { return {}; }
  void Set(const Value&, const Value&) override {}
  std::vector<Value> Items() const override { return {}; }
  std::vector<std::pair<Value, Value>> Entries() const override { return {}; }

 private:
  std::function<Value(Arguments)> function_;
  const void* identity_;
};

}  // namespace

namespace detail {

std::vector<Value> ItemsOf(const Value& list) {
  return list.kind() == Value::Kind::Table ? list.held()->Items() : list.items();
}

// A host map is one flat list of alternating keys and values: k1, v1, k2, v2 gives two pairs, and
// an unpaired last item is skipped.
std::vector<std::pair<Value, Value>> EntriesOf(const Value& map) {
  if (map.kind() == Value::Kind::Table) return map.held()->Entries();
  std::vector<std::pair<Value, Value>> entries;
  const std::vector<Value>& items = map.items();
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) entries.emplace_back(items[i], items[i + 1]);
  return entries;
}

// An empty list passes, whatever the item type.
bool IsListOf(const Value& value, bool (*accepts)(const Value&)) {
  if (value.kind() != Value::Kind::List && value.kind() != Value::Kind::Table) return false;
  return std::ranges::all_of(ItemsOf(value), accepts);
}

Value HostFunction(std::function<Value(Arguments)> function, const CallbackIdentity& identity) {
  // A target alone does not tell its methods apart, so only a free callback can lend its identity.
  const bool isFree = identity == CallbackIdentity{identity.target};
  return std::shared_ptr<ScriptValue>(
      std::make_shared<HostFunctionValue>(std::move(function), isFree ? identity.target : nullptr));
}

// The nil is static because the returned reference must outlive the call. Missing trailing
// arguments thus read as nil.
const Value& ArgumentOrNil(Arguments arguments, std::size_t index) {
  static const Value nil;
  return index < arguments.size() ? arguments[index] : nil;
}

}  // namespace detail

bool Convert<std::shared_ptr<Bytes>>::Accepts(const Value& value) {
  return value.kind() == Value::Kind::Text || detail::Nullable<Bytes>::Accepts(value);
}

// Expects a value that Accepts has passed, since the downcast is unchecked. Text is copied into
// new Bytes, so changing them leaves the script's string alone. Nil and a destroyed object both
// give a null pointer.
std::shared_ptr<Bytes> Convert<std::shared_ptr<Bytes>>::From(const Value& value) {
  if (value.kind() == Value::Kind::Text) return Bytes::Make(value.text());
  return value.object() ? Object::Share(static_cast<Bytes&>(*value.object())) : nullptr;
}

}  // namespace engine
