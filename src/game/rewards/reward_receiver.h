#pragma once

#include "game/rewards/reward.h"

namespace game::rewards {

/// The one way by which a granted reward reaches the player. Each reward requests a save.
class IRewardReceiver {
 public:
  virtual ~IRewardReceiver() = default;
  virtual void Receive(const RewardPtr& reward) = 0;
  virtual void Receive(const RewardList& rewards) = 0;
};

}  // namespace game::rewards
