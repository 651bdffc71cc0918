#pragma once

#include <utility>

#include "core/messages/message.h"
#include "game/episode/points/points_increase.h"
#include "game/flow/episode_settings.h"
#include "game/progress/saved/episode_user_model.h"

namespace runtime {
class Container;
}

namespace game::episode {

struct IAnalyticsEventMissionMessage : virtual core::IAnalyticsEventMessage {
  explicit IAnalyticsEventMissionMessage(flow::IEpisodeSettings episodeSettings)
      : EpisodeSettings(std::move(episodeSettings)) {}

  flow::IEpisodeSettings EpisodeSettings;
};

struct MessageAnalyticsMissionCompleted final : IAnalyticsEventMissionMessage {
  using IAnalyticsEventMissionMessage::IAnalyticsEventMissionMessage;
  core::AnalyticsEvent AnalyticsEventType() const override { return core::AnalyticsEvent::MissionCompleted; }
};

/// The one place where a finished episode is counted. Whatever it changes, it requests the save.
///
/// A timed episode pays at its first time-out and is from then on *pending*: if the player leaves it
/// there, the next start-up or visit to the lobby counts it without paying again.
class IEpisodeCompleteProgressHandlerFacade {
 public:
  virtual ~IEpisodeCompleteProgressHandlerFacade() = default;
  /// Counts the episode, gives the season `points` and moves its pool or the story on.
  virtual AddingPointsResult HandleProgress(const flow::IEpisodeSettings& settings,
                                            progress::EpisodeUserModel& episodeUserModel, int points) = 0;
  /// Only gives the season the points.
  virtual AddingPointsResult ReceivePoints(const flow::IEpisodeSettings& settings, int points) = 0;
  /// Without a pending episode it does nothing.
  virtual void TryForceFinishPendingStandardEpisode() = 0;
  /// Does nothing for a narrative episode.
  virtual void SavePendingEpisodeToFinish(const flow::IEpisodeSettings& settings, bool withReset) = 0;
  virtual void ClearPendingEpisodeToFinish() = 0;
};

/// Binds the facade and what it stands on. Run by `EpisodeCoreInstaller`.
struct CompleteProgressInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
