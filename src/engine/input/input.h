#pragma once

#include <span>
#include <vector>

#include "engine/screen.h"

namespace engine {

/// A finger on the screen, in screen pixels.
struct Touch {
  int id = 0;
  Vec2 position{0};
  /// Since the previous frame.
  Vec2 delta{0};
};

/// The state of the pointers and keys in this frame. A frame sees at most one press or release, so even
/// the quickest tap is a press in one frame and a release in a later one.
class Input {
 public:
  /// The pointer ID of the mouse's main button; fingers have any other.
  static constexpr int kMouse = -1;

  enum class Action { Press, Move, Release, Cancel };
  struct Event {
    Action action;
    int pointer;
    Vec2 position;
  };

  explicit Input(const Screen& screen);

  /// The primary pointer is the mouse, or the oldest finger: it is held while any pointer is.
  bool WasPrimaryPressed() const { return _pressed; }
  bool IsPrimaryHeld() const { return !_held.empty(); }
  bool WasPrimaryReleased() const { return _released; }
  Vec2 PrimaryPosition() const { return _primaryPosition; }
  std::span<const Touch> Touches() const { return _touches; }
  /// 0.1 for each notch away from the player.
  float WheelAxis() const { return _wheel; }
  bool WasBackPressed() const { return _back; }
  /// This frame's pointer events in order, in screen pixels.
  std::span<const Event> Events() const { return _events; }

  /// For whoever runs the engine. Points are the picture's pixels, from the top left.
  void Press(int pointer, Vec2 point) { _queue.push_back({Action::Press, pointer, _screen.Flip(point)}); }
  void Move(int pointer, Vec2 point) { _queue.push_back({Action::Move, pointer, _screen.Flip(point)}); }
  void Release(int pointer, Vec2 point) { _queue.push_back({Action::Release, pointer, _screen.Flip(point)}); }
  void Wheel(float axis) { _queuedWheel += axis; }
  void Back() { _queuedBack = true; }
  /// Lets go of every pointer without a click.
  void CancelPointers();
  void BeginFrame();

 private:
  void Apply(const Event& event);

  const Screen& _screen;
  std::vector<Event> _queue;
  std::vector<Event> _events;
  std::vector<Touch> _held;
  std::vector<Touch> _touches;
  Vec2 _primaryPosition{0};
  float _queuedWheel = 0;
  float _wheel = 0;
  bool _queuedBack = false;
  bool _back = false;
  bool _pressed = false;
  bool _released = false;
};

}  // namespace engine
