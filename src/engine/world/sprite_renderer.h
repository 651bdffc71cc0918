#pragma once

#include "engine/content/sprite.h"
#include "engine/draw/visual.h"

namespace engine {

/// Shows a sprite at its own size, with its pivot on the node.
class SpriteRenderer final : public Tinted {
 public:
  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
  DrawOrder Order() const { return _order; }
  void SetOrder(DrawOrder order) { _order = order; }
  bool IsFlippedX() const { return _flipX; }
  /// Empty without a sprite.
  Bounds WorldBounds() const;

  Bounds LocalBounds() const override;
  std::optional<DrawOrder> OwnOrder() const override { return _order; }
  void Draw(Painter& painter) const override;

 private:
  void Describe(Settings& setting) override;

  SpritePtr _sprite;
  DrawOrder _order;
  bool _flipX = false;
};

/// Draws its node and all below it as one, at one layer and order.
class DrawOrderGroup final : public ViewModifier {
 public:
  DrawOrder Order() const { return _order; }
  void SetOrder(DrawOrder order) { _order = order; }
  /// Sorts it with the scene's top-level things even inside another group.
  void SetSortAtRoot(bool atRoot) { _sortAtRoot = atRoot; }

  Grouping Apply(ViewState&) const override { return {_order, _sortAtRoot}; }

 private:
  void Describe(Settings& setting) override;

  DrawOrder _order;
  bool _sortAtRoot = false;
};

}  // namespace engine
