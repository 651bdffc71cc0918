#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/episode/goals/goal_cell.h"
#include "game/episode/points/points_increase.h"
#include "game/rewards/reward.h"
#include "game/rewards/reward_views.h"
#include "game/rewards/stars_view.h"
#include "windows/controls/text_views.h"
#include "windows/window.h"

namespace game::episode {

/// What both end windows have: the rewards, the season's stars and the way back to the lobby. They only
/// show; all of it has been paid and saved before they open.
template <class TPayload>
class EndWindow : public windows::PayloadWindow<TPayload> {
 public:
  using Payload = TPayload;

 protected:
  void Describe(engine::Settings& setting) override;
  void OnOpening(const Payload& payload) override;
  void OnOpenAnimFinished() override;

  /// False when the player has already chosen, as with a second finger in the same frame.
  bool TryChoose();
  void EnterLobby();

 private:
  runtime::Ref<rewards::AmountableRewardsView> _rewardsView;
  runtime::Ref<rewards::StarsView> _starsView;
  AddingPointsResult _stars;
  bool _hasChosen = false;
};

struct LevelCompletePayload {
  rewards::RewardList Rewards;
  episode::AddingPointsResult AddingPointsResult;
};

/// Ends an untimed episode.
class WindowLevelComplete final : public EndWindow<LevelCompletePayload> {
 private:
  void Describe(engine::Settings& setting) override;
  void OnOpening(const Payload& payload) override;

  runtime::Ref<windows::TextButtonView> _buttonNext;
};

struct TimeOutPayload {
  bool WithExtraTimeButton() const { return OnExtraTimeApply != nullptr; }

  rewards::RewardList Rewards;
  /// Called once the window has closed.
  std::function<void()> OnExtraTimeApply = nullptr;
  /// Called before the lobby is entered.
  std::function<void()> OnExtraTimeReject = nullptr;
  episode::AddingPointsResult AddingPointsResult;
};

/// Ends a timed episode, won or not, or offers its extra time.
class WindowTimeOut final : public EndWindow<TimeOutPayload> {
 public:
  /// Its text is a format: "{0}" stands for the count, such as "7/12".
  runtime::Ref<engine::Text> TotalFoundText;
  runtime::Ref<engine::Button> ButtonNext;
  runtime::Ref<engine::Button> ButtonExtraTime;

 private:
  void Describe(engine::Settings& setting) override;
  void OnOpening(const Payload& payload) override;
  void ShowGoals();

  runtime::Ref<GoalViewsContainer> _goalViews;
  /// One of the two is shown.
  runtime::Ref<engine::Node> _timeOutTitle;
  runtime::Ref<engine::Node> _allFoundTitle;
};

}  // namespace game::episode
