/*
 * Turns a click on one node into a tap for the other handlers under the finger as well. The
 * handler that gets the click checks the slip, silences the others while it delivers the click to
 * the remaining hit nodes, and then raises their signals itself, its own last.
 */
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
  // A slip of exactly 20 pixels still counts as a tap.
  if (glm::distance(event.pressPosition, event.position) > kTapSlack || _isSilenced) return;
  for (const Ref<TapsHandler>& other : PassOn(event))
    if (other) other->_clicked.Emit();
  _clicked.Emit();
}

std::vector<Ref<TapsHandler>> TapsHandler::PassOn(const PointerEvent& event) {
  std::vector<Ref<Node>> hits = GetEngine().Raycast(event.position);
  std::erase(hits, Ref(GetNode()));
  std::vector<Ref<TapsHandler>> others;
  // Inserting at the front reverses the order of the hits: A, B, C come back as C, B, A.
  for (const Ref<Node>& hit : hits)
    if (auto* other = hit->GetComponent<TapsHandler>(); other && other->IsEnabled())
      others.emplace(others.begin(), other);

  // Were the others to pass it on in their turn, a button beneath would be pressed once by each.
  const auto silenceOthers = [&](bool silenced) {
    for (const Ref<TapsHandler>& other : others)
      if (other) other->_isSilenced = silenced;
  };
  silenceOthers(true);
  // Lifts the silence even when a receiver throws; otherwise those handlers would go on ignoring
  // clicks.
  const ScopeExit done([&] { silenceOthers(false); });
  for (const Ref<Node>& hit : hits)
    if (hit) DeliverClick(*hit, event);
  return others;
}

}  // namespace game::episode
