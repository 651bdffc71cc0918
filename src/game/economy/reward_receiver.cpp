/*
 * Books a reward into the player's data according to its type, then requests a save. A reward of
 * another type changes no data but still requests one.
 */
#include "game/economy/reward_receiver.h"

using namespace game::rewards;

namespace game::economy {

void RewardReceiver::Receive(const RewardPtr& reward) {
  if (const auto* booster = As<RewardBooster>(reward))
    _boosters.Data().ChangeAmount(booster->BoosterType, booster->Value);
  else if (const auto* currency = As<RewardCurrency>(reward))
    _currencies.Data().ChangeAmount(currency->CurrencyType, currency->Value);
  else if (const auto* item = As<RewardCollectionItem>(reward))
    _collections.SetFoundItem(item->ItemId);
  _saveTrigger.RequestSave();
}

void RewardReceiver::Receive(const RewardList& rewards) {
  for (const RewardPtr& reward : rewards) Receive(reward);
}

}  // namespace game::economy
