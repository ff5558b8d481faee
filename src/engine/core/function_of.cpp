/*
 * Builds up the description of a type, one member at a time. AddMember wraps a callee and its
 * defaults in a Function and files it by role, either among the methods or as the getter or setter
 * of a property. Members are found by name, so repeated calls with one name gather overloads in a
 * single entry, and a getter and a setter meet in the same PropertyInfo.
 */
#include "engine/core/function_of.h"

#include <algorithm>

namespace engine::detail {
namespace {

template <class Member>
Member& FindOrAdd(std::vector<Member>& members, std::string_view name) {
  // The reference that comes back points into the vector, so it holds only until the next member
  // is added.
  const auto found = std::ranges::find(members, name, &Member::name);
  return found != members.end() ? *found : members.emplace_back(Member{std::string(name)});
}

}  // namespace

void AddMember(TypeInfo& type, Role role, std::string_view name, const Callee& callee,
               std::initializer_list<Value> defaults) {
  const std::string fullName = type.name + "." + std::string(name);
  const bool isStatic = role == Role::Static || role == Role::StaticGetter || role == Role::StaticSetter;
  // A member that is not static needs one parameter more than its defaults, for the object itself:
  // with two defaults it must have three parameters, where a static one gets by with two.
  if (callee.parameters.size() < defaults.size() + !isStatic) {
    throw InvalidOperationError(fullName + " is described with too few parameters");
  }
  Function function{callee.invoke, callee.callable,    callee.parameters, callee.variadic,
                    !isStatic,     callee.givesResult, callee.plain,      defaults};

  if (role == Role::Method || role == Role::Static || role == Role::Handler) {
    MethodInfo& method = FindOrAdd(type.methods, name);
    method.forScripts = role != Role::Handler;
    method.overloads.name = fullName;
    method.overloads.functions.push_back(std::move(function));
  } else {
    PropertyInfo& property = FindOrAdd(type.properties, name);
    property.isStatic = isStatic;
    property.get.name = property.set.name = fullName;
    const bool gets = role == Role::Getter || role == Role::StaticGetter;
    (gets ? property.get : property.set).functions.push_back(std::move(function));
  }
}

void AddField(TypeInfo& type, std::string_view name, const ErasedCallable& access, decltype(FieldInfo::read) read,
              decltype(FieldInfo::copy) copy) {
  type.fields.push_back({std::string(name), access, read, copy});
}

void AddConstant(TypeInfo& type, std::string_view name, const Value& value) {
  type.constants.emplace_back(name, value);
}

const TypeInfo* BaseOf(const TypeInfo& type, const TypeInfo* base) {
  if (!base) throw InvalidOperationError("the base of " + type.name + " must be described before it");
  return base;
}

}  // namespace engine::detail
