#pragma once

#include <memory>

#include "game/camera/providers.h"
#include "game/episode/items/items_setup.h"
#include "game/progress/items/searched_item_model.h"

namespace game::boosters {

/// A `progress::SearchedItemModel` or a `progress::ProducerModel`.
using MarkablePtr = std::shared_ptr<progress::IMarkableModel>;

/// Chooses what to point the player at, by its distance from the main camera. An item that can be tapped
/// comes before any producer that still holds one. Both give null when nothing qualifies.
class IMarkableFounder {
 public:
  virtual ~IMarkableFounder() = default;
  virtual MarkablePtr FindNearestUnmarkedModel() const = 0;
  /// Marked or not.
  virtual MarkablePtr FindFarthestModel() const = 0;
};

class MarkableFounder final : public IMarkableFounder {
 public:
  MarkableFounder(episode::IEpisodeItemsProvider& items, camera::ICamerasProvider& cameras)
      : _items(items), _cameras(cameras) {}

  MarkablePtr FindNearestUnmarkedModel() const override;
  MarkablePtr FindFarthestModel() const override;

 private:
  float DistanceTo(const MarkablePtr& model) const;

  episode::IEpisodeItemsProvider& _items;
  camera::ICamerasProvider& _cameras;
};

}  // namespace game::boosters
