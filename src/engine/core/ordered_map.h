#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace engine {

/// A hash map that iterates in insertion order. Entries never move, and erasing one disturbs no other. A loop that
/// calls out to code that may erase should walk `Keys()` or `Values()`, which are copies.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) Append(key, value);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const K& key) const { return index_.contains(key); }

  const V* Find(const K& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

  /// Throws a KeyNotFoundError for an unknown key.
  const V& at(const K& key) const {
    if (const V* value = Find(key)) return *value;
    throw KeyNotFoundError("the key is not in the map");
  }
  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

  V& operator[](const K& key) {
    V* value = Find(key);
    return value ? *value : Append(key, V());
  }

  /// Throws an ArgumentError when the key is already there.
  V& Add(const K& key, V value) {
    if (contains(key)) throw ArgumentError("the key is already in the map");
    return Append(key, std::move(value));
  }

  bool erase(const K& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    // The value is destroyed last, when the map is whole again: its destructor may look at it.
    List removed;
    removed.splice(removed.end(), entries_, found->second);
    index_.erase(found);
    return true;
  }

  void clear() { *this = OrderedMap(); }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    for (const auto& entry : entries_) values.push_back(entry.second);
    return values;
  }

 private:
  using List = std::list<value_type>;

  V& Append(const K& key, V value) {
    const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
    index_.emplace(key, entry);
    return entry->second;
  }

  List entries_;
  std::unordered_map<K, typename List::iterator, Hash, Equal> index_;
};

}  // namespace engine
