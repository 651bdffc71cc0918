/*
 * Plays the hand's gestures by combining animator triggers with movement of the node. `Animate`
 * stops whatever ran before and starts one gesture; the sway and the drag take the node's current
 * position as their origin, so the hand must be placed and turned first. Hiding the node ends the
 * gesture through `OnDisable`.
 */
#include "game/tutorials/overlay/hand_view.h"

#include <stdexcept>
#include <string_view>

#include "engine/scene/settings.h"
#include "engine/tweens.h"
#include "engine/world/animator.h"
#include "game/camera/move_utils.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;

constexpr std::string_view kInitialStatic = "InitialStatic";
constexpr std::string_view kTap = "Tap";
constexpr std::string_view kRelease = "Release";
constexpr std::string_view kSpread = "Spread";
constexpr std::string_view kWheel = "Wheel";

// Lengths are in world units.
constexpr float kSwayLength = 0.5f;
constexpr float kSwaySeconds = 1;
constexpr float kTapPeriodSeconds = 1;
// From the middle to either end, so a drag covers 2 units.
constexpr Vec2 kHalfDrag{1, 0};
constexpr float kDragSeconds = 1;
constexpr float kDragPauseSeconds = 0.8f;

}  // namespace

void TutorialHandView::Describe(Settings& setting) { setting("Animator", Animator); }

void TutorialHandView::OnDisable() {
  Stop();
  Animator->SetTrigger(kInitialStatic);
}

void TutorialHandView::Animate(HandAnimation handAnimation) {
  Stop();
  switch (handAnimation) {
    case HandAnimation::None:
      return Animator->SetTrigger(kInitialStatic);
    case HandAnimation::MovingBackAndForward:
      Animator->SetTrigger(kInitialStatic);
      return Move();
    case HandAnimation::Tap:
      return PlayTapEndless();
    case HandAnimation::Spread:
      return Animator->SetTrigger(camera::MoveUtils::CanUseMouse(*_device) ? kWheel : kSpread);
    case HandAnimation::Drag:
      return PlayDragEndless();
  }
  throw std::out_of_range("handAnimation");
}

// Leaves the node wherever the motion had brought it; the next caller has to place it again.
void TutorialHandView::Stop() {
  _tween.Kill();
  _sequence.Kill();
  _tapDisposable.Dispose();
}

void TutorialHandView::Move() {
  Node& node = GetNode();
  // The hand's own downward direction, so a turned hand sways along its axis: at 90 degrees it
  // moves to the right. Normalizing drops the node's scale and keeps the sway at its length in
  // world units.
  const Vec2 down = -glm::normalize(node.ToWorld().y);
  _tween = TweenMove(Scope(), node, node.Position() + down * kSwayLength, kSwaySeconds)
               .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void TutorialHandView::PlayTapEndless() {
  _tapDisposable = Scope().Every(0, kTapPeriodSeconds, [this] { Animator->SetTrigger(kTap); });
}

void TutorialHandView::PlayDragEndless() {
  // Read once, before the hand moves, so that each round is centred on the same point. With the
  // middle at x = 3, the hand goes from 2 to 4.
  const Vec2 middle = GetNode().Position();
  const auto takeHold = [this, middle] {
    GetNode().SetPosition(middle - kHalfDrag);
    Animator->SetTrigger(kTap);
  };
  // The first round needs a call of its own, because `OnStepComplete` comes only at the end of a
  // round. It has to precede the tween, which starts from where the hand is.
  takeHold();
  // One round takes 0.8 + 1 + 0.8 = 2.6 seconds.
  _sequence = Sequence(Scope())
                  .AppendInterval(kDragPauseSeconds)
                  .Append(TweenMove(Scope(), GetNode(), middle + kHalfDrag, kDragSeconds))
                  .AppendCallback([this] { Animator->SetTrigger(kRelease); })
                  .AppendInterval(kDragPauseSeconds);
  _sequence.SetLoops(Tween::kForever).OnStepComplete(takeHold);
}

}  // namespace game::tutorials
