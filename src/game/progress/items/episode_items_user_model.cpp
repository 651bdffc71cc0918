/*
 * Answers which items of an episode are found, released or still held, by asking each producer and
 * joining in the single items. Nothing is cached, so each call reflects the flags of that moment.
 * The lists returned are new, but their pointers share the saved models, so finding an item
 * through one changes the episode.
 */
#include "game/progress/items/episode_items_user_model.h"

#include <algorithm>
#include <iterator>

#include "core/common/shuffle.h"
#include "runtime/json.h"

namespace game::progress {
namespace {

bool IsFound(const SearchedItemPtr& item) { return item->IsSearchedItemFound().Value(); }

}  // namespace

bool EpisodeItemsUserModel::AllItemsFound() const {
  // True for a model with no items at all, such as the one that `Complete` puts in place.
  return std::ranges::all_of(SingleSearchedItemModels, IsFound) &&
         std::ranges::all_of(ProducerModels, &ProducerModel::AllItemsFound);
}

std::vector<SearchedItemPtr> EpisodeItemsUserModel::ProducedNotFoundSearchedItems() const {
  std::vector<SearchedItemPtr> items;
  for (const ProducerPtr& producer : ProducerModels)
    std::ranges::copy(producer->ProducedNotFoundItems(), std::back_inserter(items));
  return items;
}

std::vector<ItemInProducerPtr> EpisodeItemsUserModel::AllNotProducedNotFoundSearchedItems() const {
  std::vector<ItemInProducerPtr> items;
  for (const ProducerPtr& producer : ProducerModels)
    std::ranges::copy(producer->NotProducedNotFoundItems(), std::back_inserter(items));
  return items;
}

std::vector<SearchedItemPtr> EpisodeItemsUserModel::AllNotFoundSearchedItemsIncludingProduced() const {
  std::vector<SearchedItemPtr> items;
  std::ranges::remove_copy_if(SingleSearchedItemModels, std::back_inserter(items), IsFound);
  std::ranges::copy(ProducedNotFoundSearchedItems(), std::back_inserter(items));
  return items;
}

std::vector<ItemInProducerPtr> EpisodeItemsUserModel::NotFoundSearchedItemsNotProduced(
    int count, runtime::Random& random) const {
  std::vector<ItemInProducerPtr> items = AllNotProducedNotFoundSearchedItems();
  core::Shuffle(items, random);
  // The sort is stable, so the shuffle above decides only between items of equal index. Two
  // untouched producers of three items give the indexes 0 0 1 1 2 2, and a count of 3 takes both
  // 0s and a random one of the 1s.
  std::ranges::stable_sort(items, {}, &SearchedItemModel::IndexInGroupWithSameID);
  // A negative count is raised to 0 before the cast, which would turn it into a huge size. A count
  // beyond the list returns the whole list.
  items.resize(std::min(items.size(), static_cast<size_t>(std::max(count, 0))));
  return items;
}

ProducerPtr EpisodeItemsUserModel::IsItemInsideProducer(const SearchedItemModel& item) const {
  for (const ProducerPtr& producer : ProducerModels)
    if (producer->IndexOf(item) >= 0) return producer;
  return nullptr;
}

void ReadJson(const runtime::JsonReader& reader, EpisodeItemsUserModel& model) {
  model.Describe(reader);
  // The queries dereference entries without a check, so nulls must go before the first of them
  // runs.
  std::erase(model.SingleSearchedItemModels, nullptr);
  std::erase(model.ProducerModels, nullptr);
}

}  // namespace game::progress
