#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/rewards/reward.h"
#include "game/tutorials/overlay/description_view.h"
#include "game/tutorials/overlay/hand_view.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine
namespace game::rewards {
class AmountableRewardsView;
}

// The components of the template "TutorialViewRoot".
namespace game::tutorials {

/// Its rectangle is the box around the hole.
class TutorialMask final : public engine::Component {
 public:
  /// Cuts the hole out of the darkening while that is its child.
  runtime::Ref<engine::Image> MaskCircle;
  runtime::Ref<engine::Node> VisibleDecor;

 private:
  void Describe(engine::Settings& setting) override;
};

struct TutorialRewardModel {
  rewards::RewardList Rewards;
  std::string Text;
};

class TutorialRewardView final : public engine::Component {
 public:
  void Setup(const TutorialRewardModel& model);

  runtime::Ref<DescriptionView> DescriptionViewBottom;
  runtime::Ref<rewards::AmountableRewardsView> RewardsView;

 private:
  void Describe(engine::Settings& setting) override;
};

class TutorialViewRoot final : public engine::Component {
 public:
  /// Large enough to cover the screen when centred on any point of it.
  runtime::Ref<engine::Image> Darken;
  runtime::Ref<tutorials::DescriptionView> DescriptionView;
  runtime::Ref<engine::Canvas> Canvas;
  runtime::Ref<tutorials::TutorialHandView> TutorialHandView;
  runtime::Ref<tutorials::TutorialMask> TutorialMask;
  runtime::Ref<tutorials::TutorialRewardView> TutorialRewardView;

 private:
  void Describe(engine::Settings& setting) override;
};

}  // namespace game::tutorials
