#pragma once

#include <optional>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/placement.h"
#include "runtime/hooks.h"
#include "runtime/ref.h"
#include "runtime/tween.h"

namespace engine {

/// Scrolls a content rectangle within its parent, the viewport, by drag, fling and wheel. Pulled past an
/// end it resists and springs back. Content smaller than the viewport rests where its pivot says.
class ScrollRect final : public Component,
                         public runtime::ITickable,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IWheelHandler {
 public:
  Node& Content() const { return *_content; }
  /// Brings a descendant of the content as near to the viewport's middle as the ends allow.
  void ScrollTo(const Node& child, float seconds = 0);

  void Tick() override;
  void OnPointerDown(const PointerEvent&) override { Halt(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float axis) override;

 private:
  struct Drag {
    int pointer = 0;
    /// From the pointer to the content's position, were there no ends.
    Vec2 grip{0};
    Vec2 lastPosition{0};
  };

  void Describe(Settings& setting) override;
  void OnDisable() override;
  void Halt();
  Node& Viewport() const;
  /// The content's positions of rest.
  Bounds Range() const;
  /// Takes only the axes that scroll.
  void MoveContent(Vec2 position);
  void GlideTo(Vec2 position, float seconds);
  void Coast(float deltaTime);

  runtime::Ref<Node> _content;
  bool _horizontal = false;
  bool _vertical = true;

  std::optional<Drag> _drag;
  Vec2 _velocity{0};
  runtime::Tween _glide;
  Vec2 _glideEnd{0};
};

}  // namespace engine
