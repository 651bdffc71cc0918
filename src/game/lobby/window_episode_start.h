/*
 * Declares the window that presents an episode and the payload that opens it. The payload joins
 * the episode settings with optional tutorial hooks, and its accessors answer from those settings
 * alone. The window copies the payload on opening, and its private checks and the launch read that
 * copy, so they have no meaning before then.
 */
#pragma once

#include <string>
#include <utility>

#include "game/flow/episode_settings.h"
#include "windows/tutorial_payload.h"
#include "windows/window.h"

namespace engine {
class Text;
}

namespace windows {
class TextButtonView;
}

namespace game::progress {
struct NarrativeEpisodeConfig;
}

namespace game::rewards {
class AmountableRewardsView;
class StarsView;
}  // namespace game::rewards

namespace game::lobby {

class WindowEpisodeStart;

struct EpisodeStartPayload : windows::ITutorialPayloadForWindow {
  // Both arguments have defaults because the window holds a payload member that must exist before
  // any episode is given.
  explicit EpisodeStartPayload(flow::IEpisodeSettings settings = {},
                               windows::TutorialHooks<WindowEpisodeStart> hooks = {})
      : ITutorialPayloadForWindow(std::move(hooks)), EpisodeSettings(std::move(settings)) {}

  const std::string& SeasonID() const { return EpisodeSettings.SeasonID(); }
  flow::EpisodeType EpisodeType() const { return EpisodeSettings.EpisodeType(); }
  // False for an episode that is not standard: `AsStandard` gives null there, and the first test
  // keeps it from being dereferenced.
  bool IsUnique() const { return EpisodeSettings.AsStandard() && EpisodeSettings.AsStandard()->IsUnique; }

  flow::IEpisodeSettings EpisodeSettings;
};

/// Presents an episode, with its task and its rewards, and launches it.
class WindowEpisodeStart final
    : public windows::PayloadedWindowWithTutorial<EpisodeStartPayload, WindowEpisodeStart> {
 public:
  runtime::Ref<windows::TextButtonView> ButtonPlay;
  /// Hidden, and left for a tutorial to show and fill.
  runtime::Ref<engine::Text> TextTutorial;

 private:
  void Describe(engine::Settings& setting) override;
  void OnOpening(const EpisodeStartPayload& payload) override;
  void OnOpenAnimFinished() override;
  void OnTeardown() override;

  bool IsNarrative() const { return _payload.EpisodeType() == flow::EpisodeType::Narrative; }
  bool IsTimed() const;
  /// Null unless it belongs to this window's season.
  const progress::NarrativeEpisodeConfig* ActiveNarrativeEpisode() const;
  void ShowTask();
  // False starts the phrase, true stops it.
  void PublishTaskPhrase(bool isStopped) const;
  void Launch();

  runtime::Ref<rewards::StarsView> _starsView;
  // Active only for a narrative episode that is still to be played.
  runtime::Ref<engine::Text> _narrativeTaskText;
  runtime::Ref<engine::Text> _episodeNameText;
  runtime::Ref<rewards::AmountableRewardsView> _rewardsView;
  // Active only for a standard episode with a timer.
  runtime::Ref<engine::Node> _timerMarker;

  EpisodeStartPayload _payload;
};

}  // namespace game::lobby
