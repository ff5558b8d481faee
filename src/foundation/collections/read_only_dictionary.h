/*
 * Wraps an ordered map by reference and forwards reads to it, while the writing methods all end in
 * Refuse. Since nothing is copied, changes made through the map itself show up here at once.
 */
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "engine/core/ordered_map.h"

/// A live view of a dictionary, which must outlive it. Every write throws an InvalidOperationError.
template <class K, class V>
class ReadOnlyDictionary {
 public:
  using Pair = std::pair<K, V>;

  explicit ReadOnlyDictionary(const engine::OrderedMap<K, V>& dictionary) : _dictionary(dictionary) {}
  // A temporary map would be gone after the full expression and leave the reference dangling, so
  // passing one does not compile.
  explicit ReadOnlyDictionary(engine::OrderedMap<K, V>&&) = delete;

  bool IsReadOnly() const { return true; }
  int Count() const { return static_cast<int>(_dictionary.size()); }
  std::vector<K> Keys() const { return _dictionary.Keys(); }
  std::vector<V> Values() const { return _dictionary.Values(); }
  auto begin() const { return _dictionary.begin(); }
  auto end() const { return _dictionary.end(); }

  bool ContainsKey(const K& key) const { return _dictionary.contains(key); }
  // An unknown key yields an empty optional, which differs even from a default value.
  bool Contains(const Pair& entry) const { return TryGetValue(entry.first) == entry.second; }
  std::optional<V> TryGetValue(const K& key) const { return ContainsKey(key) ? (*this)[key] : std::optional<V>(); }
  /// Throws a KeyNotFoundError for an unknown key.
  const V& operator[](const K& key) const { return _dictionary.at(key); }

  /// Throws a RangeError when the entries do not fit.
  void CopyTo(std::span<Pair> array, int index) const {
    // Entries are written as they are reached, so a failure leaves the earlier ones in the array:
    // three entries from index 2 into four places fill 2 and 3, then throw.
    for (const auto& entry : _dictionary) engine::At(array, index++) = entry;
  }

  void Set(const K&, const V&) { Refuse(); }
  void Add(const K&, const V&) { Refuse(); }
  void Add(const Pair&) { Refuse(); }
  void Remove(const K&) { Refuse(); }
  void Remove(const Pair&) { Refuse(); }
  void Clear() { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw engine::InvalidOperationError("This dictionary is read-only"); }

  const engine::OrderedMap<K, V>& _dictionary;
};
