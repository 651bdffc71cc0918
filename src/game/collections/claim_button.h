/*
 * Declares a collection's claim button in three parts: data objects with its sprites, a view model
 * that holds what the button shows as reactive properties, and a view that owns the view model and
 * copies those properties to its controls. The collection must outlive its binding, as the view
 * model keeps only a pointer to it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/content/sprite.h"
#include "game/collections/collections.h"
#include "game/rewards/reward_receiver.h"
#include "game/rewards/reward_views.h"
#include "runtime/factory.h"
#include "windows/controls/disposable_view.h"
#include "windows/controls/text_views.h"

namespace assets {
class IAssetsProvider;
}

namespace game::collections {

/// A data object: one button's face in each colour.
class ButtonSpritesFamily : public engine::Component {
 public:
  engine::SpritePtr Green;
  engine::SpritePtr GreenPale;
  engine::SpritePtr Orange;
  engine::SpritePtr Blue;
  engine::SpritePtr Gray;

 private:
  void Describe(engine::Settings& setting) override;
};

// A type of its own, which the view model asks for when it reads the asset.
class ButtonSpritesFamilyDefault final : public ButtonSpritesFamily {};

/// Follows a collection's state, and grants its rewards on the one click that claims it.
class CollectionClaimButtonViewModel {
 public:
  using Factory = runtime::Factory<CollectionClaimButtonViewModel, CollectionUserModel&>;

  CollectionClaimButtonViewModel(CollectionUserModel& collection, assets::IAssetsProvider& assets,
                                 rewards::IRewardReceiver& receiver, ICollectionConfigProvider& configs);

  // The constructor calls it for the first collection; a later call switches the same button to
  // another.
  void Bind(CollectionUserModel& collection);
  void HandleClick();

  runtime::ReactiveProperty<std::string> Text;
  runtime::ReactiveProperty<bool> IsMarkerActive;
  runtime::ReactiveProperty<bool> IsInteractable;
  runtime::ReactiveProperty<bool> IsRewardActive;
  runtime::ReactiveProperty<engine::SpritePtr> Sprite;
  runtime::ReactiveProperty<rewards::RewardList> Rewards;

 private:
  void Show(CollectionState state);
  engine::SpritePtr FaceFor(CollectionState state) const;

  rewards::IRewardReceiver& _receiver;
  ICollectionConfigProvider& _configs;
  runtime::Ref<const ButtonSpritesFamily> _family;
  // Not owned. The constructor sets it through `Bind`, so `HandleClick` needs no check for null.
  CollectionUserModel* _collection = nullptr;
  // The last member, hence the first to be destroyed, while the properties that its handler sets
  // still exist.
  runtime::Subscription _following;
};

class CollectionClaimButtonView final : public windows::DisposableView {
 public:
  void Bind(std::unique_ptr<CollectionClaimButtonViewModel> viewModel);

  runtime::Ref<windows::TextButtonView> Button;
  runtime::Ref<engine::Node> CompletionMarker;
  runtime::Ref<rewards::AmountableRewardsView> RewardsView;

 private:
  void Describe(engine::Settings& setting) override;

  std::unique_ptr<CollectionClaimButtonViewModel> _viewModel;
};

}  // namespace game::collections
