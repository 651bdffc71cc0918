/*
 * Picks up to three unfound items, shows the magnet and sends each item to its own point on it.
 * Items already in the open fill the places first, and random ones still inside producers take
 * what is left. The magnet must be shown before the first pull, since the pull reads its points.
 */
#include "game/boosters/magnet.h"

#include <algorithm>

#include "engine/scene/settings.h"
#include "engine/world/animator.h"
#include "game/episode/loaded_template.h"

namespace game::boosters {
namespace {

constexpr size_t kItemsPerUse = 3;
constexpr double kShownSeconds = 2;

}  // namespace

void MagnetHud::Describe(engine::Settings& setting) { setting("Points", Points); }

void MagnetHud::OnEnable() {
  if (auto* animator = GetNode().GetComponent<engine::Animator>()) animator->Play("Appear");
}

runtime::Task<> MagnetBehaviour::Execute() {
  const progress::EpisodeItemsUserModel& items = _items.EpisodeItemsUserModel();
  auto released = items.AllNotFoundSearchedItemsIncludingProduced();
  // Unmarked items move to the front, so the cut to three drops marked ones first: two unmarked
  // and four marked leave one marked.
  std::ranges::stable_partition(released, [](const auto& item) { return !item->IsMarked().Value(); });
  released.resize(std::min(released.size(), kItemsPerUse));

  std::vector<progress::ItemInProducerPtr> hidden;
  if (released.size() < kItemsPerUse)
    hidden =
        items.NotFoundSearchedItemsNotProduced(static_cast<int>(kItemsPerUse - released.size()), _random);
  if (released.empty() && hidden.empty()) co_return;

  ShowMagnet();
  size_t pointIndex = 0;
  for (const auto& item : released) Pull(*item, pointIndex++);
  for (const auto& item : hidden) {
    // It must leave its producer first; `Pull` then cuts the release short.
    items.IsItemInsideProducer(*item)->Produce();
    Pull(*item, pointIndex++);
  }
}

void MagnetBehaviour::ShowMagnet() {
  // Without this, the timer of a use one second ago would hide the magnet after one more second.
  _hideTimer.Clear();
  if (!_magnet)
    _magnet = _instantiator.Instantiate(*episode::LoadedTemplate<MagnetHud>(_assets, "MagnetOnField"));
  _magnet->GetNode().SetActive(true);
  _hideTimer.After(kShownSeconds, [this] { _magnet->GetNode().SetActive(false); });
}

void MagnetBehaviour::Pull(progress::SearchedItemModel& item, size_t pointIndex) {
  // An item on its way out of a producer has no view model to fly it until that release is over.
  if (const auto producer = _items.EpisodeItemsUserModel().IsItemInsideProducer(item))
    producer->Interrupt(item);
  // `at` throws when the view has fewer points than items pulled.
  item.ForceFind(_magnet->Points.at(pointIndex)->Position());
}

}  // namespace game::boosters
