/*
 * Gives items their size, marker holder and config, and lets producers release the items they
 * hold. A producer's settings are read by Describe, and its player is made from the view on the
 * first release. Both ways of releasing, at once or played out, go through that one player.
 */
#include "game/episode/items/item_views.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/settings.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

IMarkerViewHolder& ItemViewContainer::MarkerViewHolder() {
  if (!_markerViewHolder) _markerViewHolder.emplace(GetNode(), HitBox().Offset());
  return *_markerViewHolder;
}

// Without a picture, or with one of practically no size, 0.65 of the hit box is used: a box of 2
// by 1 gives 1.3 by 0.65. The dot product is the squared length, so the limit of 1e-10 stands for
// a length of 1e-5.
Vec2 SearchedItemView::Size() const {
  constexpr float kEmptySquaredLength = 1e-10f;
  constexpr float kPictureShareOfHitBox = 0.65f;
  const auto* picture = GetNode().GetComponent<SpriteRenderer>();
  const Vec2 size = picture ? picture->WorldBounds().Size() : Vec2(0);
  return glm::dot(size, size) < kEmptySquaredLength ? HitBox().Size() * kPictureShareOfHitBox : size;
}

progress::IItemHolderConfig SearchedItemView::CreateConfigFromView() const {
  return progress::SearchedItemConfig{ID()};
}

progress::IItemHolderConfig ProducerView::CreateConfigFromView() const {
  return progress::ProducerConfig(ID(), SearchedItemID(), _producingType, static_cast<int>(Points().size()),
                                  _userInteractionType);
}

void ProducerView::Describe(Settings& setting) {
  TappableView::Describe(setting);
  setting("SearchedItemView", _searchedItemView);
  setting("ProducingType", _producingType);
  setting("UserInteractionType", _userInteractionType);
  setting("Points", _points);
  setting("SpeedFactor", _speedFactor);
  // Checked only on reading, so a bad value fails at load, before any player can use it.
  if (setting.IsReading() && _speedFactor <= 0) throw std::runtime_error("SpeedFactor must be above 0");
}

void ProducerView::OnInit() {
  _searchedItemView->SetActive(false);
  _searchedItemView->DrawOrderGroup().SetEnabled(false);
}

// Returns a copy without the empty slots and leaves _points as it was. Indices can shift: of {a,
// null, b}, b is number 1 here. The config's count comes from this list too.
std::vector<Ref<Node>> ProducerView::Points() const {
  std::vector<Ref<Node>> points = _points;
  std::erase(points, nullptr);
  return points;
}

SearchedItemView& ProducerView::Produce(int itemIndex, bool immediately,
                                        IProducerPlayer::OnProduced onProduced) {
  return immediately ? Player().ProduceImmediately(itemIndex, std::move(onProduced))
                     : Player().PlayProducing(itemIndex, std::move(onProduced));
}

IProducerPlayer& ProducerView::Player() {
  // Made on first use because the settings are not yet read when the view is constructed.
  if (!_player) _player = MakeProducerPlayer(*this);
  return *_player;
}

}  // namespace game::episode
