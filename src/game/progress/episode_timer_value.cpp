/*
 * Decides from the scene's number within its pool whether a standard episode is timed, and
 * supplies the fixed durations. Narrative episodes have no timer.
 */
#include "game/progress/episode_timer_value.h"

namespace game::progress {
namespace {

constexpr int kTimedEvery = 5;
constexpr int kTimerSeconds = 60;
constexpr int kExtraSeconds = 30;

}  // namespace

bool EpisodeTimerValueProvider::IsEpisodeWithTimer(const flow::IEpisodeSettings& settings) const {
  const flow::EpisodeSettingsStandard* standard = settings.AsStandard();
  if (!standard) return false;
  const std::optional<int> contentNumber = _numbers.TryGetContentNumberForStandard(*standard);
  // The scene counts, not the episode: in a pool of 12, episode 17 plays scene 5 and is timed,
  // while 15 plays scene 3 and is not. An empty pool has no number and no timer.
  return contentNumber && *contentNumber % kTimedEvery == 0;
}

int EpisodeTimerValueProvider::TimerValue(const flow::IEpisodeSettings& settings) const {
  return settings.AsStandard() ? kTimerSeconds : 0;
}

int EpisodeTimerValueProvider::ExtraTimeValue() const { return kExtraSeconds; }

}  // namespace game::progress
