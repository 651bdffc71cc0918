/*
 * Builds the game up to its economy on an asset rig and gives short ways into the purses and
 * collections. Install sets up the core services and saved containers, then InstallFeatures adds
 * the tables and everything in InstallEconomy. Start runs the engine before it touches purses or
 * assets. The accessors resolve their model on each call and keep no reference.
 */
#include "support/game/economy/economy_rig.h"

#include "game/collections/components.h"
#include "game/economy/components.h"
#include "game/economy/installers.h"
#include "game/economy/reward_receiver.h"
#include "game/rewards/components.h"

using namespace game;
using namespace game::collections;
using namespace game::economy;
using enum game::rewards::BoosterType;
using enum game::rewards::CurrencyType;

namespace support {

void InstallEconomy(EngineRig& rig) {
  // Components are registered ahead of Start, which loads templates that are made of them.
  rewards::RegisterComponents(rig.Engine().Components());
  collections::RegisterComponents(rig.Engine().Components());
  economy::RegisterComponents(rig.Engine().Components());
  InstallWindows(rig);
  runtime::Container& project = rig.Project();
  project.Install<CollectionsCommonInstaller>();
  project.Install<PurchaseModelsInstaller>();
  project.Install<ShopInstaller>();
  project.Bind<RewardReceiver, rewards::IRewardReceiver>();
}

// A test with its own collections binds its tables before Install. Each table is checked
// separately, so one can be replaced while the other stays the game's own.
void EconomyRig::InstallFeatures() {
  if (!Project().TryResolve<core::ISheetDataProvider<CollectionConfig>>())
    InstallShippedTables<CollectionConfig>(*this);
  if (!Project().TryResolve<core::ISheetDataProvider<CollectionItemConfig>>())
    InstallShippedTables<CollectionItemConfig>(*this);
  InstallEconomy(*this);
}

void EconomyRig::Start() {
  Engine().Start();
  // A purse stored with 50 coins keeps its 50; zero is only for kinds with no entry yet.
  Currencies().AddNewValuableIfNotExists(Coin, 0);
  for (const auto booster : {Hint, Magnet, Compass}) Boosters().AddNewValuableIfNotExists(booster, 0);
  // By address: the label also holds templates of higher features, whose components are unknown here.
  Load("CollectionItemView");
  Load("UITooltipView");
  Load("ButtonSpritesFamilyDefault", assets::AssetType::ConfigAsset);
  // Asking for sprites only keeps the label's templates out.
  LoadGroup("Common", assets::AssetType::Sprite);
}

CurrencyStorage& EconomyRig::Currencies() { return Get<core::IUserDataProvider<CurrencyStorage>>().Data(); }

BoosterStorage& EconomyRig::Boosters() { return Get<core::IUserDataProvider<BoosterStorage>>().Data(); }

AllCollectionsUserModel& EconomyRig::Collections() {
  return Get<core::IUserDataProvider<AllCollectionsUserModel>>().Data();
}

int EconomyRig::Coins() { return Currencies().GetAmount(Coin); }

// The storage takes a difference: going from 30 to 100 adds 70, and going from 30 to 10 passes
// -20.
void EconomyRig::SetCoins(int amount) { Currencies().ChangeAmount(Coin, amount - Coins()); }

}  // namespace support
