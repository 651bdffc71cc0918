/*
 * Checks how rewards are read from JSON and how lists of them are added and subtracted. Reading
 * picks the class by the key member present in the row; arithmetic then works on the resulting
 * pointers, kind by kind. Results are compared through their texts, because equal rewards are
 * still different objects.
 */
#include "game/rewards/reward.h"

#include <gmock/gmock.h>

#include <limits>

#include "game/rewards/reward_arithmetic.h"
#include "runtime/json.h"
#include "support/game/rewards/reward_texts.h"

using namespace runtime;
using namespace testing;
using support::RewardTexts;

namespace game::rewards {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

TEST(RewardJson, TheKeyMemberChoosesTheClass) {
  // A currency may be given by number or by name, and a missing Value is 0. With two keys
  // BoosterType wins over CurrencyType, and GrantNoAds wins over CollectionItem.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"CurrencyType": 0, "Value": 50})", "RewardCurrency, CurrencyType: Coin; Value: 50"},
      {R"({"CurrencyType": "Coin"})", "RewardCurrency, CurrencyType: Coin; Value: 0"},
      {R"({"BoosterType": "Compass", "Value": 2})", "RewardBooster, BoosterType: Compass; Value: 2"},
      {R"({"CurrencyType": 0, "BoosterType": 1, "Value": 3})",
       "RewardBooster, BoosterType: Magnet; Value: 3"},
      {R"({"CollectionItem": "key", "GrantNoAds": true})", "RewardNoAds, IsEnable: True"},
      {R"({"CollectionItem": "key"})", "RewardCollectionItem, ItemId: key"}};
  for (const auto& [json, text] : cases) EXPECT_EQ(FromJson<RewardPtr>(json, "row")->ToString(), text);

  // A collection item is a single thing: the stored 5 is ignored.
  EXPECT_EQ(As<AReward>(FromJson<RewardPtr>(R"({"CollectionItem": "key", "Value": 5})", "row"))->Value, 1);
}

TEST(RewardJson, AnObjectWithoutAnExactKeyIsRefused) {
  // Member names are matched by case, so "currencytype" is no key.
  for (const char* json : {R"([{"Value": 5}])", R"([{"currencytype": 0}])"})
    EXPECT_THAT([&] { FromJson<RewardList>(json, "row"); },
                ThrowsMessage<JsonError>(HasSubstr("Unknown reward type")));
}

TEST(RewardArithmetic, WorksPerKindAndStaysInRange) {
  const RewardPtr hint = Boosters(BoosterType::Hint, 1);
  const RewardPtr key = std::make_shared<RewardCollectionItem>("key");
  const RewardPtr noAds = std::make_shared<RewardNoAds>(true);
  struct Case {
    RewardList first, second, sum, difference;
  };
  // The first list decides which kinds the result has, and only the first match in the second
  // counts: 30 + 10 is 40, the 7 is left out. No-ads rewards drop out of the result, and
  // collection items pass through unchanged. Amounts stay between 0 and kMost, so 30 - 50 gives 0.
  const Case cases[] = {
      {{Coins(30)}, {hint, Coins(10), Coins(7)}, {Coins(40)}, {Coins(20)}},
      {{Coins(30)}, {Coins(50)}, {Coins(80)}, {Coins(0)}},
      {{Coins(3)}, {hint, key}, {Coins(3)}, {Coins(3)}},
      {{noAds, Coins(5)}, {Coins(1), noAds}, {Coins(6)}, {Coins(4)}},
      {{hint, key}, {Coins(9), std::make_shared<RewardCollectionItem>("bell")}, {hint, key}, {hint, key}},
      {{Coins(kMost)}, {Coins(1)}, {Coins(kMost)}, {Coins(kMost - 1)}},
      {{Coins(1)}, {Coins(-kMost - 1)}, {Coins(0)}, {Coins(kMost)}}};
  for (const Case& each : cases) {
    EXPECT_EQ(RewardTexts(AddRewards(each.first, each.second)), RewardTexts(each.sum));
    EXPECT_EQ(RewardTexts(SubtractRewards(each.first, each.second)), RewardTexts(each.difference));
  }
  // A no-ads reward has no amount to add to.
  EXPECT_THROW(CreateRewardWithAddingValue(*noAds, 1), std::out_of_range);
}

}  // namespace
}  // namespace game::rewards
