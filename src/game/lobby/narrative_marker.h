#pragma once

#include <string>

#include "engine/content/sprite.h"
#include "engine/scene/component.h"

namespace assets {
class IAssetsProvider;
}

namespace engine {
class Image;
}

namespace game::progress {
struct NarrativeEpisodeConfig;
}

namespace game::lobby {

/// The head of whoever gives the episode's task.
engine::SpritePtr PortraitOf(const progress::NarrativeEpisodeConfig& episode,
                             assets::IAssetsProvider& assets);

/// Shows that the story goes on in a season, with the portrait of who waits there.
class ActiveNarrativeEpisodeSeasonMarker final : public engine::Component {
 public:
  /// Hides its node unless that season holds the active narrative episode.
  void SetupCurrentQuestInfo(const std::string& seasonId);

 private:
  void Describe(engine::Settings& setting) override;

  runtime::Ref<engine::Image> _characterSpriteImage;
};

}  // namespace game::lobby
