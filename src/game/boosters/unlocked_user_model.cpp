/*
 * Keeps the list of unlocked boosters free of repeats and counts uses by the booster's number. The
 * two are independent: counting does not check for an unlock.
 */
#include "game/boosters/unlocked_user_model.h"

#include <algorithm>
#include <limits>

namespace game::boosters {

using rewards::BoosterType;

void BoostersUnlockedUserModel::Unlock(BoosterType boosterType) {
  if (IsUnlocked(boosterType)) return;
  _unlockedBoosters.push_back(boosterType);
  // Sent after the list has changed, so a subscriber that asks `IsUnlocked` gets true.
  _unlocked.Emit(boosterType);
}

bool BoostersUnlockedUserModel::IsUnlocked(BoosterType boosterType) const {
  return std::ranges::find(_unlockedBoosters, boosterType) != _unlockedBoosters.end();
}

const runtime::ReactiveProperty<int>& BoostersUnlockedUserModel::UsedTimes(BoosterType boosterType) {
  return _usedTimes[static_cast<int>(boosterType)];
}

bool BoostersUnlockedUserModel::ContainsUsedTimes(BoosterType boosterType) const {
  return _usedTimes.contains(static_cast<int>(boosterType));
}

void BoostersUnlockedUserModel::HandleUsingBooster(BoosterType boosterType) {
  auto& count = _usedTimes[static_cast<int>(boosterType)];
  // The count stops at the largest int, since one more would overflow.
  if (count.Value() < std::numeric_limits<int>::max()) count.Set(count.Value() + 1);
}

}  // namespace game::boosters
