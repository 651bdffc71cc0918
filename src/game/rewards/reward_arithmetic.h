#pragma once

#include <cstdint>

#include "game/rewards/reward.h"

namespace game::rewards {

/// The nearest amount that can be held: from 0 to the largest `int`.
int ClampAmount(int64_t amount);

/// A reward of the same kind with a changed amount, clamped. A collection item is only copied.
/// Throws `std::out_of_range` for a reward without an amount.
RewardPtr CreateRewardWithAddingValue(const IReward& reward, int64_t valueToAdd);

/// Each of `rewards` that has an amount, changed by the first reward of its kind in the second list.
/// One with no partner keeps its amount; kinds that only the second list holds do not appear.
RewardList AddRewards(const RewardList& rewards, const RewardList& rewardsToAdd);
RewardList SubtractRewards(const RewardList& rewards, const RewardList& rewardsToSubtract);

/// Null when the list holds none.
RewardPtr FirstOfKind(const RewardList& rewards, RewardKind kind);

}  // namespace game::rewards
