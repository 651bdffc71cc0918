#pragma once

#include <vector>

#include "game/progress/items/producer_model.h"
#include "game/progress/items/searched_item_model.h"
#include "runtime/random.h"

namespace game::progress {

/// The saved items of the episode in play, by which an interrupted episode goes on where it stopped.
/// The lists hold no nulls.
struct EpisodeItemsUserModel {
  bool AllItemsFound() const;
  std::vector<SearchedItemPtr> ProducedNotFoundSearchedItems() const;
  std::vector<ItemInProducerPtr> AllNotProducedNotFoundSearchedItems() const;
  /// What can be tapped now: the single items, then the released ones.
  std::vector<SearchedItemPtr> AllNotFoundSearchedItemsIncludingProduced() const;
  /// At most `count` items still inside producers: earlier ones first, at random among producers.
  std::vector<ItemInProducerPtr> NotFoundSearchedItemsNotProduced(int count, runtime::Random& random) const;
  /// The producer that holds or held this very item; null for a single item.
  ProducerPtr IsItemInsideProducer(const SearchedItemModel& item) const;

  void Describe(auto& member) {
    member("SingleSearchedItemModels", SingleSearchedItemModels);
    member("ProducerModels", ProducerModels);
  }

  std::vector<SearchedItemPtr> SingleSearchedItemModels;
  std::vector<ProducerPtr> ProducerModels;
};

void ReadJson(const runtime::JsonReader& reader, EpisodeItemsUserModel& model);

}  // namespace game::progress
