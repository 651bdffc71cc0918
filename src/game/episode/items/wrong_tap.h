#pragma once

#include <optional>
#include <string_view>

#include "core/messages/message_broker.h"
#include "core/messages/placements.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace game::episode {

struct MessageWrongTap final : core::IMessagePlacement {
  explicit MessageWrongTap(const engine::PointerEvent& pointerData) : PointerData(pointerData) {}
  std::string_view Placement() const override { return core::Placements::Game::WrongTap; }

  engine::PointerEvent PointerData;
};

/// Reports a quick tap on the background. A click that an item passes on comes without a press here,
/// and so is none.
class EpisodeWrongTapDetector final : public engine::Component,
                                      public engine::IPointerDownHandler,
                                      public engine::IPointerClickHandler {
 private:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  engine::Injected<core::IMessageBrokerService> _broker{this};
  std::optional<double> _timePressed;
};

}  // namespace game::episode
