/*
 * Plays the opening and closing of a window as tweens of its scale, alpha or position. The factory
 * picks the class by id, and each animation keeps its tweens in a scope of its own, built from the
 * owner's. That scope is cleared before new tweens are added, so a close that interrupts an open
 * replaces it, and the callback of the open is dropped with its tween.
 */
#include "windows/animations.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using namespace engine;
using namespace runtime;

namespace windows {
namespace {

class TweenedAnimation : public IOpenCloseAnimation {
 public:
  TweenedAnimation(Node& window, TaskScope& owner) : _window(window), _tweens(owner) {}
  void Dispose() final { _tweens.Clear(); }

 protected:
  Ref<Node> _window;
  TaskScope _tweens;
};

class AnimationFadeAndScale final : public TweenedAnimation {
 public:
  using TweenedAnimation::TweenedAnimation;

  float OpenDuration() const override { return 0.5f; }
  float CloseDuration() const override { return 0.25f; }

  void AnimateOpen(Action onComplete) override {
    _window->SetLocalPosition(Vec2(0));
    // The starting state is written at once, so the window does not show at full size before the
    // first step.
    _window->SetLocalScale(Vec2(kHiddenScale));
    _group->SetAlpha(0);
    Play(1, 1, OpenDuration(), Ease::OutExpo).OnComplete(std::move(onComplete));
  }
  void AnimateClose(Action onComplete) override {
    Play(kHiddenScale, 0, CloseDuration(), Ease::InExpo).OnComplete(std::move(onComplete));
  }

 private:
  static constexpr float kHiddenScale = 0.05f;

  // Runs scale and fade side by side with the same duration and ease. Only the fade is returned,
  // so the caller's callback runs once, not once for each tween.
  Tween Play(float scale, float alpha, float duration, Ease ease) {
    // Has to come before the new tweens are made, as it would drop them too.
    _tweens.Clear();
    // The handle can be thrown away because the scope owns the tween.
    TweenScale(_tweens, *_window, Vec2(scale), duration).SetEase(ease);
    return TweenFade(_tweens, *_group, alpha, duration).SetEase(ease);
  }

  // The base class is built first, so `_window` is already set here.
  Ref<CanvasGroup> _group = _window->GetOrAddComponent<CanvasGroup>();
};

class AnimationFade final : public TweenedAnimation {
 public:
  using TweenedAnimation::TweenedAnimation;

  float OpenDuration() const override { return 0.45f; }
  float CloseDuration() const override { return 0.3f; }

  void AnimateOpen(Action onComplete) override {
    _tweens.Clear();
    // Only the alpha is animated, so position and scale are put straight to their final values.
    _window->SetLocalPosition(Vec2(0));
    _window->SetLocalScale(Vec2(1));
    _group->SetAlpha(0);
    TweenFade(_tweens, *_group, 1, OpenDuration()).SetEase(Ease::OutExpo).OnComplete(std::move(onComplete));
  }
  void AnimateClose(Action onComplete) override {
    _tweens.Clear();
    TweenFade(_tweens, *_group, 0, CloseDuration()).SetEase(Ease::InExpo).OnComplete(std::move(onComplete));
  }

 private:
  Ref<CanvasGroup> _group = _window->GetOrAddComponent<CanvasGroup>();
};

// Crosses the screen in one direction: a window 800 wide opens from x = -800 to 0 and closes from
// 0 to 800, leaving on the right.
class AnimationTranslateFromLeft final : public TweenedAnimation {
 public:
  using TweenedAnimation::TweenedAnimation;

  float OpenDuration() const override { return kSlideSeconds; }
  /// The darken is gone a little before the window.
  float CloseDuration() const override { return 0.25f; }

  void AnimateOpen(Action onComplete) override {
    // Comes before `SlideTo`, which reads the current y and keeps it for the whole slide.
    _window->SetLocalPosition({-Width(), 0});
    SlideTo(0).OnComplete(std::move(onComplete));
  }
  void AnimateClose(Action onComplete) override {
    SlideTo(Width()).SetEase(Ease::InExpo).OnComplete(std::move(onComplete));
  }

 private:
  // Serves both directions. On closing, the darken takes 0.25 of these 0.35 seconds and so ends
  // 0.1 seconds earlier.
  static constexpr float kSlideSeconds = 0.35f;

  float Width() const { return _window->Rect().Size().x; }
  Tween SlideTo(float x) {
    _tweens.Clear();
    return TweenLocalMove(_tweens, *_window, {x, _window->LocalPosition().y}, kSlideSeconds);
  }
};

}  // namespace

std::unique_ptr<IOpenCloseAnimation> OpenCloseAnimationsFactory::Create(Node& container, AnimationId id,
                                                                        TaskScope& owner) const {
  // `None`, like a value outside the enum, falls through to the null at the end.
  switch (id) {
    case AnimationId::FadeAndScale:
      return std::make_unique<AnimationFadeAndScale>(container, owner);
    case AnimationId::Fade:
      return std::make_unique<AnimationFade>(container, owner);
    case AnimationId::TranslateFromLeft:
      return std::make_unique<AnimationTranslateFromLeft>(container, owner);
    case AnimationId::None:
      break;
  }
  return nullptr;
}

}  // namespace windows
