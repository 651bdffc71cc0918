#pragma once

#include <string>

#include "core/user_data/data_container.h"
#include "game/progress/config/season_config.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "runtime/cancellation.h"
#include "runtime/frame_clock.h"
#include "runtime/ref.h"
#include "runtime/task.h"

namespace game::rewards {
class IStarsView;
}

namespace game::progress {

/// Puts star values on a row of stars. A season's value comes from its points; asking unlocks it.
class IStarsViewSetupBehaviour {
 public:
  virtual ~IStarsViewSetupBehaviour() = default;
  virtual void SetStars(rewards::IStarsView& view, const std::string& seasonId) = 0;
  /// Fills star by star, with the percent label travelling along. Start it in the view's window's scope.
  virtual runtime::Task<> PlayStarsFilling(runtime::Ref<rewards::IStarsView> view, float starsPrevious,
                                           float starsNew, runtime::CancellationToken token = {}) = 0;
  /// Also labels the star that is being filled.
  virtual void SetStarsWithAmountImmediately(rewards::IStarsView& view, float starsValue) = 0;
  virtual void SetStarsAsWholeNumbers(rewards::IStarsView& view, const std::string& seasonId) = 0;
};

class StarsViewSetupBehaviour final : public IStarsViewSetupBehaviour {
 public:
  StarsViewSetupBehaviour(core::IUserDataProvider<GameProgressUserModel>& progress,
                          const ISeasonConfigsProvider& seasons, runtime::FrameClock& clock)
      : _progress(progress), _seasons(seasons), _clock(clock) {}

  void SetStars(rewards::IStarsView& view, const std::string& seasonId) override;
  runtime::Task<> PlayStarsFilling(runtime::Ref<rewards::IStarsView> view, float starsPrevious,
                                   float starsNew, runtime::CancellationToken token) override;
  void SetStarsWithAmountImmediately(rewards::IStarsView& view, float starsValue) override;
  void SetStarsAsWholeNumbers(rewards::IStarsView& view, const std::string& seasonId) override;

 private:
  float StarsOf(const std::string& seasonId);

  core::IUserDataProvider<GameProgressUserModel>& _progress;
  const ISeasonConfigsProvider& _seasons;
  runtime::FrameClock& _clock;
};

}  // namespace game::progress
