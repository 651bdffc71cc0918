/*
 * Connects rewards to the stores they change: currencies, boosters and collections, with a trigger
 * to save them.
 */
#pragma once

#include "core/user_data/save_trigger.h"
#include "game/collections/collections.h"
#include "game/economy/user_data.h"
#include "game/rewards/reward_receiver.h"

namespace game::economy {

class RewardReceiver final : public rewards::IRewardReceiver {
 public:
  RewardReceiver(core::IUserDataProvider<CurrencyStorage>& currencies,
                 core::IUserDataProvider<BoosterStorage>& boosters,
                 collections::ICollectionsFacade& collections, core::ISaveTriggerProvider& saveTrigger)
      : _currencies(currencies), _boosters(boosters), _collections(collections), _saveTrigger(saveTrigger) {}

  void Receive(const rewards::RewardPtr& reward) override;
  // Handles the rewards one at a time, each with its own save request. An empty list does nothing.
  void Receive(const rewards::RewardList& rewards) override;

 private:
  // These four are references, so what they refer to must outlive the receiver.
  core::IUserDataProvider<CurrencyStorage>& _currencies;
  core::IUserDataProvider<BoosterStorage>& _boosters;
  collections::ICollectionsFacade& _collections;
  core::ISaveTriggerProvider& _saveTrigger;
};

}  // namespace game::economy
