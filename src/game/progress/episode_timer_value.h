#pragma once

#include "game/flow/episode_settings.h"
#include "game/progress/episode_address.h"

namespace game::progress {

/// Which episodes are played against the clock, and for how many seconds.
class IEpisodeTimerValueProvider {
 public:
  virtual ~IEpisodeTimerValueProvider() = default;
  /// Every fifth scene of a standard pool is.
  virtual bool IsEpisodeWithTimer(const flow::IEpisodeSettings& settings) const = 0;
  /// The same for every standard episode, timed or not; 0 for a narrative one.
  virtual int TimerValue(const flow::IEpisodeSettings& settings) const = 0;
  virtual int ExtraTimeValue() const = 0;
};

class EpisodeTimerValueProvider final : public IEpisodeTimerValueProvider {
 public:
  explicit EpisodeTimerValueProvider(const IContentEpisodeNumberProvider& numbers) : _numbers(numbers) {}

  bool IsEpisodeWithTimer(const flow::IEpisodeSettings& settings) const override;
  int TimerValue(const flow::IEpisodeSettings& settings) const override;
  int ExtraTimeValue() const override;

 private:
  const IContentEpisodeNumberProvider& _numbers;
};

}  // namespace game::progress
