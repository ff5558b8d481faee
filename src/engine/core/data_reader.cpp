/*
 * Reads one value of parsed JSON at a time and keeps the path that led to it, so that a refusal
 * goes through Fail and names the place in its ContentError. Items and operator[] hand out readers
 * for the children, with a longer path and the same links. Fields gives each value of an object to
 * the read function registered for its key, which may call Fields again for a nested record. A
 * reader holds only pointers to the JSON and the links, so both must outlive it.
 */
#include "engine/core/data_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/resource.h"
#include "engine/core/type_info.h"

namespace engine {

// Links that do not override this refuse each reference to a node; LinkedObject then adds the
// field's path to the message.
Object& DataLinks::FindObject(std::string_view, bool (*)(const Object&)) {
  throw ContentError("only templates and scenes can refer to nodes");
}

DataReader::DataReader(const Json& json, std::string where, DataLinks& links)
    : json_(&json), where_(std::move(where)), links_(&links) {}

bool DataReader::isNull() const { return json_->is_null(); }

bool DataReader::isNumber() const { return json_->is_number(); }

bool DataReader::isText() const { return json_->is_string(); }

bool DataReader::isList() const { return json_->is_array(); }

bool DataReader::Bool() const {
  Expect(json_->is_boolean(), "true or false");
  return json_->get<bool>();
}

double DataReader::Number() const {
  Expect(isNumber(), "a number");
  return json_->get<double>();
}

std::int64_t DataReader::Integer() const {
  // A number written with a fraction, even 3.0, is parsed as floating point and refused here.
  Expect(json_->is_number_integer(), "a whole number");
  return json_->get<std::int64_t>();
}

std::string DataReader::Text() const {
  Expect(isText(), "text");
  return json_->get<std::string>();
}

void DataReader::Floats(std::span<float> out) const {
  if (!isList() || json_->size() != out.size() ||
      !std::all_of(json_->begin(), json_->end(), std::mem_fn(&Json::is_number))) {
    Fail(fmt::format("expected a list of {} numbers", out.size()));
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = (*json_)[i].get<float>();
}

std::int64_t DataReader::Enumerator(const TypeInfo* type) const {
  // A number is taken as it is, without a check that some member has that value.
  if (!type || !isText()) return Integer();
  for (const auto& [name, member] : type->constants) {
    if (name == Text()) return member.integer();
  }
  Fail(fmt::format("{} has no member '{}'", type->name, Text()));
}

std::shared_ptr<Resource> DataReader::LinkedResource(const TypeInfo* wanted) const {
  const std::string reference = Text();
  if (!wanted) Fail("the field's type is not described");
  try {
    return links_->LoadResource(reference, *wanted);
  } catch (const ContentError& error) {
    // The links do not know which field asked, so their message is thrown again with this reader's
    // path in front.
    Fail(error.what());
  }
}

Object& DataReader::LinkedObject(bool (*wanted)(const Object&)) const {
  const std::string reference = Text();
  try {
    return links_->FindObject(reference, wanted);
  } catch (const ContentError& error) {
    Fail(error.what());
  }
}

std::vector<DataReader> DataReader::Items() const {
  Expect(isList(), "a list");
  std::vector<DataReader> items;
  // The size before the append is the new item's index: the third item of "points" becomes
  // "points[2]".
  for (const Json& item : *json_) items.emplace_back(item, fmt::format("{}[{}]", where_, items.size()), *links_);
  return items;
}

std::vector<std::string> DataReader::Keys() const {
  Expect(json_->is_object(), "an object");
  std::vector<std::string> keys;
  for (const auto& entry : json_->items()) keys.push_back(entry.key());
  return keys;
}

// A key whose value is null counts as present.
bool DataReader::Has(std::string_view key) const {
  Expect(json_->is_object(), "an object");
  return json_->contains(std::string(key));
}

DataReader DataReader::operator[](std::string_view key) const {
  if (!Has(key)) Fail(fmt::format("the field '{}' is missing", key));
  return {json_->at(std::string(key)), fmt::format("{}{}{}", where_, where_.empty() ? "" : ".", key), *links_};
}

void DataReader::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const std::string& key : Keys()) {
    // Failing from the child's reader puts the unknown key itself in the path.
    if (std::ranges::count(keys, key) == 0) (*this)[key].Fail("unknown field");
  }
}

void DataReader::Fields(const TypeInfo* type, void* target, std::string_view passOver) const {
  if (!type) Fail("the field's type is not described");
  for (const std::string& key : Keys()) {
    // Without the test for empty, a key "" would be skipped by default instead of refused.
    if (!passOver.empty() && key == passOver) continue;
    const DataReader value = (*this)[key];
    const FieldInfo* field = type->FindField(key);
    if (!field) value.Fail(fmt::format("{} has no such field", type->name));
    // The target must be the address that Data::Target gives, because the read function casts the
    // void pointer straight back, for an Object by way of Object*.
    field->read(field->access, target, value);
  }
}

void DataReader::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}{}{}", where_, where_.empty() ? "" : ": ", problem));
}

void DataReader::Expect(bool holds, std::string_view what) const {
  if (!holds) Fail(fmt::format("expected {}, got {}", what, json_->type_name()));
}

}  // namespace engine
