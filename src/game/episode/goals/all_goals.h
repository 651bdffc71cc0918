#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/episode/goals/progress.h"
#include "runtime/container.h"

namespace game::episode {

/// The goals panel as a found item sees it. Both throw `std::out_of_range` for an ID without a goal.
class IAllGoals {
 public:
  virtual ~IAllGoals() = default;
  /// The icon of the goal's cell.
  virtual engine::Node& GoalTransform(const std::string& itemID) const = 0;
  /// Live: the cell shows it only once the item has landed.
  virtual Progress GetProgress(const std::string& itemID) const = 0;
};

/// The panel, built in the scene's `GoalViewsContainer` when the episode starts, and its name bubble.
struct GoalsPanelInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
