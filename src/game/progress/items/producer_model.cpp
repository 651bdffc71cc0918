/*
 * Keeps a row of items and releases them from front to back. Two flags on each item, released and
 * found, carry the state, and the queries sort the items by them. `Produce` sets the first flag
 * and then tells observers which item came out, while `Interrupt` changes no state and only passes
 * on an index.
 */
#include "game/progress/items/producer_model.h"

#include <algorithm>
#include <utility>

#include "runtime/json.h"
#include "runtime/log.h"

namespace game::progress {

ProducerPtr ProducerModel::Factory::Create(progress::ProducerConfig config, int index) const {
  return std::make_shared<ProducerModel>(std::move(config), index);
}

ProducerModel::ProducerModel(progress::ProducerConfig config, int indexInGroupWithSameId)
    : _config(std::move(config)), _indexInGroup(indexInGroupWithSameId) {
  // A count of 0 or less leaves the producer empty, and then `AllItemsProduced` and
  // `AllItemsFound` are both true from the start.
  for (int index = 0; index < _config.TotalCount; ++index)
    _itemsInside.push_back(std::make_shared<SearchedItemModelInProducer>(_config.SearchedItemId, index));
}

bool ProducerModel::AllItemsProduced() const {
  return std::ranges::all_of(_itemsInside, &SearchedItemModelInProducer::IsProduced);
}

// An item found before its release is in neither of the two lists below, yet it keeps this false
// until `Produce` reaches it.
bool ProducerModel::AllItemsFound() const {
  return std::ranges::all_of(_itemsInside, [](const ItemInProducerPtr& item) {
    return item->IsProduced && item->IsSearchedItemFound().Value();
  });
}

std::vector<SearchedItemPtr> ProducerModel::ProducedNotFoundItems() const {
  std::vector<SearchedItemPtr> items;
  for (const ItemInProducerPtr& item : _itemsInside)
    if (item->IsProduced && !item->IsSearchedItemFound().Value()) items.push_back(item);
  return items;
}

std::vector<ItemInProducerPtr> ProducerModel::NotProducedNotFoundItems() const {
  std::vector<ItemInProducerPtr> items;
  for (const ItemInProducerPtr& item : _itemsInside)
    if (!item->IsProduced && !item->IsSearchedItemFound().Value()) items.push_back(item);
  return items;
}

void ProducerModel::Produce() {
  // The position is taken from the saved flags, so a resumed producer goes on where it stopped:
  // with true, true, false it releases index 2.
  const auto next = std::ranges::find(_itemsInside, false, &SearchedItemModelInProducer::IsProduced);
  if (next == _itemsInside.end()) return;
  (*next)->IsProduced = true;
  // The flag and the mark are settled before the emit, so observers of the release see the
  // producer's new state.
  if (AllItemsProduced()) _isMarked.Set(false);
  _produced.Emit({*next, static_cast<int>(next - _itemsInside.begin())});
}

void ProducerModel::Interrupt(const SearchedItemModel& item) {
  const int index = IndexOf(item);
  runtime::LogDebug("[Interrupt Model  itemIndex {}", index);
  _interrupted.Emit(index);
}

// Compares addresses, because all items made by one producer share the same ID.
int ProducerModel::IndexOf(const SearchedItemModel& item) const {
  const auto found =
      std::ranges::find_if(_itemsInside, [&](const ItemInProducerPtr& own) { return own.get() == &item; });
  return found == _itemsInside.end() ? -1 : static_cast<int>(found - _itemsInside.begin());
}

void ReadJson(const runtime::JsonReader& reader, ProducerModel& model) {
  model.Describe(reader);
  // The list alone gives the count after loading. Dropping a null moves later items forward, so
  // their place here can then differ from their own saved index.
  std::erase(model._itemsInside, nullptr);
}

}  // namespace game::progress
