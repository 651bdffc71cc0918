#pragma once

#include "game/collections/collections.h"
#include "game/economy/user_data.h"
#include "support/assets/assets_rig.h"
#include "support/core/core_services.h"
#include "support/windows/window_services.h"

namespace support {

/// The components and services of windows/, rewards/, collections/ and economy/, on a rig that has the
/// core and asset services, the three saved containers and the two tables of collections.
void InstallEconomy(EngineRig& rig);

/// The real game up to the economy. Store saved data and fixture content, `Install`, add the services of
/// higher features, then `Start`.
class EconomyRig : public AssetsRig {
 public:
  using AssetsRig::AssetsRig;

  /// `Saved` are further containers. The collections are the game's own, unless their tables are there.
  template <class... Saved>
  void Install() {
    InstallCore<game::economy::CurrenciesStorageUserData, game::economy::BoostersStorageUserData,
                game::collections::CollectionsUserData, Saved...>(*this);
    InstallFeatures();
  }
  /// Starts the engine with empty purses unless some were stored, and loads what these features take
  /// from the common assets.
  void Start();

  game::economy::CurrencyStorage& Currencies();
  game::economy::BoosterStorage& Boosters();
  game::collections::AllCollectionsUserModel& Collections();
  int Coins();
  void SetCoins(int amount);

 private:
  void InstallFeatures();
};

}  // namespace support
