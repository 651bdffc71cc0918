/*
 * Shows a list of rewards on the views below a node. Each view class reads its parts and its kind
 * from settings through `Describe`. `Setup` then goes from view to view, looks up the reward of
 * that kind, and fills in or hides the view.
 */
#include "game/rewards/reward_views.h"

#include <string>

#include "assets/assets_provider.h"
#include "engine/scene/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rewards/reward_arithmetic.h"

using namespace engine;

namespace game::rewards {

// The derived classes call this first; without that call their amount and icon parts would stay
// unset.
void RewardView::Describe(Settings& setting) {
  setting("AmountHolder", _amountHolder);
  setting("AmountText", _amountText);
  setting("ImageIcon", _imageIcon);
}

void CurrencyRewardView::Describe(Settings& setting) {
  RewardView::Describe(setting);
  setting("CurrencyType", _kind);
}

void BoosterRewardView::Describe(Settings& setting) {
  RewardView::Describe(setting);
  setting("BoosterType", _kind);
}

void CollectionItemRewardView::Describe(Settings& setting) {
  RewardView::Describe(setting);
  setting("CollectionReward", _kind);
}

void NoAdsRewardView::Describe(Settings& setting) {
  RewardView::Describe(setting);
  setting("AdsRewardType", _kind);
}

void AmountableRewardsView::Setup(const RewardList& rewards, bool hideAmounts) {
  // `Setup` hides views, so the search must reach hidden ones too, or a later call could not show
  // them again.
  for (IRewardView* view : GetNode().GetComponentsInChildren<IRewardView>(Node::Search::All)) {
    const RewardPtr reward = FirstOfKind(rewards, view->RewardEnumType());
    view->ViewObject().SetActive(reward != nullptr);
    if (!reward) continue;

    // A no-ads reward is not an `AReward`, so its text is left alone.
    if (const auto* amount = As<AReward>(reward); amount && view->AmountText())
      view->AmountText()->SetText(std::to_string(amount->Value));
    if (const auto* item = As<RewardCollectionItem>(reward); item && view->ImageIcon())
      ShowItemPicture(*view->ImageIcon(), *item);
    // Set on each call for a shown view, so an earlier `hideAmounts` does not stick.
    if (view->AmountHolder()) view->AmountHolder()->SetActive(!hideAmounts);
  }
}

void AmountableRewardsView::ShowItemPicture(Image& icon, const RewardCollectionItem& item) {
  // The item's id doubles as the name of its sprite.
  const SpritePtr sprite = Resolve<assets::IAssetsProvider>().GetAsset<Sprite>(item.ItemId);
  // Without a sprite the icon keeps the picture it had.
  if (!sprite) return;
  icon.SetSprite(sprite);
  // The icon takes over the sprite's own pivot, and the zero position then puts that pivot on the
  // anchor.
  icon.GetNode().Rect().SetPivot(sprite->pivot);
  icon.GetNode().Rect().SetAnchoredPosition(Vec2(0));
}

}  // namespace game::rewards
