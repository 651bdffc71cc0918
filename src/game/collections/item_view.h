/*
 * Declares the three layers of an item in the collections window: a plain model that points at the
 * saved flags, a view model that holds what is to be seen, and a view that owns its view model and
 * shows it. Each layer has a factory, and the view's factory can start from a model alone by
 * making the view model itself. The flags are borrowed, not copied, so a find or a shown mark is
 * written straight to the player's save data.
 */
#pragma once

#include <memory>
#include <string>

#include "core/tables/sheet_data_provider.h"
#include "core/user_data/save_trigger.h"
#include "engine/content/sprite.h"
#include "game/collections/collections.h"
#include "runtime/factory.h"
#include "windows/controls/disposable_view.h"

namespace assets {
class IAssetsProvider;
}
namespace engine {
class Button;
class Image;
class Instantiator;
class RectTransform;
}  // namespace engine

namespace game::collections {

class IUITooltip;

/// One item as the window shows it.
struct CollectionItemModel {
  using Flag = runtime::ReactiveProperty<bool>;

  struct Factory {
    CollectionItemModel Create(std::string itemID, const Flag* isFound, Flag* isShownInWindow,
                               bool isItemMain) const;
  };

  std::string ItemID;
  /// The saved flags, which outlive the window. A collection's main item has neither.
  const Flag* IsFound = nullptr;
  // Not const, unlike IsFound: the view model sets it once the item has been marked, but it never
  // decides whether the item is found.
  Flag* IsShownAsFoundInWindow = nullptr;
  // Makes BindModel stop after the sprite, whatever the flags are.
  bool IsMainItem = false;
};

class CollectionItemViewModel {
 public:
  using Factory = runtime::Factory<CollectionItemViewModel, CollectionItemModel>;

  CollectionItemViewModel(CollectionItemModel model, assets::IAssetsProvider& assets, IUITooltip& tooltip,
                          core::ISheetDataProvider<CollectionItemConfig>& items,
                          core::ISaveTriggerProvider& saveTrigger);

  /// A found item is marked the first time it is bound after its find.
  void BindModel(CollectionItemModel model);
  /// Takes the mark away and names the item above `view`.
  void HandleClick(const engine::RectTransform& view);

  runtime::ReactiveProperty<engine::SpritePtr> Sprite;
  // Starts at full strength, which a main item keeps because nothing subscribes to a flag for it.
  runtime::ReactiveProperty<float> Opacity{1};
  runtime::ReactiveProperty<bool> WithAlert;

 private:
  assets::IAssetsProvider& _assets;
  IUITooltip& _tooltip;
  core::ISheetDataProvider<CollectionItemConfig>& _items;
  core::ISaveTriggerProvider& _saveTrigger;
  CollectionItemModel _model;
  // Declared last and so destroyed first, before the model and the properties that its callbacks
  // use. The saved flags live on after the view model, so no callback may stay subscribed to them.
  runtime::CompositeDisposable _subscriptions;
};

class CollectionItemView final : public windows::DisposableView {
 public:
  class Factory {
   public:
    Factory(assets::IAssetsProvider& assets, engine::Instantiator& instantiator,
            CollectionItemViewModel::Factory& viewModels)
        : _assets(assets), _instantiator(instantiator), _viewModels(viewModels) {}

    CollectionItemView& Create(engine::Node& parent, std::unique_ptr<CollectionItemViewModel> viewModel);
    // Makes the view model from the model, then goes on as the other overload does.
    CollectionItemView& Create(engine::Node& parent, CollectionItemModel model);

   private:
    assets::IAssetsProvider& _assets;
    engine::Instantiator& _instantiator;
    CollectionItemViewModel::Factory& _viewModels;
  };

  // Takes ownership, and may be called again to show another item in the same view.
  void Bind(std::unique_ptr<CollectionItemViewModel> viewModel);

  runtime::Ref<engine::Image> IconImage;
  runtime::Ref<engine::Button> Button;
  runtime::Ref<engine::Node> Alert;

 private:
  void Describe(engine::Settings& setting) override;

  std::unique_ptr<CollectionItemViewModel> _viewModel;
};

}  // namespace game::collections
