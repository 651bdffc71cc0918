#pragma once

#include <string_view>
#include <utility>

#include "core/messages/message.h"
#include "core/messages/placements.h"
#include "game/episode/goals/progress.h"
#include "game/flow/episode_settings.h"
#include "game/progress/items/producer_model.h"
#include "game/progress/saved/episode_user_model.h"
#include "runtime/ref.h"

namespace game::episode {

class SearchedItemViewModel;

/// One subscription to it hears every message of this file.
struct IEpisodeProgressionMessage : virtual core::IMessage {};

/// A message about an episode as a whole.
struct EpisodeMessage : IEpisodeProgressionMessage {
  EpisodeMessage(flow::IEpisodeSettings episodeSettings, progress::EpisodeUserModel& episodeUserModel)
      : EpisodeSettings(std::move(episodeSettings)), EpisodeUserModel(episodeUserModel) {}

  flow::IEpisodeSettings EpisodeSettings;
  /// Part of the saved progress, which outlives every scene.
  progress::EpisodeUserModel& EpisodeUserModel;
};

/// The items are bound to their views.
struct EpisodeStartedMessage final : EpisodeMessage, core::IAnalyticsEventMessage {
  using EpisodeMessage::EpisodeMessage;
  core::AnalyticsEvent AnalyticsEventType() const override { return core::AnalyticsEvent::MissionStarted; }
};

/// Every goal is complete. For an episode saved that way it comes before `EpisodeStartedMessage`.
struct EpisodeAllFoundMessage final : EpisodeMessage {
  using EpisodeMessage::EpisodeMessage;
};

/// The end window opens.
struct EpisodeCompletedAndDelayPassedMessage final : EpisodeMessage, core::IMessagePlacement {
  using EpisodeMessage::EpisodeMessage;
  std::string_view Placement() const override { return core::Placements::Game::EpisodeCompleted; }
};

struct EpisodeTimerMessage final : IEpisodeProgressionMessage, core::IMessagePlacement {
  enum class State { TimeOut, Resumed };

  explicit EpisodeTimerMessage(State currentState) : CurrentState(currentState) {}
  std::string_view Placement() const override { return core::Placements::Game::EpisodeTimeOut; }

  State CurrentState;
};

/// Sent while the item is still where it was found.
struct EpisodeItemFoundMessage final : IEpisodeProgressionMessage, core::IMessagePlacement {
  EpisodeItemFoundMessage(progress::SearchedItemPtr itemModel,
                          runtime::Ref<episode::SearchedItemViewModel> viewModel,
                          Progress currentItemProgress)
      : ItemModel(std::move(itemModel)),
        SearchedItemViewModel(std::move(viewModel)),
        CurrentItemProgress(currentItemProgress) {}
  std::string_view Placement() const override { return core::Placements::Game::ItemFound; }

  progress::SearchedItemPtr ItemModel;
  runtime::Ref<episode::SearchedItemViewModel> SearchedItemViewModel;
  /// Of the item's goal, this find included.
  Progress CurrentItemProgress;
};

struct EpisodeItemPointsMessage final : IEpisodeProgressionMessage {
  EpisodeItemPointsMessage(progress::SearchedItemPtr itemModel,
                           runtime::Ref<episode::SearchedItemViewModel> viewModel, int points)
      : ItemModel(std::move(itemModel)), SearchedItemViewModel(std::move(viewModel)), Points(points) {}

  progress::SearchedItemPtr ItemModel;
  runtime::Ref<episode::SearchedItemViewModel> SearchedItemViewModel;
  int Points;
};

/// A producer has let an item go. Releases shown again on resuming send none.
struct EpisodeItemProducedMessage final : IEpisodeProgressionMessage {
  EpisodeItemProducedMessage(progress::ProducerPtr producerModel, progress::ItemInProducerPtr itemModel)
      : ProducerModel(std::move(producerModel)), ItemModel(std::move(itemModel)) {}

  progress::ProducerPtr ProducerModel;
  progress::ItemInProducerPtr ItemModel;
};

}  // namespace game::episode
