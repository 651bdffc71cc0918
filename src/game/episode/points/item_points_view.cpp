#include "game/episode/points/item_points_view.h"

#include <fmt/format.h>

#include "engine/scene/settings.h"
#include "game/episode/loaded_template.h"

namespace game::episode {

void ItemPointsView::Describe(engine::Settings& setting) { setting("TextPoints", TextPoints); }

void ItemPointsView::Show(int points) { TextPoints->SetText(fmt::format("+{}", points)); }

ItemPointsViewPool::ItemPointsViewPool(assets::IAssetsProvider& assets, engine::Instantiator& instantiator)
    : ObjectPool([&assets, &instantiator]() -> ItemPointsView& {
        return instantiator.Instantiate(*LoadedTemplate<ItemPointsView>(assets, "ItemPointsView"));
      }) {}

}  // namespace game::episode
