/*
 * Declares the window that sells a season and the payload that names the season. The payload may
 * also carry tutorial hooks for the window it opens.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/economy/purchase_model.h"
#include "game/economy/purchase_view_model.h"
#include "game/lobby/narrative_marker.h"
#include "windows/tutorial_payload.h"
#include "windows/window.h"

namespace engine {
class Text;
}

namespace windows {
class TextButtonView;
}

namespace game::lobby {

// Declared early because the payload's hooks name the window, while the window's base class names
// the payload.
class WindowSeasonUnlock;

struct SeasonUnlockPayload : windows::ITutorialPayloadForWindow {
  explicit SeasonUnlockPayload(std::string seasonId, windows::TutorialHooks<WindowSeasonUnlock> hooks = {})
      : ITutorialPayloadForWindow(std::move(hooks)), SeasonID(std::move(seasonId)) {}

  std::string SeasonID;
};

/// Sells a season for coins.
class WindowSeasonUnlock final
    : public windows::PayloadedWindowWithTutorial<SeasonUnlockPayload, WindowSeasonUnlock> {
 public:
  using Payload = SeasonUnlockPayload;

  runtime::Ref<windows::TextButtonView> Button;

 private:
  void Describe(engine::Settings& setting) override;
  void OnOpening(const Payload& payload) override;
  void OnSuccessPurchase();

  runtime::Ref<engine::Text> _episodeNameText;
  // Active when the purchase was not available at opening.
  runtime::Ref<engine::Node> _getMoreCoinsInfo;
  runtime::Ref<ActiveNarrativeEpisodeSeasonMarker> _narrativeMarker;

  std::string _seasonId;
  // Null until the window opens. It is a member because the button's binding has to last beyond
  // `OnOpening`.
  std::unique_ptr<economy::PurchaseViewModel> _purchase;
};

}  // namespace game::lobby
