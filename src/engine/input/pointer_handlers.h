#pragma once

#include "engine/math.h"

// What a component implements to hear of pointers. An event goes to the front-most thing under the
// pointer or, failing a handler there, to its nearest ancestor with one.
namespace engine {

class Node;

/// In screen pixels.
struct PointerEvent {
  int pointer = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// Since this pointer's previous event.
  Vec2 delta{0};
};

/// The nearest node with a down or a click handler takes the press.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The press it took is over: released anywhere, cancelled, or turned into another node's drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The press it took was released over it.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A press on it or below it has moved further than a tap would.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  virtual void OnWheel(float axis) = 0;
};

/// Hands a click to every enabled click handler of that very node.
void DeliverClick(Node& node, const PointerEvent& event);
/// The node that a press on `hit` would go to, if any.
Node* PressTargetOf(Node& hit);

}  // namespace engine
