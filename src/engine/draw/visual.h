#pragma once

#include <optional>

#include "engine/draw/layers.h"
#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Painter;

/// What a node inherits from those above it when it is drawn or hit.
struct ViewState {
  /// The nearest canvas's order.
  DrawOrder canvasOrder;
  /// Set under a screen canvas, which decides the camera in place of the render layers.
  bool onScreenCanvas = false;
  /// That canvas's camera; none for an overlay, whose world is the screen.
  const Camera* camera = nullptr;
  bool receivesTouches = true;
  float alpha = 1;
  /// In the world: the rectangle outside which nothing shows, and the box of an elliptic hole.
  std::optional<Bounds> clip;
  std::optional<Bounds> hole;
};

/// A component that is drawn, or catches touches, or both.
class Visual : public Component {
 public:
  /// In the node's space; covers all that it draws.
  virtual Bounds LocalBounds() const = 0;
  /// None for a piece of UI, which takes its canvas's order and is subject to its opacity and masks.
  virtual std::optional<DrawOrder> OwnOrder() const { return std::nullopt; }
  virtual void Draw(Painter&) const {}
  /// Where it catches touches, in the node's space.
  virtual std::optional<Bounds> TouchBounds() const { return std::nullopt; }
};

/// A visual with a colour.
class Tinted : public Visual {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

 protected:
  /// Lists "Color".
  void Describe(Settings& setting) override;

 private:
  Color _color;
};

/// A component that changes how its node and all below it are drawn and hit.
class ViewModifier : public Component {
 public:
  /// What it makes of the subtree's order.
  struct Grouping {
    /// Sorted among itself, then drawn as one at this order.
    std::optional<DrawOrder> order;
    /// Keeps its order whatever group it lies in.
    bool atRoot = false;
  };

  virtual Grouping Apply(ViewState& state) const = 0;
};

}  // namespace engine
