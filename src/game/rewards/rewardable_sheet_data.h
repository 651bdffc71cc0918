/*
 * Gives table rows a common list of rewards, and store products their ids and prices on top.
 * `Describe` runs from the base outwards, so a product also reads the members of the plainer row.
 * The `Override` functions replace single values in place.
 */
#pragma once

#include <string>
#include <utility>

#include "core/tables/sheet_data.h"
#include "game/rewards/reward.h"

namespace game::rewards {

class IRewardable {
 public:
  virtual ~IRewardable() = default;
  virtual const RewardList& Rewards() const = 0;
};

/// Base of the table rows that grant something.
struct RewardableSheetData : core::SheetData, IRewardable {
  // Refers to the row's own list, so `OverrideRewards` changes what a holder of this reference
  // sees.
  const RewardList& Rewards() const override { return rewards; }
  void OverrideRewards(RewardList newRewards) { rewards = std::move(newRewards); }

  // A template cannot be virtual: a derived row has to declare its own and call this one, or
  // `rewards` is not read.
  void Describe(auto& member) {
    SheetData::Describe(member);
    member("rewards", rewards);
  }

  RewardList rewards;
};

/// Base of the rows of a store's products.
struct IAPSheetData : RewardableSheetData {
  // This and `ProductPrice` answer from `ProductId` and `AndroidPrice`; the iOS members do not
  // affect them.
  const std::string& StoreProductId() const { return ProductId; }
  double ProductPrice() const { return AndroidPrice; }
  void OverrideProductId(std::string productId) { ProductId = std::move(productId); }
  void OverrideIOSProductId(std::string iosProductId) { IOSProductId = std::move(iosProductId); }

  void Describe(auto& member) {
    RewardableSheetData::Describe(member);
    member("ProductId", ProductId);
    member("IOSProductId", IOSProductId);
    member("IOSPrice", IOSPrice);
    member("AndroidPrice", AndroidPrice);
  }

  std::string ProductId;
  std::string IOSProductId;
  double IOSPrice = 0;
  double AndroidPrice = 0;
};

}  // namespace game::rewards
