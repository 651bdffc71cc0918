/*
 * Adds and subtracts lists of rewards by building new lists, since the rewards themselves are
 * shared and const. Both operations run through `Combine` and differ only in the sign. It pairs
 * rewards by kind and leaves the clamping to `CreateRewardWithAddingValue`.
 */
#include "game/rewards/reward_arithmetic.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace game::rewards {
namespace {

// The result keeps the order of `rewards`. Subtracting 8 coins from 5 gives -3, clamped to 0, and
// the entry stays in the list.
RewardList Combine(const RewardList& rewards, const RewardList& changes, int64_t sign) {
  RewardList result;
  for (const RewardPtr& reward : rewards) {
    // Also drops null entries, which the code below would dereference.
    if (!As<AReward>(reward)) continue;
    const AReward* change = As<AReward>(FirstOfKind(changes, reward->GetRewardEnumType()));
    // `sign` is 64-bit, so the product cannot overflow. A reward without a partner is shared, not
    // copied.
    result.push_back(change ? CreateRewardWithAddingValue(*reward, sign * change->Value) : reward);
  }
  return result;
}

}  // namespace

int ClampAmount(int64_t amount) {
  return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

RewardPtr CreateRewardWithAddingValue(const IReward& reward, int64_t valueToAdd) {
  // The sum is 64-bit too: the largest `int` plus 1 is formed correctly and then clamped back.
  if (const auto* booster = dynamic_cast<const RewardBooster*>(&reward))
    return Boosters(booster->BoosterType, ClampAmount(booster->Value + valueToAdd));
  if (const auto* currency = dynamic_cast<const RewardCurrency*>(&reward))
    return std::make_shared<RewardCurrency>(currency->CurrencyType,
                                            ClampAmount(currency->Value + valueToAdd));
  // The constructor sets the amount to 1, so `valueToAdd` has no effect.
  if (const auto* item = dynamic_cast<const RewardCollectionItem*>(&reward))
    return std::make_shared<RewardCollectionItem>(item->ItemId);
  throw std::out_of_range("The reward has no amount: " + reward.ToString());
}

RewardList AddRewards(const RewardList& rewards, const RewardList& rewardsToAdd) {
  return Combine(rewards, rewardsToAdd, 1);
}

RewardList SubtractRewards(const RewardList& rewards, const RewardList& rewardsToSubtract) {
  return Combine(rewards, rewardsToSubtract, -1);
}

// Null entries are skipped. Variants are equal only if they hold the same enum type, so `Coin` and
// `Hint` differ although both are 0.
RewardPtr FirstOfKind(const RewardList& rewards, RewardKind kind) {
  const auto found = std::ranges::find_if(
      rewards, [&](const RewardPtr& reward) { return reward && reward->GetRewardEnumType() == kind; });
  return found == rewards.end() ? nullptr : *found;
}

}  // namespace game::rewards
