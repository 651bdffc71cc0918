/*
 * Turns queued pointer calls into one steady state per frame. Press, Move and Release merely
 * append to `_queue`; BeginFrame resets the frame's state and feeds events to Apply, which updates
 * `_held`, kept in order of pressing.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

Input::Input(const Screen& screen) : _screen(screen) {
  // Room for a fast mouse, so that dragging allocates nothing.
  constexpr size_t kEventsPerFrame = 64;
  _queue.reserve(kEventsPerFrame);
  _events.reserve(kEventsPerFrame);
}

void Input::CancelPointers() {
  _queue.clear();
  // Each cancel ends a frame's share of the queue, so two held fingers take two frames to let go.
  for (const Touch& pointer : _held) _queue.push_back({Action::Cancel, pointer.id, pointer.position});
}

void Input::BeginFrame() {
  _wheel = std::exchange(_queuedWheel, 0);
  _back = std::exchange(_queuedBack, false);
  _pressed = _released = false;
  _events.clear();
  for (Touch& pointer : _held) pointer.delta = Vec2(0);

  auto next = _queue.begin();
  // What follows a press or release waits, so that the frame sees the pointer where that happened.
  for (bool changed = false; next != _queue.end() && !changed; ++next) {
    // A queued press, move and release thus span two frames: the press alone, then the other two.
    changed = next->action != Action::Move;
    Apply(*next);
  }
  _queue.erase(_queue.begin(), next);

  _touches.clear();
  std::ranges::copy_if(_held, std::back_inserter(_touches),
                       [](const Touch& pointer) { return pointer.id != kMouse; });
}

void Input::Apply(const Event& event) {
  const auto held = std::ranges::find(_held, event.pointer, &Touch::id);
  if (held == _held.end()) {
    // The mouse moves the primary position even with no button held.
    if (_held.empty() && (event.action == Action::Press || event.pointer == kMouse))
      _primaryPosition = event.position;
    if (event.action != Action::Press) return;
    _pressed = _held.empty();
    _held.push_back({event.pointer, event.position});
  } else {
    if (event.action == Action::Press) return;
    held->delta += event.position - std::exchange(held->position, event.position);
    _primaryPosition = event.position;
    if (event.action != Action::Move) _held.erase(held);
    // With two fingers down, lifting the first reports no release, and the second becomes primary.
    _released = _held.empty() && event.action == Action::Release;
  }
  if (!_held.empty()) _primaryPosition = _held.front().position;
  _events.push_back(event);
}

}  // namespace engine
