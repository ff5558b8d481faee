/*
 * Implements a tagged union in which `kind_` says which member of the union is alive. Constructors
 * build one member and set the kind, Adopt copies or moves it from another value, and Release ends
 * it. Since the union does nothing by itself, these three must agree with Owns on which kinds hold
 * something to destroy. The accessors check the kind before they read and throw a CastError
 * through ThrowNot on a mismatch.
 */
#include "engine/core/value.h"

#include "engine/core/numbers.h"
#include "engine/core/type_info.h"

namespace engine {

Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}

Value::Value(const Object* object) {
  if (!object) return;
  // A dead object's memory lasts until the end of the frame in which it was destroyed.
  if (!object->alive()) {
    *this = Value(&object->typeInfo(), object->lifetime());
    return;
  }
  auto& target = const_cast<Object&>(*object);
  type_ = &target.typeInfo();
  // `owner` shares ownership when a shared_ptr manages the object and is null otherwise. The
  // handle alone tells whether the object still lives.
  std::construct_at(&held_, Held{target, target.weak_from_this().lock()});
  kind_ = Kind::Object;
}

Value::Value(const TypeInfo& type, const Ref<Object>& object, const std::shared_ptr<Object>& owner)
    : kind_(Kind::Object), type_(&type), held_{object, owner} {}

Value::Value(const TypeInfo* type, const Lifetime& destroyed) {
  // A lifetime that has not ended gives nil too, so this constructor never makes a living object.
  if (!type || !destroyed.key() || destroyed.alive()) return;
  type_ = type;
  std::construct_at(&held_, Held{Ref<Object>::Destroyed(destroyed), nullptr});
  kind_ = Kind::Object;
}

Value::Value(const std::shared_ptr<ScriptValue>& held) {
  if (!held) return;
  std::construct_at(&script_, held);
  kind_ = held->isFunction() ? Kind::Function : Kind::Table;
}

Value::Value(Kind kind, std::vector<Value> items)
    : kind_(kind), items_(std::make_shared<const std::vector<Value>>(std::move(items))) {}

// `bytes_` is zeroed first because equality compares all kStructSize bytes, including those past
// `size`. The caller must keep `size` within kStructSize.
Value::Value(const TypeInfo* type, const void* bytes, std::size_t size) : kind_(Kind::Struct), type_(type), bytes_{} {
  if (!type) throw InvalidOperationError("a struct must be described before it can be a value");
  std::memcpy(bytes_, bytes, size);
}

// Expects that this value owns nothing, since it constructs over the union without destroying what
// was there. The source keeps its kind even when moved from, and its own destructor cleans up what
// is left.
template <class Source>
void Value::Adopt(Source&& other) {
  switch (other.kind_) {
    case Kind::Nil: break;
    case Kind::Bool:
    case Kind::Int: integer_ = other.integer_; break;
    case Kind::Float:
    case Kind::Double: number_ = other.number_; break;
    case Kind::Text: std::construct_at(&text_, std::forward<Source>(other).text_); break;
    case Kind::Struct: std::memcpy(bytes_, other.bytes_, kStructSize); break;
    case Kind::Object: std::construct_at(&held_, std::forward<Source>(other).held_); break;
    case Kind::List:
    case Kind::Map:
    case Kind::Results: std::construct_at(&items_, other.items_); break;
    case Kind::Function:
    case Kind::Table: std::construct_at(&script_, other.script_); break;
  }
  kind_ = other.kind_;
  type_ = other.type_;
}

Value::Value(const Value& other) { Adopt(other); }

Value::Value(Value&& other) noexcept { Adopt(std::move(other)); }

// Taking `other` by value means that any copy is finished before the old content is released.
// Assigning a value to itself, or one of its own list items to it, therefore works.
Value& Value::operator=(Value other) noexcept {
  if (Owns()) Release();
  Adopt(std::move(other));
  return *this;
}

// Call only when Owns() is true: the default case takes whatever remains for a list, so a nil or a
// number would destroy a pointer that was never built.
void Value::Release() {
  switch (std::exchange(kind_, Kind::Nil)) {
    case Kind::Text: std::destroy_at(&text_); break;
    case Kind::Object: std::destroy_at(&held_); break;
    case Kind::Function:
    case Kind::Table: std::destroy_at(&script_); break;
    default: std::destroy_at(&items_); break;
  }
}

std::string Value::TypeName() const {
  switch (kind_) {
    case Kind::Nil: return "nil";
    case Kind::Bool: return "boolean";
    case Kind::Int:
    case Kind::Float:
    case Kind::Double: return "number";
    case Kind::Text: return "string";
    case Kind::Struct: return type_->name;
    case Kind::Object: return object() ? type_->name : "destroyed " + type_->name;
    case Kind::Function: return "function";
    default: return "table";
  }
}

void Value::ThrowNot(std::string_view wanted) const {
  throw CastError("expected " + std::string(wanted) + ", got " + TypeName());
}

bool Value::flag() const {
  if (kind_ != Kind::Bool) ThrowNot("boolean");
  return integer_ != 0;
}

double Value::OtherNumber() const {
  if (!isNumber()) ThrowNot("number");
  return kind_ == Kind::Int ? static_cast<double>(integer_) : number_;
}

// An Int skips the trip through double, which would round amounts beyond 2^53.
std::int64_t Value::integer() const { return kind_ == Kind::Int ? integer_ : Truncate<std::int64_t>(number()); }

const std::string& Value::text() const {
  if (kind_ != Kind::Text) ThrowNot("string");
  return text_;
}

const std::vector<Value>& Value::items() const {
  // Relies on List, Map and Results standing together in Kind, as `held` relies on Function and
  // Table coming last.
  if (kind_ < Kind::List || kind_ > Kind::Results) ThrowNot("list");
  return *items_;
}

const std::shared_ptr<ScriptValue>& Value::held() const {
  if (kind_ < Kind::Function) ThrowNot("table or function");
  return script_;
}

bool operator==(const Value& a, const Value& b) {
  using Kind = Value::Kind;
  // Numbers of different kinds meet as doubles, so Int 1 equals Double 1.0, while text "1" equals
  // neither.
  if (a.kind_ != b.kind_) return a.isNumber() && b.isNumber() && a.number() == b.number();
  switch (a.kind_) {
    case Kind::Nil: return true;
    case Kind::Bool:
    case Kind::Int: return a.integer_ == b.integer_;
    case Kind::Float:
    case Kind::Double: return a.number_ == b.number_;
    case Kind::Text: return a.text_ == b.text_;
    case Kind::Struct: return a.type_ == b.type_ && std::memcmp(a.bytes_, b.bytes_, Value::kStructSize) == 0;
    case Kind::Object: return ByIdentity()(a.held_.object, b.held_.object);
    case Kind::Function:
    case Kind::Table: return a.script_->identity() == b.script_->identity();
    // Compares the shared pointers: a copy equals its source, but two lists built separately
    // differ even with the same items.
    default: return a.items_ == b.items_;
  }
}

std::size_t Value::Hash() const {
  // Hashes as a double whatever the kind, because Int 1 and Double 1.0 are equal and so must hash
  // alike.
  if (isNumber()) return std::hash<double>()(number());
  if (kind_ == Kind::Text) return std::hash<std::string>()(text_);
  if (kind_ == Kind::Object) return ByIdentity()(held_.object);
  if (kind_ >= Kind::Function) return std::hash<const void*>()(script_->identity());
  // Structs and lists hash by kind alone, which agrees with equality but puts all structs in one
  // bucket.
  return static_cast<std::size_t>(kind_);
}

}  // namespace engine
