/*
 * Builds a producer's settings and gets the item ID out of either kind of holder.
 */
#include "game/progress/items/item_configs.h"

#include <utility>

namespace game::progress {

ProducerConfig::ProducerConfig(std::string id, std::string searchedItemId,
                               progress::ProducingType producingType, int count,
                               progress::UserInteractionType userInteractionType)
    : ID(std::move(id)),
      SearchedItemId(std::move(searchedItemId)),
      ProducingType(producingType),
      UserInteractionType(userInteractionType),
      TotalCount(producingType == ProducingType::AnimatorTap ? 1 : count) {}

const std::string& SearchedItemIdOf(const IItemHolderConfig& config) {
  // The lambda's return type must stay a reference: by value, the function would return a
  // reference to a dead temporary. The result lives as long as `config`.
  return std::visit([](const auto& holder) -> const std::string& { return holder.SearchedItemId; }, config);
}

}  // namespace game::progress
