/*
 * Keeps one process-wide registry of described classes and finds them by full name, short name or
 * C++ class. Register adds and indexes an entry, then returns it mutable so that its members can
 * be filled in. Member lookups walk from a type up its chain of bases, and CallByName goes from an
 * object to its description and on to the method.
 */
#include "engine/core/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// The types own the strings that the name maps view, and each is held by pointer so that its
// address outlasts growth of the vector.
struct Registry {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::unordered_map<std::string_view, TypeInfo*> byName;
  std::unordered_map<std::string_view, const TypeInfo*> byShortName;
  std::unordered_map<std::type_index, const TypeInfo*> byClass;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Searches the class's own list before its bases', so a redeclared member hides the inherited one.
// The result points into that list, and adding members may invalidate it.
template <class Member>
const Member* FindInherited(const TypeInfo* type, std::vector<Member> TypeInfo::*list, std::string_view name) {
  for (; type; type = type->base) {
    const auto found = std::ranges::find(type->*list, name, &Member::name);
    if (found != (type->*list).end()) return &*found;
  }
  return nullptr;
}

}  // namespace

// Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name is returned.
std::string_view TypeInfo::shortName() const { return std::string_view(name).substr(name.rfind('.') + 1); }

const MethodInfo* TypeInfo::FindMethod(std::string_view member) const {
  const MethodInfo* method = FindInherited(this, &TypeInfo::methods, member);
  // A base's constructor does not make this class.
  if (member == "New" && base && method == FindInherited(base, &TypeInfo::methods, member)) return nullptr;
  return method;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view member) const {
  return FindInherited(this, &TypeInfo::properties, member);
}

const FieldInfo* TypeInfo::FindField(std::string_view member) const {
  return FindInherited(this, &TypeInfo::fields, member);
}

std::vector<std::string> TypeInfo::ScriptMembers() const {
  std::set<std::string> names;
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const MethodInfo& method : type->methods) {
      // Asks this class, not `type`, so that an inherited "New" is left out.
      if (method.forScripts && !method.name.starts_with("__") && FindMethod(method.name)) names.insert(method.name);
    }
    for (const PropertyInfo& property : type->properties) names.insert(property.name);
    for (const auto& constant : type->constants) names.insert(constant.first);
  }
  return {names.begin(), names.end()};
}

void TypeInfo::CopyFields(void* target, const void* source, const Remap& remap) const {
  if (base) base->CopyFields(target, source, remap);
  for (const FieldInfo& field : fields) field.copy(field.access, target, source, remap);
}

std::span<const std::unique_ptr<TypeInfo>> TypeInfo::All() { return TheRegistry().types; }

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const Registry& registry = TheRegistry();
  if (const auto found = registry.byName.find(name); found != registry.byName.end()) return found->second;
  const auto found = registry.byShortName.find(name);
  return found == registry.byShortName.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Of(const Object& object) {
  // A class not seen before gets a null entry here, which the loop below fills in through the
  // reference. The answer is then remembered, so registration must come first.
  const TypeInfo*& known = TheRegistry().byClass[typeid(object)];
  if (known) return *known;
  for (const auto& type : All()) {
    // A match replaces the last one only when it derives from it, so the nearest base wins
    // whatever the order of registration.
    if (type->isInstance && type->isInstance(object) && (!known || type->IsA(known))) known = type.get();
  }
  if (!known) throw InvalidOperationError("the engine's types have not been registered");
  return *known;
}

TypeInfo& TypeInfo::Register(std::string_view name, Kind kind, const std::type_info* cppType) {
  Registry& registry = TheRegistry();
  if (const auto taken = registry.byName.find(name); taken != registry.byName.end()) {
    // Several folders may add to one set of statics, as they do to "Engine".
    if (kind == Kind::Statics && taken->second->kind == kind) return *taken->second;
    throw InvalidOperationError("the type " + std::string(name) + " is described twice");
  }

  TypeInfo& type = *registry.types.emplace_back(std::make_unique<TypeInfo>());
  type.name = name;
  type.kind = kind;
  type.cppType = cppType;
  // The key views `type.name`, so the name must be set before this and never change afterwards.
  registry.byName.emplace(type.name, &type);
  // emplace leaves an existing key alone, so the first type with a short name keeps it.
  registry.byShortName.emplace(type.shortName(), &type);
  if (cppType) registry.byClass[*cppType] = &type;
  return type;
}

bool CallByName(Object& target, std::string_view method, Arguments arguments) {
  const MethodInfo* found = target.typeInfo().FindMethod(method);
  if (!found) return false;
  // The object goes first because a method's overloads count it as a parameter.
  std::vector<Value> all{Value(target)};
  all.insert(all.end(), arguments.begin(), arguments.end());
  try {
    found->overloads.Call(all);
  } catch (const ArgumentError& error) {
    throw ArgumentError(found->overloads.name + ": " + error.what());
  }
  return true;
}

std::string NameOf(const TypeInfo* described, const std::type_info& type) {
  if (described) return described->name;
  // The demangled text is allocated with malloc, hence free; on failure it is null and the raw
  // name serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

}  // namespace engine
