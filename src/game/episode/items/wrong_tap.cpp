/*
 * Remembers when a press began and, if the click comes soon and close enough, publishes it as a
 * wrong tap.
 */
#include "game/episode/items/wrong_tap.h"

#include <utility>

#include "engine/engine.h"
#include "game/episode/items/taps_handler.h"

namespace game::episode {
namespace {
constexpr double kLongestTapSeconds = 0.5;
}

void EpisodeWrongTapDetector::OnPointerDown(const engine::PointerEvent&) {
  _timePressed = GetEngine().Clock().Time();
}

void EpisodeWrongTapDetector::OnPointerClick(const engine::PointerEvent& event) {
  // Taking the time also clears it, so a press serves one click at most.
  const std::optional<double> pressed = std::exchange(_timePressed, std::nullopt);
  if (!pressed || glm::distance(event.pressPosition, event.position) >= kTapSlack) return;
  // A hold of 0.5 seconds is already too long; the tolerance keeps rounding in the clock from
  // letting it through.
  if (GetEngine().Clock().Time() - *pressed < kLongestTapSeconds - runtime::FrameClock::kTolerance)
    _broker->Publish(MessageWrongTap(event));
}

}  // namespace game::episode
