#pragma once

#include <tsl/ordered_map.h>

#include <vector>

#include "core/user_data/data_container.h"
#include "game/rewards/reward.h"
#include "runtime/observable.h"
#include "runtime/reactive_property.h"

namespace game::boosters {

/// Which boosters the story has given the player, and how often each was used. Whoever changes it
/// requests the save.
class BoostersUnlockedUserModel {
 public:
  /// A booster is unlocked once and stays so.
  void Unlock(rewards::BoosterType boosterType);
  bool IsUnlocked(rewards::BoosterType boosterType) const;
  /// Each newly unlocked booster.
  runtime::Observable<rewards::BoosterType> Unlocked() const { return _unlocked; }

  /// Creates a missing count at 0.
  const runtime::ReactiveProperty<int>& UsedTimes(rewards::BoosterType boosterType);
  bool ContainsUsedTimes(rewards::BoosterType boosterType) const;
  void HandleUsingBooster(rewards::BoosterType boosterType);

  void Describe(auto& member) {
    member("_unlockedBoosters", _unlockedBoosters);
    member("_usedTimes", _usedTimes);
  }

 private:
  std::vector<rewards::BoosterType> _unlockedBoosters;
  /// By the booster's number. Entries never move.
  tsl::ordered_map<int, runtime::ReactiveProperty<int>> _usedTimes;
  runtime::Subject<rewards::BoosterType> _unlocked;
};

using BoostersUnlockedUserData = core::UserData<"BoostersUnlockedUserData", BoostersUnlockedUserModel>;

}  // namespace game::boosters
