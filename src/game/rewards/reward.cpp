/*
 * Builds rewards, reads them from JSON and prints them for logs. The JSON has no separate type
 * tag: `ReadJson` tries the key members in table order, and the first one present selects the
 * function that reads the matching class. The result is handed out as a shared pointer to a const
 * reward.
 */
#include "game/rewards/reward.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "runtime/json.h"

using namespace runtime;

namespace game::rewards {
namespace {

// Gives every class a reader with the same signature, so that the table can hold plain function
// pointers.
template <class T>
RewardPtr Read(const JsonReader& reader) {
  return std::make_shared<T>(reader.As<T>());
}

/// The members by which a reward's JSON tells its class.
struct RewardTypes {
  struct Entry {
    std::string_view key;
    RewardPtr (*read)(const JsonReader&);
  };

  // Each key is also the name that its class passes in `Describe`, so a rename has to be made in
  // both places.
  static constexpr std::string_view Booster = "BoosterType";
  static constexpr std::string_view Currency = "CurrencyType";
  static constexpr std::string_view NoAds = "GrantNoAds";
  static constexpr std::string_view CollectionItem = "CollectionItem";
  /// The order decides the class of an object that holds several of them.
  static constexpr Entry All[] = {{Booster, Read<RewardBooster>},
                                  {Currency, Read<RewardCurrency>},
                                  {NoAds, Read<RewardNoAds>},
                                  {CollectionItem, Read<RewardCollectionItem>}};
};

}  // namespace

std::string RewardCurrency::ToString() const {
  return fmt::format("RewardCurrency, CurrencyType: {}; Value: {}", NameOf(CurrencyType), Value);
}

std::string RewardBooster::ToString() const {
  return fmt::format("RewardBooster, BoosterType: {}; Value: {}", NameOf(BoosterType), Value);
}

std::string RewardCollectionItem::ToString() const { return "RewardCollectionItem, ItemId: " + ItemId; }

std::string RewardNoAds::ToString() const {
  return fmt::format("RewardNoAds, IsEnable: {}", IsEnable ? "True" : "False");
}

RewardPtr Coins(int amount) { return std::make_shared<RewardCurrency>(CurrencyType::Coin, amount); }

// `RewardBooster` takes the amount first, `RewardCurrency` takes it last.
RewardPtr Boosters(BoosterType type, int amount) { return std::make_shared<RewardBooster>(amount, type); }

void ReadJson(const JsonReader& reader, RewardPtr& reward) {
  // `Find` would also match in another letter case.
  const auto members = reader.Members();
  for (const RewardTypes::Entry& type : RewardTypes::All) {
    // An object with "CurrencyType" and "Value" fails the booster test and is read as a currency;
    // one that also has "BoosterType" is read as a booster.
    if (std::ranges::any_of(members, [&](const auto& member) { return member.first == type.key; })) {
      reward = type.read(reader);
      return;
    }
  }
  // Reached when no key matches, as with an empty object; `reward` has not been assigned by then.
  reader.Fail("Unknown reward type");
}

void WriteJson(JsonWriter&, const RewardPtr&) {
  throw std::logic_error("Writing a reward is not implemented");
}

}  // namespace game::rewards
