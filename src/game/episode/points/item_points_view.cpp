/*
 * Shows a found item's points as "+N" on a text label, and pools such labels as copies of one
 * loaded template.
 */
#include "game/episode/points/item_points_view.h"

#include <fmt/format.h>

#include "engine/scene/settings.h"
#include "game/episode/loaded_template.h"

namespace game::episode {

void ItemPointsView::Describe(engine::Settings& setting) { setting("TextPoints", TextPoints); }

void ItemPointsView::Show(int points) { TextPoints->SetText(fmt::format("+{}", points)); }

std::shared_ptr<const ItemPointsView> ItemPointsViewFactory::Create() const {
  return LoadedTemplate<ItemPointsView>(_assets, "ItemPointsView");
}

// The lambda holds references to both arguments, so the factory and the instantiator must outlive
// the pool.
ItemPointsViewPool::ItemPointsViewPool(ItemPointsViewFactory& factory, engine::Instantiator& instantiator)
    : ObjectPool([&]() -> ItemPointsView& { return instantiator.Instantiate(*factory.Create()); }) {}

}  // namespace game::episode
