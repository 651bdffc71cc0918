#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/node.h"
#include "game/episode/items/searched_item_view_model.h"
#include "game/progress/items/episode_items_user_model.h"
#include "runtime/container.h"

namespace game::episode {

class IEpisodeItemsSetup {
 public:
  virtual ~IEpisodeItemsSetup() = default;
  /// Binds the n-th saved model of each ID to the n-th view of that ID under `episode`.
  virtual void Initialize(engine::Node& episode, std::shared_ptr<progress::EpisodeItemsUserModel> items) = 0;
};

/// The items of the episode in play.
class IEpisodeItemsProvider {
 public:
  using ViewModels = std::unordered_map<const progress::SearchedItemModel*, SearchedItemViewModel*>;

  virtual ~IEpisodeItemsProvider() = default;
  /// Empty before the episode is set up. It stays as played when completion renews the saved items.
  virtual progress::EpisodeItemsUserModel& EpisodeItemsUserModel() const = 0;
  /// An item from a producer joins when it has come to rest.
  virtual const ViewModels& ViewModelsByModels() const = 0;
};

/// Those two, and what they work with: the binder, the view models' and the mark circles' pools,
/// `IItemsLocker`, `IRenderCameraSwitchDataProvider` and `IEpisodeViewFactory`.
struct EpisodeItemsInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
