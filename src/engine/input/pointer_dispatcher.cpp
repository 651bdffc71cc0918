/*
 * Follows each pointer from press to release as a Gesture and calls the handlers of the nodes
 * involved. Begin fixes which node takes the press and which would take a drag, Continue decides
 * when a drag starts, and Finish ends the drag and delivers the up call and perhaps a click.
 * Dispatch has to run after Input::BeginFrame, whose events it reads.
 */
#include "engine/input/pointer_dispatcher.h"

#include <algorithm>

#include "engine/engine.h"
#include "runtime/log.h"

namespace engine {
namespace {

/// As a share of the screen's height, so that a thumb has the same slack on any display.
constexpr float kDragThreshold = 0.01f;

template <class Handler>
Handler* AsHandler(Component& component) {
  const bool listens = component.IsActiveAndEnabled() && !component.GetContainer().Tasks().IsDisposed();
  return listens ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class... Handlers>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent())
    for (Component* component : node->Components())
      if ((AsHandler<Handlers>(*component) || ...)) return node;
  return nullptr;
}

// `type_identity_t` keeps the last parameter out of deduction, so Argument comes from the
// handler's signature alone.
template <class Handler, class Argument>
void Send(Node* node, void (Handler::*call)(Argument), std::type_identity_t<Argument> argument) {
  if (!node) return;
  for (Component* component : node->Components())
    if (Handler* handler = AsHandler<Handler>(*component)) (handler->*call)(argument);
}

}  // namespace

void DeliverClick(Node& node, const PointerEvent& event) {
  Send(&node, &IPointerClickHandler::OnPointerClick, event);
}

Node* PressTargetOf(Node& hit) { return NearestWith<IPointerDownHandler, IPointerClickHandler>(&hit); }

void PointerDispatcher::Dispatch() {
  const Input& input = _engine.GetInput();
  // Each event is guarded by itself, so one that throws does not keep the later ones from being
  // handled.
  for (const Input::Event& event : input.Events()) runtime::LogFailures([&] { Handle(event); });
  if (input.WheelAxis() == 0) return;
  runtime::LogFailures([&] {
    Send(NearestWith<IWheelHandler>(FrontMost(input.PrimaryPosition())), &IWheelHandler::OnWheel,
         input.WheelAxis());
  });
}

void PointerDispatcher::Handle(const Input::Event& input) {
  if (input.action == Input::Action::Press) return Begin(input);
  const auto gesture =
      std::ranges::find(_gestures, input.pointer, [](const Gesture& g) { return g.event.pointer; });
  // No press was seen for this pointer, as when the mouse moves with its button up.
  if (gesture == _gestures.end()) return;
  gesture->event.delta = input.position - std::exchange(gesture->event.position, input.position);
  if (input.action == Input::Action::Move) return Continue(*gesture);
  // The gesture leaves the list before any handler runs, so a throwing handler cannot leave it
  // behind.
  const Gesture finished = std::move(*gesture);
  _gestures.erase(gesture);
  Finish(finished, input.action == Input::Action::Release);
}

void PointerDispatcher::Begin(const Input::Event& input) {
  Node* hit = FrontMost(input.position);
  // The two may differ: for a button inside a draggable list, the button takes the press and the
  // list the drag.
  const Gesture& gesture =
      _gestures.emplace_back(PointerEvent{input.pointer, input.position, input.position},
                             hit ? PressTargetOf(*hit) : nullptr, NearestWith<IDragHandler>(hit));
  Send(gesture.pressed.Get(), &IPointerDownHandler::OnPointerDown, gesture.event);
}

void PointerDispatcher::Continue(Gesture& gesture) {
  if (!gesture.dragged) return;
  const PointerEvent& event = gesture.event;
  if (!gesture.dragging) {
    // Measured from the press, not from the last event: on a screen 1080 pixels high, a drag
    // starts 10.8 pixels away.
    if (glm::distance(event.position, event.pressPosition) < kDragThreshold * _engine.GetScreen().size.y)
      return;
    gesture.dragging = true;
    // The node that took the press gets its up call now and is forgotten, so the release cannot
    // click it.
    if (gesture.pressed != gesture.dragged)
      Send(std::exchange(gesture.pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, event);
    Send(gesture.dragged.Get(), &IDragHandler::OnBeginDrag, event);
  }
  Send(gesture.dragged.Get(), &IDragHandler::OnDrag, event);
}

void PointerDispatcher::Finish(const Gesture& gesture, bool mayClick) {
  if (gesture.dragging) Send(gesture.dragged.Get(), &IDragHandler::OnEndDrag, gesture.event);
  Node* pressed = gesture.pressed.Get();
  if (!pressed) return;
  Node* hit = mayClick ? FrontMost(gesture.event.position) : nullptr;
  Send(pressed, &IPointerUpHandler::OnPointerUp, gesture.event);
  // Comparing press targets, not hits, lets a release over a button's child still click the
  // button.
  if (hit && PressTargetOf(*hit) == pressed) DeliverClick(*pressed, gesture.event);
}

Node* PointerDispatcher::FrontMost(Vec2 screenPoint) {
  const auto hits = _engine.Raycast(screenPoint);
  return hits.empty() ? nullptr : hits.front().Get();
}

}  // namespace engine
