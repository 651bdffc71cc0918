/*
 * Ranks candidates in two groups, open items and then unfinished producers, and picks by distance
 * within the first group that has any. Both lists are built anew on each search, so a result
 * reflects the episode at that moment.
 */
#include "game/boosters/markable_founder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace game::boosters {
namespace {

/// The items that can be tapped, then the producers that still hold some.
std::array<std::vector<MarkablePtr>, 2> CandidatesByRank(const progress::EpisodeItemsUserModel& items) {
  const auto open = items.AllNotFoundSearchedItemsIncludingProduced();
  std::vector<MarkablePtr> producers;
  for (const auto& producer : items.ProducerModels)
    if (!producer->AllItemsProduced()) producers.push_back(producer);
  return {{{open.begin(), open.end()}, producers}};
}

}  // namespace

MarkablePtr MarkableFounder::FindNearestUnmarkedModel() const {
  for (auto& models : CandidatesByRank(_items.EpisodeItemsUserModel())) {
    // Filtering each group before testing it lets an unmarked producer win once every open item is
    // marked.
    std::erase_if(models, [](const MarkablePtr& model) { return model->IsMarked().Value(); });
    if (!models.empty())
      return std::ranges::min(models, {}, [this](const MarkablePtr& model) { return DistanceTo(model); });
  }
  return nullptr;
}

MarkablePtr MarkableFounder::FindFarthestModel() const {
  // Rank beats distance: an open item 2 units away is chosen over a producer 50 units away.
  for (const auto& models : CandidatesByRank(_items.EpisodeItemsUserModel()))
    if (!models.empty())
      return std::ranges::max(models, {}, [this](const MarkablePtr& model) { return DistanceTo(model); });
  return nullptr;
}

float MarkableFounder::DistanceTo(const MarkablePtr& model) const {
  return glm::distance(model->Position(), _cameras.MainCamera().GetNode().Position());
}

}  // namespace game::boosters
