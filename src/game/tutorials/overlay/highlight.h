#pragma once

#include "engine/draw/layers.h"
#include "engine/math.h"
#include "runtime/factory.h"
#include "runtime/ref.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine
namespace game::episode {
class IRenderCameraSwitchDataProvider;
}

// Lifting things above the darkening. The instance that lifted something is the one to put it back.
namespace game::tutorials {

using SortingInfo = engine::DrawOrder;

class IHighlightable {
 public:
  virtual ~IHighlightable() = default;
  virtual void Highlight(SortingInfo sortingInfo) = 0;
  /// Does nothing when the target is gone.
  virtual void Unhighlight() = 0;
};

/// Gives a piece of UI a draw order of its own, at which it also takes touches.
class UIHighlightable final : public IHighlightable {
 public:
  explicit UIHighlightable(engine::Node& element);

  void Highlight(SortingInfo sortingInfo) override;
  void Unhighlight() override;
  /// That of its own canvas, or the very back when it has none.
  SortingInfo GetSortingInfo() const;
  void RemoveCanvasFromIcon();

  const runtime::Ref<engine::RectTransform> Rectangle;

 private:
  bool _hasCanvasInitial;
  SortingInfo _sortingInfoInitial;
};

/// Hands an object of the episode, which has a `DrawOrderGroup`, to the HUD camera. It keeps its place and
/// size on the screen.
class HighlightableItem final : public IHighlightable {
 public:
  using Factory = runtime::Factory<HighlightableItem, engine::Node&>;

  HighlightableItem(engine::Node& sceneObject, episode::IRenderCameraSwitchDataProvider& cameraSwitch);

  void Highlight(SortingInfo sortingLayerData) override;
  void Unhighlight() override;

 private:
  struct Look {
    engine::Vec2 position{0};
    engine::Vec2 scale{1};
    engine::RenderLayer layer{};
    SortingInfo sorting;
  };

  Look CurrentLook() const;
  void Apply(const Look& look);

  episode::IRenderCameraSwitchDataProvider& _cameraSwitch;
  runtime::Ref<engine::Node> _sceneObject;
  Look _saved;
};

}  // namespace game::tutorials
