#pragma once

#include "engine/ports/device.h"
#include "engine/scene/component.h"
#include "runtime/subscription.h"
#include "runtime/tween.h"

namespace engine {
class Animator;
}

namespace game::tutorials {

enum class HandAnimation { None, MovingBackAndForward, Tap, Spread, Drag };

/// The pointing hand. Its animator has the triggers "InitialStatic", "Tap", "Release", "Spread" (two fingers
/// moving apart) and "Wheel" (a mouse whose wheel turns).
class TutorialHandView final : public engine::Component {
 public:
  /// Plays around the place where it stands, until it is stopped or hidden. `Spread` shows the gesture
  /// that zooms on this device: the wheel where the camera follows the mouse, else a pinch.
  void Animate(HandAnimation handAnimation);
  void Stop();

  runtime::Ref<engine::Animator> Animator;

 private:
  void Describe(engine::Settings& setting) override;
  void OnDisable() override;

  void Move();
  void PlayTapEndless();
  void PlayDragEndless();

  runtime::Tween _tween;
  runtime::Sequence _sequence;
  runtime::WeakSubscription _tapDisposable;
  engine::Injected<engine::IDevice> _device{this};
};

}  // namespace game::tutorials
