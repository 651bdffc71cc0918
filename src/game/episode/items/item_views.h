#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/episode/items/mark_circle.h"
#include "game/episode/items/producer_player.h"
#include "game/episode/items/tappable_view.h"
#include "game/progress/items/item_configs.h"

namespace game::episode {

/// A searched item, or a producer that holds some.
class IItemViewContainer : public progress::IItemHolderView {
 public:
  virtual const std::string& ID() const = 0;
  virtual void SetID(std::string id) = 0;
};

class ItemViewContainer : public TappableView, public IItemViewContainer {
 public:
  const std::string& ID() const final { return TappableView::ID(); }
  void SetID(std::string id) final { TappableView::SetID(std::move(id)); }
  IMarkerViewHolder& MarkerViewHolder();

 private:
  std::optional<episode::MarkerViewHolder> _markerViewHolder;
};

class SearchedItemView final : public ItemViewContainer {
 public:
  progress::IItemHolderConfig CreateConfigFromView() const override;

  void SetActive(bool isActive) { GetNode().SetActive(isActive); }
  /// In the world: its picture's, or without one the part of its hit box that a picture would fill.
  engine::Vec2 Size() const;
};

/// Holds a hidden item, and lets it or copies of it go when tapped. Its animator has the states "Tap" on
/// layer 0 and "Particle" on layer 1.
class ProducerView final : public ItemViewContainer {
 public:
  progress::IItemHolderConfig CreateConfigFromView() const override;

  episode::SearchedItemView& SearchedItemView() const { return *_searchedItemView; }
  const std::string& SearchedItemID() const { return _searchedItemView->ID(); }
  progress::ProducingType ProducingType() const { return _producingType; }
  progress::UserInteractionType UserInteractionType() const { return _userInteractionType; }
  bool WithPoints() const { return _producingType == progress::ProducingType::MoveToPoint; }
  /// Where the copies go, without the empty entries.
  std::vector<runtime::Ref<engine::Node>> Points() const;
  float SpeedFactor() const { return _speedFactor; }

  episode::SearchedItemView& Produce(int itemIndex, bool immediately, IProducerPlayer::OnProduced onProduced);
  void Interrupt(int itemIndex) { Player().Interrupt(itemIndex); }

 private:
  void Describe(engine::Settings& setting) override;
  void OnInit() override;
  IProducerPlayer& Player();

  runtime::Ref<episode::SearchedItemView> _searchedItemView;
  progress::ProducingType _producingType = progress::ProducingType::AnimatorTap;
  progress::UserInteractionType _userInteractionType = progress::UserInteractionType::Click;
  std::vector<runtime::Ref<engine::Node>> _points;
  float _speedFactor = 1;
  std::unique_ptr<IProducerPlayer> _player;
};

}  // namespace game::episode
