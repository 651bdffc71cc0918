#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/assets_provider.h"
#include "core/tables/sheet_data_provider.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/progress/config/item_config.h"
#include "runtime/container.h"

namespace game::episode {

enum class Environment { World, UI };

/// A bubble that names an item: where it was found, or over its goal.
class ItemNameBubbleView final : public engine::Component {
 public:
  /// Shows the item's name, or its ID when the table has no row for it.
  void SetupItemName(const std::string& itemID, const core::ISheetDataProvider<progress::ItemConfig>& items);

  runtime::Ref<engine::Text> TextItemName;
  runtime::Ref<engine::Text> TextCount;

 private:
  void Describe(engine::Settings& setting) override;
};

/// On the arrow of a bubble: slides the bubble sideways over the arrow so that the screen's edge does
/// not cut its text. The arrow stays over what the bubble names, as far as the bubble's corner allows.
/// Where the HUD's top panel or the screen's top leaves no room above, the bubble hangs below instead,
/// its arrow pointing up.
class BubbleArrow final : public engine::Component, public engine::ILayoutHook {
 private:
  /// The places that the template gives, above what the bubble names; below it they are mirrored.
  struct Upright {
    float bodyRise;
    float arrowTuck;
  };

  void UpdateLayout() override;

  std::optional<Upright> _upright;
};

class ItemNameBubbleViewFactory {
 public:
  static constexpr std::string_view ADDRESS_WORLD = "ImageBubbleContainerWorld";
  static constexpr std::string_view ADDRESS_UI = "ItemNameBubbleViewUI";

  explicit ItemNameBubbleViewFactory(assets::IAssetsProvider& assets) : _assets(assets) {}
  /// The template's component, to be copied.
  std::shared_ptr<const ItemNameBubbleView> Create(Environment environment) const;

 private:
  assets::IAssetsProvider& _assets;
};

/// The factory, and a bubble in the picture for every find.
struct ItemBubblesInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::episode
