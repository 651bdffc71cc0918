/*
 * Registers the component types of the collections window, its button, its items and the tooltip
 * in one call, so that templates and scenes can name them.
 */
#include "game/collections/components.h"

#include "engine/scene/component_registry.h"
#include "game/collections/claim_button.h"
#include "game/collections/item_view.h"
#include "game/collections/tooltip.h"
#include "game/collections/window_collections.h"

namespace game::collections {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<WindowCollections, ButtonCollections, CollectionPanelView, CollectionItemView,
               CollectionClaimButtonView, ButtonSpritesFamilyDefault, UITooltipView>();
}

}  // namespace game::collections
