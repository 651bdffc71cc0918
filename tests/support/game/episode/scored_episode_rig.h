#pragma once

#include <string>
#include <vector>

#include "game/rewards/reward_receiver.h"
#include "support/game/episode/episode_rig.h"
#include "support/game/progress/progress_services.h"

namespace support {

/// Notes what is paid, in place of the player's stores.
struct Ledger final : game::rewards::IRewardReceiver {
  void Receive(const game::rewards::RewardPtr& reward) override { paid.push_back(reward); }
  void Receive(const game::rewards::RewardList& rewards) override {
    for (const auto& reward : rewards) Receive(reward);
  }

  game::rewards::RewardList paid;
};

/// An episode of up to twelve apples with its points, clock and end windows. It is a standard episode of
/// "Spring" launched at five stars, which pays 65 coins and a collection item.
class ScoredEpisodeRig : public EpisodeRig {
 public:
  enum class Kind { Untimed, Timed };

  ScoredEpisodeRig(Kind kind, int apples);

  /// Ends as the introduction of a timed episode begins.
  void Begin();
  /// Taps the next ones.
  void FindApples(int count = 1);
  /// Opens and closes a window over the episode, and waits for its animation.
  void OpenWindow();
  void CloseWindow();

  game::rewards::RewardList& Paid() { return Get<Ledger>().paid; }
  game::progress::SeasonUserModel& Season() {
    return SavedProgress(*this).GetOrUnlockSeasonUserModel("Spring");
  }
  /// The labels below the node with a `View`; none while that is hidden.
  template <class View>
  std::vector<std::string> TextsOf() {
    return TextsBelow(Engine().Scenes().Find<View>());
  }

 private:
  static std::vector<std::string> TextsBelow(const engine::Component* view);

  game::flow::EpisodeSettingsStandard _settings;
  int _found = 0;
};

}  // namespace support
