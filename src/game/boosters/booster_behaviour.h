#pragma once

#include "runtime/task.h"

namespace game::boosters {

/// What one booster does in the episode.
class IBoosterBehaviour {
 public:
  virtual ~IBoosterBehaviour() = default;
  /// A use that is refused costs the player nothing.
  virtual bool CanExecute() const { return true; }
  virtual runtime::Task<> Execute() = 0;
};

}  // namespace game::boosters
