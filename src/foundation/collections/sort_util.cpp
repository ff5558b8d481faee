/*
 * Orders two described objects by named properties. The form with several keys asks the one-key
 * form for each in turn, which reads the property from both objects and compares by the kind of
 * the first value.
 */
#include "foundation/collections/sort_util.h"

#include "engine/core/collation.h"
#include "engine/core/type_info.h"

namespace SortUtil {
namespace {

using engine::Value;
using Kind = Value::Kind;

Value MemberOf(const Value& record, const std::string& name) {
  const engine::TypeInfo& type = engine::Require(record.type());
  const engine::PropertyInfo* property = type.FindProperty(name);
  // A static property counts as missing, since it does not belong to the record.
  if (!property || property->isStatic) throw engine::KeyNotFoundError(type.name + " has no member " + name);
  return property->get.Call({&record, 1});
}

int CompareAscending(const Value& a, const Value& b) {
  if (a.kind() == Kind::Bool) return Sort(a.flag(), b.flag(), false);
  if (a.kind() == Kind::Int) return Sort(a.integer(), b.integer(), false);
  // Text against absent text gives 1 - 0 = 1, which puts the absent one first; two values that are
  // both not text give 0.
  const bool aIsText = a.kind() == Kind::Text, bIsText = b.kind() == Kind::Text;
  return aIsText && bIsText ? engine::Collate(a.text(), b.text()) : aIsText - bIsText;
}

}  // namespace

int Sort(std::int64_t a, std::int64_t b, bool isDesc) {
  // Comparing rather than subtracting cannot overflow, even at the ends of the range.
  const int order = (a > b) - (a < b);
  return isDesc ? -order : order;
}

int Sort(const Value& a, const Value& b, const std::string& key) {
  const bool isDesc = key.find('!') != std::string::npos;
  const std::string name = isDesc ? key.substr(1) : key;
  const int order = CompareAscending(MemberOf(a, name), MemberOf(b, name));
  return isDesc ? -order : order;
}

int Sort(const Value& a, const Value& b, const Keys& keys) {
  for (const std::string& key : keys) {
    // The first key that tells the objects apart decides, and later ones are not read.
    if (const int order = Sort(a, b, key)) return order;
  }
  return 0;
}

}  // namespace SortUtil
