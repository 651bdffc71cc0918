/*
 * Turns rewards into their texts, because comparing lists of pointers would compare identities,
 * not contents. Order and duplicates are kept; entries must not be null.
 */
#pragma once

#include <string>
#include <vector>

#include "game/rewards/reward.h"

namespace support {

/// Makes reward lists comparable: `EXPECT_EQ(RewardTexts(granted), RewardTexts({Coins(5)}))`.
inline std::vector<std::string> RewardTexts(const game::rewards::RewardList& rewards) {
  std::vector<std::string> texts;
  for (const game::rewards::RewardPtr& reward : rewards) texts.push_back(reward->ToString());
  return texts;
}

}  // namespace support
