#include "game/rewards/reward.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "runtime/json.h"

using namespace runtime;

namespace game::rewards {
namespace {

template <class T>
RewardPtr Read(const JsonReader& reader) {
  return std::make_shared<T>(reader.As<T>());
}

struct RewardType {
  std::string_view key;
  RewardPtr (*read)(const JsonReader&);
};

/// The order decides the class of an object that holds several of these keys.
constexpr RewardType kRewardTypes[] = {{"BoosterType", Read<RewardBooster>},
                                       {"CurrencyType", Read<RewardCurrency>},
                                       {"GrantNoAds", Read<RewardNoAds>},
                                       {"CollectionItem", Read<RewardCollectionItem>}};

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

RewardPtr Boosters(BoosterType type, int amount) { return std::make_shared<RewardBooster>(amount, type); }

void ReadJson(const JsonReader& reader, RewardPtr& reward) {
  // `Find` would also match in another letter case.
  const auto members = reader.Members();
  for (const RewardType& type : kRewardTypes) {
    if (std::ranges::any_of(members, [&](const auto& member) { return member.first == type.key; })) {
      reward = type.read(reader);
      return;
    }
  }
  reader.Fail("Unknown reward type");
}

void WriteJson(JsonWriter&, const RewardPtr&) {
  throw std::logic_error("Writing a reward is not implemented");
}

}  // namespace game::rewards
