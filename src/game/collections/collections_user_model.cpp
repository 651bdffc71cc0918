/*
 * Records finds and derives a collection's state from its item flags and its claimed flag. The
 * state is recomputed after each change made through these methods.
 */
#include "game/collections/collections_user_model.h"

#include <algorithm>

namespace game::collections {

void CollectionUserModel::SetItem(const std::string& itemId, bool isFound) {
  const auto listed = std::ranges::find(Items, itemId, &CollectionItemUserModel::ItemID);
  CollectionItemUserModel& item = listed != Items.end() ? *listed : Items.emplace_back();
  item.ItemID = itemId;
  item.IsFound.Set(isFound);
  UpdateState();
}

bool CollectionUserModel::IsAllFound() const {
  return !Items.empty() && std::ranges::all_of(Items, [](const auto& item) { return item.IsFound.Value(); });
}

void CollectionUserModel::UpdateState() {
  using enum CollectionState;
  // With two of three items found this gives InProgress, with the third WaitClaiming, and after
  // the claim Claimed. An unfound item added later brings InProgress back, but _isClaimed stays
  // set, so completing the collection again cannot pay twice.
  _state.Set(!IsAllFound() ? InProgress : _isClaimed ? Claimed : WaitClaiming);
}

bool CollectionUserModel::TrySetRewardAsClaimed() {
  if (State().Value() != CollectionState::WaitClaiming) return false;
  _isClaimed = true;
  UpdateState();
  return true;
}

const runtime::ReactiveProperty<CollectionState>& CollectionUserModel::State() {
  // Describe leaves the state out of the save, so a loaded model has to work it out before it is
  // read.
  UpdateState();
  return _state;
}

void AllCollectionsUserModel::SetItem(const std::string& collectionId, const std::string& itemId,
                                      bool isFound) {
  Collections.try_emplace(collectionId, collectionId).first.value().SetItem(itemId, isFound);
  if (isFound) NotShownInWindowItemExists.Set(true);
}

}  // namespace game::collections
