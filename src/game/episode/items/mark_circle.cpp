/*
 * Marks items with circles borrowed from a pool. `_circle` tells whether one is out, so marking or
 * unmarking twice changes nothing.
 */
#include "game/episode/items/mark_circle.h"

#include "game/episode/loaded_template.h"

namespace game::episode {

using namespace engine;

std::shared_ptr<const CircleHintView> CircleHintViewFactory::Create() const {
  return LoadedTemplate<CircleHintView>(_assets, CIRCLE_ADDRESS);
}

CircleHintViewPool::CircleHintViewPool(CircleHintViewFactory& factory, Instantiator& instantiator)
    : ObjectPool([&]() -> CircleHintView& { return instantiator.Instantiate(*factory.Create()); }) {}

void MarkerViewHolder::Mark() {
  if (_circle) return;
  _circle = Pool().Rent();
  Node& circle = _circle->GetNode();
  const Vec2 scale = circle.LocalScale();
  circle.SetParent(_item, Node::Keep::World);
  // Cancels the item's scale: a circle of scale 1 on an item of world scale 2 gets 0.5.
  circle.SetLocalScale(scale / _item.WorldScale().x);
  circle.SetLocalPosition(_offset);
}

void MarkerViewHolder::Unmark() {
  if (!_circle) return;
  // The circle leaves the item's subtree before it goes back for others to rent.
  _circle->GetNode().SetParent(*_item.Parent(), Node::Keep::World);
  Pool().Return(*_circle);
  _circle = nullptr;
}

CircleHintViewPool& MarkerViewHolder::Pool() const {
  return _item.GetContainer().Resolve<CircleHintViewPool>();
}

}  // namespace game::episode
