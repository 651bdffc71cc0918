#pragma once

#include "engine/scene/component.h"
#include "game/rewards/reward.h"
#include "runtime/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::rewards {

/// The picture and amount of one kind of reward.
class IRewardView {
 public:
  virtual ~IRewardView() = default;
  /// These three are null in a view that has no such part.
  virtual engine::Node* AmountHolder() const = 0;
  virtual engine::Text* AmountText() const = 0;
  virtual engine::Image* ImageIcon() const = 0;
  virtual RewardKind RewardEnumType() const = 0;
  virtual engine::Node& ViewObject() const = 0;
};

class RewardView : public engine::Component, public IRewardView {
 public:
  engine::Node* AmountHolder() const final { return _amountHolder.Get(); }
  engine::Text* AmountText() const final { return _amountText.Get(); }
  engine::Image* ImageIcon() const final { return _imageIcon.Get(); }
  engine::Node& ViewObject() const final { return GetNode(); }

 protected:
  void Describe(engine::Settings& setting) override;

 private:
  runtime::Ref<engine::Node> _amountHolder;
  runtime::Ref<engine::Text> _amountText;
  runtime::Ref<engine::Image> _imageIcon;
};

class CurrencyRewardView final : public RewardView {
 public:
  RewardKind RewardEnumType() const override { return _kind; }

 private:
  void Describe(engine::Settings& setting) override;

  CurrencyType _kind{};
};

class BoosterRewardView final : public RewardView {
 public:
  RewardKind RewardEnumType() const override { return _kind; }

 private:
  void Describe(engine::Settings& setting) override;

  BoosterType _kind{};
};

class CollectionItemRewardView final : public RewardView {
 public:
  RewardKind RewardEnumType() const override { return _kind; }

 private:
  void Describe(engine::Settings& setting) override;

  CollectionRewardType _kind{};
};

class NoAdsRewardView final : public RewardView {
 public:
  RewardKind RewardEnumType() const override { return _kind; }

 private:
  void Describe(engine::Settings& setting) override;

  AdsRewardType _kind{};
};

/// Shows a list of rewards on the `IRewardView`s below it, as in kit/Rewards.
class AmountableRewardsView final : public engine::Component {
 public:
  /// Each view shows the first reward of its kind, or hides.
  void Setup(const RewardList& rewards, bool hideAmounts);

 private:
  void ShowItemPicture(engine::Image& icon, const RewardCollectionItem& item);
};

}  // namespace game::rewards
