/*
 * Connects the configured collections with the player's saved progress. The facade's constructor
 * fills an empty save with the table's collections, their items unfound. After that a find goes
 * from item ID to collection ID through the config provider, then into the saved model, which
 * works out the collection's state. Both classes hold references only, so the table and the save
 * must outlive them.
 */
#include "game/collections/collections.h"

#include <algorithm>

#include "core/tables/sheet_data_provider.h"
#include "game/collections/claim_button.h"
#include "game/collections/item_view.h"
#include "game/collections/tooltip.h"
#include "runtime/log.h"

using namespace runtime;

namespace game::collections {
namespace {

class CollectionConfigProvider final : public ICollectionConfigProvider {
 public:
  explicit CollectionConfigProvider(core::ISheetDataProvider<CollectionConfig>& table) : _table(table) {}

  const CollectionConfig& GetCollectionConfigByID(const std::string& collectionID) const override {
    return _table.GetValue(collectionID);
  }
  bool HasCollection(const std::string& collectionID) const override {
    return _table.ContainsKey(collectionID);
  }
  std::optional<std::string> GetCollectionIDByItemID(const std::string& itemID) const override {
    LogDebug("[Item {}", itemID);
    // Goes through the collections in table order and stops at the first match, so an item listed
    // in two of them counts for the first alone. ItemMain is not searched: the ID of a main item
    // gives no collection unless Items lists it too.
    for (const CollectionConfig* config : AllConfigs())
      if (std::ranges::find(config->Items, itemID) != config->Items.end()) return config->ID;
    return std::nullopt;
  }
  const std::vector<const CollectionConfig*>& AllConfigs() const override { return _table.Data(); }

 private:
  core::ISheetDataProvider<CollectionConfig>& _table;
};

class CollectionsFacade final : public ICollectionsFacade {
 public:
  CollectionsFacade(ICollectionConfigProvider& configs,
                    core::IUserDataProvider<AllCollectionsUserModel>& saved)
      : _configs(configs), _saved(saved) {
    // Seeding writes false over the flag of each configured item, so it runs here only when no
    // collection is saved at all. Otherwise a returning player would lose earlier finds.
    if (_saved.Data().Collections.empty())
      for (const CollectionConfig* config : _configs.AllConfigs()) Seed(*config);
  }

  void SetFoundItem(const std::string& itemID) override {
    const std::optional<std::string> collectionID = _configs.GetCollectionIDByItemID(itemID);
    if (!collectionID) return LogError("No collection lists the item {}", itemID);
    // A collection that joined the table later starts here, and must not look complete with one item.
    if (!_saved.Data().Collections.contains(*collectionID))
      Seed(_configs.GetCollectionConfigByID(*collectionID));
    // Must come after the seeding, which would set this flag back to false.
    _saved.Data().SetItem(*collectionID, itemID, true);
  }

 private:
  void Seed(const CollectionConfig& config) {
    for (const std::string& itemID : config.Items) _saved.Data().SetItem(config.ID, itemID, false);
  }

  ICollectionConfigProvider& _configs;
  core::IUserDataProvider<AllCollectionsUserModel>& _saved;
};

}  // namespace

void CollectionsCommonInstaller::InstallBindings(Container& container) {
  container.Bind<CollectionConfigProvider, ICollectionConfigProvider>().Eager();
  container.Bind<CollectionsFacade, ICollectionsFacade>().Eager();
  container.Bind<CollectionItemView::Factory>();
  container.Bind<CollectionItemViewModel::Factory>();
  container.Bind<CollectionItemModel::Factory>();
  container.Install<TooltipInstaller>();
  container.Bind<CollectionClaimButtonViewModel::Factory>();
}

}  // namespace game::collections
