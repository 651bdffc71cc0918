/*
 * Ties the fields of the tutorial overlay's components to named settings through `Describe`, and
 * fills the reward view's two children from one model.
 */
#include "game/tutorials/overlay/view_root.h"

#include "engine/scene/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/rewards/reward_views.h"

namespace game::tutorials {

// The quoted names are keys of their own: renaming a C++ field leaves its key as it was.
void TutorialMask::Describe(engine::Settings& setting) {
  setting("MaskCircle", MaskCircle);
  setting("VisibleDecor", VisibleDecor);
}

void TutorialRewardView::Describe(engine::Settings& setting) {
  setting("DescriptionViewBottom", DescriptionViewBottom);
  setting("RewardsView", RewardsView);
}

// Both child views are used at once, so their references must be bound before this call.
void TutorialRewardView::Setup(const TutorialRewardModel& model) {
  DescriptionViewBottom->Setup(model.Text, PivotType::TopCenter, /*hideArrow=*/true,
                               /*withTapAnywhereText=*/false);
  RewardsView->Setup(model.Rewards, /*hideAmounts=*/false);
}

void TutorialViewRoot::Describe(engine::Settings& setting) {
  setting("Darken", Darken);
  setting("DescriptionView", DescriptionView);
  setting("Canvas", Canvas);
  setting("TutorialHandView", TutorialHandView);
  setting("TutorialMask", TutorialMask);
  setting("TutorialRewardView", TutorialRewardView);
}

}  // namespace game::tutorials
