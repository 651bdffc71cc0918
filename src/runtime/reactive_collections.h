#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/observable.h"

namespace runtime {

/// A list that reports what joins and leaves it, after the change.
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
    _removed.Emit(item);
    return true;
  }
  void Clear() {
    for (const T& item : std::exchange(_items, {})) _removed.Emit(item);
  }

  Observable<T> ObserveAdd() const { return _added; }
  Observable<T> ObserveRemove() const { return _removed; }

 private:
  std::vector<T> _items;
  Subject<T> _added;
  Subject<T> _removed;
};

/// A map in order of insertion that reports its changes, after each.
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
  bool Remove(const Key& key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return false;
    const Entry entry(key, found->second);
    _entries.erase(found);
    _removed.Emit(entry);
    return true;
  }
  void Clear() {
    for (const Entry& entry : std::exchange(_entries, {})) _removed.Emit(entry);
  }

  Observable<Entry> ObserveAdd() const { return _added; }
  /// Carries the new value.
  Observable<Entry> ObserveReplace() const { return _replaced; }
  Observable<Entry> ObserveRemove() const { return _removed; }

 private:
  tsl::ordered_map<Key, Value> _entries;
  Subject<Entry> _added;
  Subject<Entry> _replaced;
  Subject<Entry> _removed;
};

}  // namespace runtime
