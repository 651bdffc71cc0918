/*
 * Pairs the episode's saved models with the views in its scene and gives each pair a pooled view
 * model. `Initialize` binds the single items, then the producers; both draw views from a list that
 * shrinks, so no view is bound twice. The finished pairs are kept in a map, which items from
 * producers join later through the binder's callback.
 */
#include "game/episode/items/items_setup.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/episode/items/episode_view.h"
#include "game/episode/items/items_binder.h"
#include "game/progress/items/episode_items_config.h"
#include "game/progress/items/lookup.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

namespace {

/// Takes the first view of that ID out of `views`.
template <class View>
View& TakeView(std::vector<View*>& views, const std::string& id) {
  // The first match is taken and the rest keep their order, so the second model of an ID gets the
  // second view of that ID.
  const auto found = std::ranges::find(views, id, &View::ID);
  if (found == views.end())
    throw std::out_of_range(fmt::format("The episode has too few views of \"{}\"", id));
  View& view = **found;
  views.erase(found);
  return view;
}

class EpisodeItemsSetup final : public IEpisodeItemsSetup, public IEpisodeItemsProvider {
 public:
  EpisodeItemsSetup(ProducerViewModel::Pool& producerPool, SearchedItemViewModel::Pool& itemPool,
                    ItemsBinder& binder)
      : _producerPool(producerPool), _itemPool(itemPool), _binder(binder) {}

  progress::EpisodeItemsUserModel& EpisodeItemsUserModel() const override { return *_items; }
  const ViewModels& ViewModelsByModels() const override { return _viewModels; }

  void Initialize(Node& episode, std::shared_ptr<progress::EpisodeItemsUserModel> items) override {
    // The keys are addresses of models that `_items` holds, so they go before the old models are
    // released.
    _viewModels.clear();
    _items = std::move(items);
    BindSingleItems(episode);
    BindProducers(episode);
  }

 private:
  void BindSingleItems(const Node& episode) {
    std::vector<SearchedItemView*> views;
    // The cast keeps the searched items only; producers are bound separately.
    for (progress::IItemHolderView* holder : progress::TopLevelItemHolders(episode))
      if (auto* view = dynamic_cast<SearchedItemView*>(holder)) views.push_back(view);
    for (const auto& model : _items->SingleSearchedItemModels) {
      SearchedItemViewModel& viewModel = _itemPool.Spawn(model);
      _binder.Bind(TakeView(views, model->ID()), viewModel);
      _viewModels[model.get()] = &viewModel;
    }
  }

  void BindProducers(const Node& episode) {
    // Producers of one ID may hold different items, and their models were made item by item.
    std::vector<ProducerView*> views;
    // Brings producers of the same held item together: if three hold a, b and a, both holders of a
    // are listed side by side. `TakeView` relies on this order when several producers share an ID.
    for (const auto& [itemId, holders] :
         progress::GroupBy(episode.GetComponentsInChildren<ProducerView>(), &ProducerView::SearchedItemID))
      views.insert(views.end(), holders.begin(), holders.end());

    for (const auto& model : _items->ProducerModels) {
      ProducerView& view = TakeView(views, model->ID());
      model->SetPosition(view.GetNode().Position());
      // The callback may run within this very call, for items released on an earlier visit. It
      // captures `this`, so the setup has to outlive the bindings.
      _binder.Bind(view, _producerPool.Spawn(model),
                   [this](const progress::SearchedItemModel& item, SearchedItemViewModel& viewModel) {
                     _viewModels[&item] = &viewModel;
                   });
    }
  }

  ProducerViewModel::Pool& _producerPool;
  SearchedItemViewModel::Pool& _itemPool;
  ItemsBinder& _binder;
  std::shared_ptr<progress::EpisodeItemsUserModel> _items =
      std::make_shared<progress::EpisodeItemsUserModel>();
  ViewModels _viewModels;
};

}  // namespace

void EpisodeItemsInstaller::InstallBindings(Container& container) {
  // Both interfaces have to lead to one object, since the provider hands out the map that the
  // setup fills.
  container.Bind<EpisodeItemsSetup, IEpisodeItemsSetup, IEpisodeItemsProvider>();
  container.Bind<ItemsBinder>();
  container.Bind<SearchedItemViewModel::Pool>();
  container.Bind<ProducerViewModel::Pool>();
  container.Bind<CircleHintViewFactory>();
  container.Bind<CircleHintViewPool>();
  container.Bind<EpisodeViewFactory, IEpisodeViewFactory>();
  container.Bind<RenderCameraSwitchDataProvider, IRenderCameraSwitchDataProvider>();
  container.Bind<ItemsLocker, IItemsLocker>();
}

}  // namespace game::episode
