#pragma once

#include "game/boosters/booster_behaviour.h"
#include "game/rewards/reward.h"
#include "runtime/container.h"
#include "runtime/reactive_property.h"

namespace game::boosters {

class IBoosterBehaviourProvider {
 public:
  virtual ~IBoosterBehaviourProvider() = default;
  /// Throws for a value outside the enumeration.
  virtual IBoosterBehaviour& GetBehaviour(rewards::BoosterType boosterType) const = 0;
};

class IBoosterService {
 public:
  virtual ~IBoosterService() = default;
  /// Starts the booster unless it refuses. It neither waits for it nor charges the player.
  virtual bool TryExecute(rewards::BoosterType boosterType) = 0;
};

/// A booster in infinite mode costs nothing.
class IBoosterInfinityModeProvider {
 public:
  virtual ~IBoosterInfinityModeProvider() = default;
  /// Null for a booster that has no such mode.
  virtual const runtime::ReactiveProperty<bool>* IsInfinityModeFor(
      rewards::BoosterType boosterType) const = 0;
};

/// For the game scene: those three, `IMarkableFounder`, the behaviours and `BoosterViewModel::Factory`.
struct BoostersGameInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::boosters
