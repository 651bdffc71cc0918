#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/enum_names.h"

namespace runtime {
class JsonReader;
class JsonWriter;
}  // namespace runtime

namespace game::rewards {

enum class CurrencyType { Coin = 0 };
enum class BoosterType { Hint = 0, Magnet = 1, Compass = 2 };
enum class AdsRewardType { NoAdsBase = 0 };
enum class CollectionRewardType { CollectionItem = 0 };

constexpr auto EnumNames(CurrencyType) {
  return std::to_array<runtime::EnumName<CurrencyType>>({{CurrencyType::Coin, "Coin"}});
}
constexpr auto EnumNames(BoosterType) {
  using enum BoosterType;
  return std::to_array<runtime::EnumName<BoosterType>>(
      {{Hint, "Hint"}, {Magnet, "Magnet"}, {Compass, "Compass"}});
}
constexpr auto EnumNames(AdsRewardType) {
  return std::to_array<runtime::EnumName<AdsRewardType>>({{AdsRewardType::NoAdsBase, "NoAdsBase"}});
}
constexpr auto EnumNames(CollectionRewardType) {
  return std::to_array<runtime::EnumName<CollectionRewardType>>(
      {{CollectionRewardType::CollectionItem, "CollectionItem"}});
}

/// Rewards with equal kinds add up and share a view. All collection items are of one kind.
using RewardKind = std::variant<CurrencyType, BoosterType, AdsRewardType, CollectionRewardType>;

/// Anything the game grants or charges.
class IReward {
 public:
  virtual ~IReward() = default;
  virtual RewardKind GetRewardEnumType() const = 0;
  /// For log lines.
  virtual std::string ToString() const = 0;
};

/// Rewards are shared by table rows, payloads and views, and never change.
using RewardPtr = std::shared_ptr<const IReward>;
using RewardList = std::vector<RewardPtr>;

/// A reward with an amount.
struct AReward : IReward {
  explicit AReward(int value) : Value(value) {}

  int Value;
};

/// Base for an amount that is not a reward.
struct AValuableAmount {
  int Value;

 protected:
  explicit AValuableAmount(int value) : Value(value) {}
};

/// An amount of a currency; also a price.
struct RewardCurrency final : AReward {
  RewardCurrency() : AReward(0) {}
  RewardCurrency(rewards::CurrencyType currencyType, int value)
      : AReward(value), CurrencyType(currencyType) {}

  RewardKind GetRewardEnumType() const override { return CurrencyType; }
  std::string ToString() const override;
  void Describe(auto& member) {
    member("CurrencyType", CurrencyType);
    member("Value", Value);
  }

  rewards::CurrencyType CurrencyType{};
};

struct RewardBooster final : AReward {
  RewardBooster() : AReward(0) {}
  RewardBooster(int value, rewards::BoosterType boosterType) : AReward(value), BoosterType(boosterType) {}

  RewardKind GetRewardEnumType() const override { return BoosterType; }
  std::string ToString() const override;
  void Describe(auto& member) {
    member("BoosterType", BoosterType);
    member("Value", Value);
  }

  rewards::BoosterType BoosterType{};
};

struct RewardCollectionItem final : AReward {
  explicit RewardCollectionItem(std::string id = {}) : AReward(1), ItemId(std::move(id)) {}

  RewardKind GetRewardEnumType() const override { return CollectionRewardType::CollectionItem; }
  std::string ToString() const override;
  void Describe(auto& member) { member("CollectionItem", ItemId); }

  /// A row of the "CollectionItems" table.
  std::string ItemId;
};

struct RewardNoAds final : IReward {
  explicit RewardNoAds(bool isEnable = false) : IsEnable(isEnable) {}
  explicit RewardNoAds(int flag) : IsEnable(flag == 1) {}

  RewardKind GetRewardEnumType() const override { return AdsRewardType::NoAdsBase; }
  std::string ToString() const override;
  void Describe(auto& member) { member("GrantNoAds", IsEnable); }

  bool IsEnable;
};

RewardPtr Coins(int amount);
RewardPtr Boosters(BoosterType type, int amount);

/// The reward as a `T`; null when it is of another class or absent.
template <class T>
const T* As(const RewardPtr& reward) {
  return dynamic_cast<const T*>(reward.get());
}

/// Reads a reward of the class that its key member names: the first present of "BoosterType",
/// "CurrencyType", "GrantNoAds" and "CollectionItem".
void ReadJson(const runtime::JsonReader& reader, RewardPtr& reward);
/// Throws: rewards are never written.
[[noreturn]] void WriteJson(runtime::JsonWriter& writer, const RewardPtr& reward);

}  // namespace game::rewards
