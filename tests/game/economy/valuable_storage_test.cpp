/*
 * Drives the currency and booster storages through their public calls and checks the amounts, the
 * change notifications, the JSON form and the log. Each test builds its own storage, so no amount
 * carries over; where the log matters, its capture is created before the storage is used.
 */
#include "game/economy/valuable_storage.h"

#include <gmock/gmock.h>

#include <limits>

#include "runtime/json.h"
#include "support/runtime/log_capture.h"

using namespace runtime;
using namespace testing;
using namespace game::rewards;

namespace game::economy {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

TEST(ValuableStorage, AmountsNeverGoBelowZeroOrWrapAround) {
  CurrencyStorage coins;
  std::vector<int> reported;
  const Subscription listening =
      coins.OnValuableChanged().Subscribe([&](const auto& change) { reported.push_back(change.second); });
  coins.AddNewValuableIfNotExists(CurrencyType::Coin, 5);
  // Trace from 5: -6 would give -1 and is held at 0; -5 changes nothing and so reports nothing;
  // kMost - 1 is taken in full; 2 would overflow and stops at kMost; the lowest int leaves kMost
  // standing, unreported.
  for (int change : {-6, -5, kMost - 1, 2, -kMost - 1}) coins.ChangeAmount(CurrencyType::Coin, change);
  EXPECT_THAT(reported, ElementsAre(0, kMost - 1, kMost));
  EXPECT_EQ(coins.GetAmount(CurrencyType::Coin), kMost);
}

TEST(ValuableStorage, MissingEntriesAreCreatedWithAWarningButNeverNegative) {
  support::LogCapture log;
  BoosterStorage boosters;
  // Creating an entry does not count as a change, so a notification of either kind of creation
  // fails the test.
  const Subscription listening = boosters.OnValuableChanged().Subscribe([] { ADD_FAILURE(); });
  boosters.ChangeAmount(BoosterType::Compass, -1);
  boosters.ChangeAmount(BoosterType::Magnet, 10);
  EXPECT_EQ(boosters.GetAmount(BoosterType::Hint), 0);
  // The read above already created Hint with 0, so the 500 is refused.
  EXPECT_FALSE(boosters.AddNewValuableIfNotExists(BoosterType::Hint, 500));

  EXPECT_EQ(ToJson(boosters),
            R"({"amounts":{"1":{"Value":10,"HasValue":true},"0":{"Value":0,"HasValue":true}}})");
  EXPECT_THAT(
      log.warnings,
      ElementsAre(EndsWith("BoosterType Magnet does not exist. AddNewValuable method has called instead."),
                  EndsWith("BoosterType Hint does not exist. AddNewValuable method has called.")));
}

TEST(ValuableStorage, ASaveIsReadBackWithItsUnknownEntries) {
  // The entry under 7 has to survive in its place ahead of 0, or saving again would drop data.
  const std::string saved =
      R"({"amounts":{"7":{"Value":1,"HasValue":true},"0":{"Value":120,"HasValue":true}}})";
  auto coins = FromJson<CurrencyStorage>(saved, "save");
  EXPECT_EQ(coins.GetAmount(CurrencyType::Coin), 120);
  EXPECT_EQ(ToJson(coins), saved);
  EXPECT_EQ(ToJson(FromJson<CurrencyStorage>("{}", "save")), R"({"amounts":{}})");
}

TEST(ValuableStorage, AValuableOfAnotherKindIsLoggedAndIgnored) {
  support::LogCapture log;
  CurrencyStorage coins;
  coins.TryChangeAmount(CurrencyType::Coin, 3);
  coins.TryChangeAmount(BoosterType::Hint, 4);
  EXPECT_EQ(coins.TryGetReactiveProperty(BoosterType::Hint), nullptr);
  EXPECT_EQ(coins.TryGetReactiveProperty(CurrencyType::Coin)->Value(), 3);
  EXPECT_THAT(log.errors, AllOf(SizeIs(2), Each("Valuable game::rewards::BoosterType  does not match. "
                                                "game::rewards::CurrencyType.")));
}

}  // namespace
}  // namespace game::economy
