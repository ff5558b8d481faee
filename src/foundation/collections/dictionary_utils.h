#pragma once

#include <algorithm>
#include <iterator>
#include <memory>

/// Look-ups that give a default in place of failing, and operations on a dictionary of collections.
///
/// Such a dictionary is any map whose values are `std::shared_ptr`s to a list, a set, a map or a `std::deque`, which
/// serves as queue and as stack: its front is the next to leave. An inner collection is missing when its key is absent
/// or its pointer is empty; adding makes it. Whatever changes the dictionary returns it, so that calls can be chained.
namespace Utils::DictionaryUtils {

template <class Map>
using Key = typename Map::key_type;
template <class Map>
using Inner = typename Map::mapped_type::element_type;
template <class Map>
using Item = typename Inner<Map>::value_type;

template <class Map>
typename Map::mapped_type GetValue(const Map& dictionary, const Key<Map>& key) {
  return dictionary.contains(key) ? dictionary.at(key) : typename Map::mapped_type();
}

template <class Range, class T>
bool Contains(const Range& array, const T& value) {
  return std::find(std::begin(array), std::end(array), value) != std::end(array);
}

/// The inner collection to loop over; a missing one reads as empty.
template <class Map>
const Inner<Map>& GetSubEnumerator(const Map& dictionary, const Key<Map>& key) {
  static const Inner<Map> empty{};
  const auto inner = GetValue(dictionary, key);
  return inner ? *inner : empty;
}

namespace detail {

template <class Map>
Inner<Map>& MakeInner(Map& dictionary, const Key<Map>& key) {
  auto& inner = dictionary[key];
  if (!inner) inner = std::make_shared<Inner<Map>>();
  return *inner;
}

template <class Map, class Change>
Map& ChangeInner(Map& dictionary, const Key<Map>& key, Change change) {
  if (const auto inner = GetValue(dictionary, key)) change(*inner);
  return dictionary;
}

}  // namespace detail

template <class Map>
auto GetSubValue(const Map& dictionary, const Key<Map>& key, const Key<Inner<Map>>& subKey) {
  return GetValue(GetSubEnumerator(dictionary, key), subKey);
}

template <class Map>
bool ContainsSubKey(const Map& dictionary, const Key<Map>& key, const Key<Inner<Map>>& subKey) {
  return GetSubEnumerator(dictionary, key).contains(subKey);
}

/// An inner map is searched by its values.
template <class Map, class T>
bool ContainsSubValue(const Map& dictionary, const Key<Map>& key, const T& subValue) {
  const auto& inner = GetSubEnumerator(dictionary, key);
  if constexpr (requires { typename Inner<Map>::mapped_type; }) {
    return std::any_of(inner.begin(), inner.end(), [&](const auto& entry) { return entry.second == subValue; });
  } else {
    return Contains(inner, subValue);
  }
}

/// For lists. With `isCoverExistedSubValue`, a value that is there already is not added again.
template <class Map>
Map& AddSubValue(Map& dictionary, const Key<Map>& key, const Item<Map>& subValue, bool isCoverExistedSubValue) {
  auto& list = detail::MakeInner(dictionary, key);
  if (!isCoverExistedSubValue || !Contains(list, subValue)) list.push_back(subValue);
  return dictionary;
}

/// For sets.
template <class Map>
Map& AddSubValue(Map& dictionary, const Key<Map>& key, const Item<Map>& subValue) {
  detail::MakeInner(dictionary, key).insert(subValue);
  return dictionary;
}

/// For maps. Only with `isCoverExistedSubValue` is an existing value replaced.
template <class Map>
Map& AddSubValue(Map& dictionary, const Key<Map>& key, const Key<Inner<Map>>& subKey,
                 const typename Inner<Map>::mapped_type& subValue, bool isCoverExistedSubValue) {
  auto& map = detail::MakeInner(dictionary, key);
  if (isCoverExistedSubValue || !map.contains(subKey)) map[subKey] = subValue;
  return dictionary;
}

template <class Map>
Map& SubEnqueue(Map& dictionary, const Key<Map>& key, const Item<Map>& subValue) {
  detail::MakeInner(dictionary, key).push_back(subValue);
  return dictionary;
}

template <class Map>
Map& SubPush(Map& dictionary, const Key<Map>& key, const Item<Map>& subValue) {
  detail::MakeInner(dictionary, key).push_front(subValue);
  return dictionary;
}

// These three give the default value when there is nothing to take.

template <class Map>
Item<Map> SubPeek(const Map& dictionary, const Key<Map>& key) {
  const auto& inner = GetSubEnumerator(dictionary, key);
  return inner.empty() ? Item<Map>() : inner.front();
}

template <class Map>
Item<Map> SubPop(Map& dictionary, const Key<Map>& key) {
  Item<Map> next = SubPeek(dictionary, key);
  detail::ChangeInner(dictionary, key, [](auto& inner) {
    if (!inner.empty()) inner.pop_front();
  });
  return next;
}

template <class Map>
Item<Map> SubDequeue(Map& dictionary, const Key<Map>& key) {
  return SubPop(dictionary, key);
}

/// From a list, its first occurrence.
template <class Map>
Map& RemoveSubValue(Map& dictionary, const Key<Map>& key, const Item<Map>& subValue) {
  return detail::ChangeInner(dictionary, key, [&](auto& inner) {
    if (const auto found = std::find(inner.begin(), inner.end(), subValue); found != inner.end()) inner.erase(found);
  });
}

template <class Map>
Map& RemoveSubKey(Map& dictionary, const Key<Map>& key, const Key<Inner<Map>>& subKey) {
  return detail::ChangeInner(dictionary, key, [&](auto& map) { map.erase(subKey); });
}

/// An index outside the list does nothing.
template <class Map>
Map& RemoveSubAt(Map& dictionary, const Key<Map>& key, int index) {
  return detail::ChangeInner(dictionary, key, [&](auto& list) {
    if (index >= 0 && index < std::ssize(list)) list.erase(std::next(list.begin(), index));
  });
}

/// The key of a missing collection stays, even with `isClearKey`.
template <class Map>
Map& ClearSub(Map& dictionary, const Key<Map>& key, bool isClearKey) {
  return detail::ChangeInner(dictionary, key, [&](auto& inner) {
    inner.clear();
    if (isClearKey) dictionary.erase(key);
  });
}

}  // namespace Utils::DictionaryUtils
