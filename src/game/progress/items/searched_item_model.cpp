/*
 * Creates searched items and turns them found, by a plain find or by a magnet with a target point.
 */
#include "game/progress/items/searched_item_model.h"

#include <utility>

namespace game::progress {

SearchedItemPtr SearchedItemModel::Factory::Create(std::string id, int index) const {
  return std::make_shared<SearchedItemModel>(std::move(id), index);
}

SearchedItemModel::SearchedItemModel(std::string id, int indexInGroupWithSameId)
    : _id(std::move(id)), _indexInGroup(indexInGroupWithSameId) {}

void SearchedItemModel::Find() { _isFound.Set(true); }

void SearchedItemModel::ForceFind(engine::Vec2 targetPoint) {
  // An item already found keeps its booster flag as it was and emits no second pull.
  if (_isFound.Value()) return;
  _isFoundWithBooster.Set(true);
  _isFound.Set(true);
  _forceFoundWithMagnet.Emit(targetPoint);
}

}  // namespace game::progress
