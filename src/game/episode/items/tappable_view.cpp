/*
 * Supplies a tappable view's ID setting and looks up its node's parts on each call instead of
 * keeping them; the tap handler is the one part added when missing.
 */
#include "game/episode/items/tappable_view.h"

#include "engine/scene/settings.h"

namespace game::episode {

void TappableView::Describe(engine::Settings& setting) { setting("ID", _id); }

ITapsHandler& TappableView::TapsHandler() { return GetNode().GetOrAddComponent<episode::TapsHandler>(); }

engine::BoxCollider& TappableView::HitBox() const {
  return GetNode().RequireComponent<engine::BoxCollider>();
}

engine::DrawOrderGroup& TappableView::DrawOrderGroup() const {
  return GetNode().RequireComponent<engine::DrawOrderGroup>();
}

}  // namespace game::episode
