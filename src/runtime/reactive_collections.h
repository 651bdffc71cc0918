#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/observable.h"

namespace runtime {

/// A list that reports what joins it, after the change.
template <class T>
class ReactiveCollection {
 public:
  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  size_t Count() const { return _items.size(); }
  bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

  void Add(T item) {
    _items.push_back(item);
    _added.Emit(item);
  }
  bool Remove(T item) {
    const auto found = std::ranges::find(_items, item);
    if (found == _items.end()) return false;
    _items.erase(found);
    return true;
  }
  void Clear() { _items.clear(); }

  Observable<T> ObserveAdd() const { return _added; }

 private:
  std::vector<T> _items;
  Subject<T> _added;
};

/// A map in order of insertion that reports what is added or replaced, after each change.
template <class Key, class Value>
class ReactiveDictionary {
 public:
  using Entry = std::pair<Key, Value>;

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  size_t Count() const { return _entries.size(); }
  bool ContainsKey(const Key& key) const { return _entries.contains(key); }
  /// Throws when the key is absent.
  const Value& At(const Key& key) const { return _entries.at(key); }
  const Value* Find(const Key& key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
  }

  /// Adds or replaces.
  void Set(Key key, Value value) {
    const bool added = _entries.insert_or_assign(key, value).second;
    (added ? _added : _replaced).Emit({std::move(key), std::move(value)});
  }
  bool Remove(const Key& key) { return _entries.erase(key) > 0; }
  void Clear() { _entries.clear(); }

  Observable<Entry> ObserveAdd() const { return _added; }
  /// Carries the new value.
  Observable<Entry> ObserveReplace() const { return _replaced; }

 private:
  tsl::ordered_map<Key, Value> _entries;
  Subject<Entry> _added;
  Subject<Entry> _replaced;
};

}  // namespace runtime
