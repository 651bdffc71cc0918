#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <string>
#include <vector>

namespace game::progress {

/// Groups in the order in which their keys first occur, each in the order of its source.
template <class T>
using Lookup = tsl::ordered_map<std::string, std::vector<T>>;

template <class T, class KeyOf>
Lookup<T> GroupBy(const std::vector<T>& source, KeyOf keyOf) {
  Lookup<T> groups;
  for (const T& element : source) groups[std::invoke(keyOf, element)].push_back(element);
  return groups;
}

/// The same keys, with as many elements under each.
template <class A, class B>
bool AreLookupCountsEqual(const Lookup<A>& first, const Lookup<B>& second) {
  if (first.size() != second.size()) return false;
  for (const auto& [key, group] : first) {
    const auto other = second.find(key);
    if (other == second.end() || other->second.size() != group.size()) return false;
  }
  return true;
}

}  // namespace game::progress
