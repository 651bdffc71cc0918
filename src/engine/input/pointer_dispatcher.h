/*
 * Declares the dispatcher, which keeps its gestures from frame to frame, since a press and its
 * release arrive in different frames.
 */
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"
#include "runtime/ref.h"

namespace engine {

class Engine;

/// Turns the frame's pointer events into calls of the handlers of pointer_handlers.h.
class PointerDispatcher {
 public:
  explicit PointerDispatcher(Engine& engine) : _engine(engine) {}

  void Dispatch();

 private:
  struct Gesture {
    PointerEvent event;
    // Null when nothing took the press, or once another node's drag has taken over.
    runtime::Ref<Node> pressed;
    runtime::Ref<Node> dragged;
    bool dragging = false;
  };

  void Handle(const Input::Event& input);
  void Begin(const Input::Event& input);
  void Continue(Gesture& gesture);
  void Finish(const Gesture& gesture, bool mayClick);
  Node* FrontMost(Vec2 screenPoint);

  Engine& _engine;
  // Holds the pointers that are down, found by their ID.
  std::vector<Gesture> _gestures;
};

}  // namespace engine
