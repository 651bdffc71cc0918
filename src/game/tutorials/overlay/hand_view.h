#pragma once

#include "engine/scene/component.h"
#include "runtime/subscription.h"
#include "runtime/tween.h"

namespace engine {
class Animator;
}

namespace game::tutorials {

enum class HandAnimation { None, MovingBackAndForward, Tap, Spread, Drag };

/// The pointing hand. Its animator has the triggers "InitialStatic", "Tap", "Release" and "Spread".
class TutorialHandView final : public engine::Component {
 public:
  /// Plays around the place where it stands, until it is stopped or hidden.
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
};

}  // namespace game::tutorials
