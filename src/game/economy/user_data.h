#pragma once

#include "core/user_data/data_container.h"
#include "game/economy/valuable_storage.h"
#include "game/rewards/rewardable_sheet_data.h"

namespace game::economy {

using CurrenciesStorageUserData = core::UserData<"CurrenciesStorageUserData", CurrencyStorage>;
using BoostersStorageUserData = core::UserData<"BoostersStorageUserData", BoosterStorage>;

/// The rewards of the table's first row are a new player's coins and boosters.
struct ValuablesInitialSheetData : rewards::RewardableSheetData {
  static constexpr core::SpreadSheetAttribute kSpreadSheet{.SheetName = "ValuablesInitial",
                                                           .Dimension = core::SpreadSheetDimensionEnum::ROWS};
};

}  // namespace game::economy
