#include "game/episode/items/taps_handler.h"

#include <stdexcept>

#include "engine/engine.h"
#include "runtime/scope_exit.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

Observable<> TapsHandler::GetInteractionObservable(progress::UserInteractionType interactionType) const {
  switch (interactionType) {
    case progress::UserInteractionType::Click:
      return _clicked;
    case progress::UserInteractionType::LongTap:
      return _longTapped;
  }
  throw std::out_of_range("interactionType");
}

void TapsHandler::OnPointerClick(const PointerEvent& event) {
  if (glm::distance(event.pressPosition, event.position) > kTapSlack || _isPassingOn) return;
  PassOn(event);
  _clicked.Emit();
}

void TapsHandler::PassOn(const PointerEvent& event) {
  _isPassingOn = true;
  const ScopeExit done([this] { _isPassingOn = false; });
  for (const Ref<Node>& hit : GetEngine().Raycast(event.position))
    if (hit && hit.Get() != &GetNode()) DeliverClick(*hit, event);
}

}  // namespace game::episode
