#pragma once

#include <fmt/format.h>

#include <string>

namespace game::episode {

/// How far one goal has come.
struct Progress {
  /// The items of the goal's ID in the episode, those still inside producers included.
  int Target = 0;
  int Current = 0;

  bool IsCompleted() const { return Current >= Target; }
  /// "2/3"
  std::string ToText() const { return fmt::format("{}/{}", Current, Target); }

  friend bool operator==(Progress, Progress) = default;
};

}  // namespace game::episode
