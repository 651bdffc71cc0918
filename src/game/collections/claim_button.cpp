/*
 * Joins a collection to its claim button. The view model follows the collection's state and turns
 * it into a text, a sprite and flags; the view subscribes to these and passes clicks to
 * `HandleClick`. A click does not change the look itself, which is left to the subscription to the
 * state.
 */
#include "game/collections/claim_button.h"

#include <stdexcept>
#include <utility>

#include "assets/assets_provider.h"
#include "engine/scene/settings.h"

using namespace engine;
using namespace game::rewards;

namespace game::collections {

void ButtonSpritesFamily::Describe(Settings& setting) {
  setting("Green", Green);
  setting("GreenPale", GreenPale);
  setting("Orange", Orange);
  setting("Blue", Blue);
  setting("Gray", Gray);
}

CollectionClaimButtonViewModel::CollectionClaimButtonViewModel(CollectionUserModel& collection,
                                                               assets::IAssetsProvider& assets,
                                                               IRewardReceiver& receiver,
                                                               ICollectionConfigProvider& configs)
    : _receiver(receiver), _configs(configs) {
  // Where the asset is not found `_family` stays empty; `Show` then sets no sprite, and the button
  // keeps the one it has.
  if (const auto family = assets.GetAsset<ConfigAsset>("ButtonSpritesFamilyDefault"))
    _family = family->As<ButtonSpritesFamilyDefault>();
  // Comes after `_family` is set, because `Show`, which the subscription calls, reads it.
  Bind(collection);
}

void CollectionClaimButtonViewModel::Bind(CollectionUserModel& collection) {
  _collection = &collection;
  // Set before the state is followed, so that the rewards are in place when `Show` makes them
  // visible.
  Rewards.Set(_configs.GetCollectionConfigByID(collection.CollectionID).Rewards());
  _following = collection.State().Subscribe([this](CollectionState state) { Show(state); });
}

void CollectionClaimButtonViewModel::HandleClick() {
  // The claim comes first and the rewards follow only if it succeeds; in the other order a refused
  // claim would still pay out.
  if (_collection->TrySetRewardAsClaimed()) _receiver.Receive(Rewards.Value());
}

// `InProgress` and `WaitClaiming` share the text, but only the latter takes clicks and shows the
// rewards. `Claimed` turns on the marker and hides the rewards.
void CollectionClaimButtonViewModel::Show(CollectionState state) {
  const bool isClaimed = state == CollectionState::Claimed;
  const bool isClaimable = state == CollectionState::WaitClaiming;
  if (_family) Sprite.Set(FaceFor(state));
  Text.Set(isClaimed ? "Completed" : "Get Reward");
  IsMarkerActive.Set(isClaimed);
  IsInteractable.Set(isClaimable);
  IsRewardActive.Set(isClaimable);
}

// Needs `_family` to be set, which `Show` checks before the call.
SpritePtr CollectionClaimButtonViewModel::FaceFor(CollectionState state) const {
  switch (state) {
    case CollectionState::InProgress:
      return _family->Gray;
    case CollectionState::WaitClaiming:
      return _family->Orange;
    case CollectionState::Claimed:
      return _family->GreenPale;
  }
  // Reached only by a value outside the cases above. Without a `default`, compilers can warn when
  // a new state has no case.
  throw std::out_of_range("Unknown state of a collection");
}

void CollectionClaimButtonView::Describe(Settings& setting) {
  setting("Button", Button);
  setting("CompletionMarker", CompletionMarker);
  setting("RewardsView", RewardsView);
}

void CollectionClaimButtonView::Bind(std::unique_ptr<CollectionClaimButtonViewModel> viewModel) {
  runtime::TaskScope& owner = Disposable();
  // Cleared before the assignment below destroys the old view model, whose properties the earlier
  // subscriptions follow. This lets `Bind` be called again.
  owner.Clear();
  _viewModel = std::move(viewModel);
  _viewModel->Sprite.Subscribe(owner, [this](const SpritePtr& sprite) {
    if (sprite) Button->SetButtonSprite(sprite);
  });
  _viewModel->IsInteractable.Subscribe(owner,
                                       [this](bool interactable) { Button->SetInteractable(interactable); });
  _viewModel->Text.Subscribe(owner, [this](const std::string& text) { Button->SetText(text); });
  _viewModel->IsMarkerActive.Subscribe(owner, [this](bool active) { CompletionMarker->SetActive(active); });
  _viewModel->Rewards.Subscribe(owner,
                                [this](const RewardList& rewards) { RewardsView->Setup(rewards, false); });
  _viewModel->IsRewardActive.Subscribe(owner,
                                       [this](bool active) { RewardsView->GetNode().SetActive(active); });
  Button->OnClickExecute().Subscribe(owner, [this] { _viewModel->HandleClick(); });
}

}  // namespace game::collections
