#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/user_data/data_container.h"
#include "game/collections/collections_user_model.h"
#include "game/rewards/rewardable_sheet_data.h"
#include "runtime/container.h"

namespace game::collections {

using CollectionsUserData = core::UserData<"CollectionsUserData", AllCollectionsUserModel>;

/// A set of items, and the rewards for finding them all.
struct CollectionConfig : rewards::RewardableSheetData {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{"Collections"};

  void Describe(auto& member) {
    RewardableSheetData::Describe(member);
    member("Items", Items);
    member("ItemMain", ItemMain);
  }

  std::vector<std::string> Items;
  /// The item whose picture and name stand for the collection. It is never found.
  std::string ItemMain;
};

/// An item's picture is the sprite named by its ID.
struct CollectionItemConfig : core::SheetData {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{"CollectionItems"};

  void Describe(auto& member) {
    SheetData::Describe(member);
    member("Localization", Localization);
  }

  std::string Localization;
};

class ICollectionConfigProvider {
 public:
  virtual ~ICollectionConfigProvider() = default;
  /// Throws `std::out_of_range` when the table lacks it.
  virtual const CollectionConfig& GetCollectionConfigByID(const std::string& collectionID) const = 0;
  virtual bool HasCollection(const std::string& collectionID) const = 0;
  /// The first collection that lists the item.
  virtual std::optional<std::string> GetCollectionIDByItemID(const std::string& itemID) const = 0;
  virtual const std::vector<const CollectionConfig*>& AllConfigs() const = 0;
};

/// Gives a new player every configured collection, empty, and records finds. It requests no save.
class ICollectionsFacade {
 public:
  virtual ~ICollectionsFacade() = default;
  /// An item that no collection lists is logged and ignored.
  virtual void SetFoundItem(const std::string& itemID) = 0;
};

/// Binds these two services, the tooltip and the factories of the collections window.
struct CollectionsCommonInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace game::collections
