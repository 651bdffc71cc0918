/*
 * Plays a producer's release in one of two ways: the tap uncovers the held view itself, or a copy
 * of it glides to a point. The animated path waits for the tap clip to end, while the immediate
 * one skips to the outcome; both finish by calling `onProduced`. For gliding copies, `_movements`
 * is shared by `Glide` and `Interrupt`, so an interruption works both before the glide and during
 * it.
 */
#include "game/episode/items/producer_player.h"

#include <tsl/ordered_map.h>

#include <vector>

#include "engine/scene/instantiator.h"
#include "engine/tweens.h"
#include "game/episode/items/item_views.h"
#include "game/episode/items/tap_animation.h"
#include "runtime/log.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

namespace {

constexpr std::string_view kParticleAnimationName = "Particle";
constexpr int kParticleLayer = 1;

class ProducerPlayer : public IProducerPlayer {
 public:
  explicit ProducerPlayer(ProducerView& producer) : _producer(producer) {}

 protected:
  void PlayAnimatorTap(bool immediately) {
    Animator& animator = AnimatorOf(_producer);
    // Starts the clip at its end, which gives the final pose without the motion or the particles.
    if (immediately) return animator.Play(TapAnimationName, 0, 1);
    animator.Play(TapAnimationName);
    animator.Play(kParticleAnimationName, kParticleLayer);
  }

  /// Leaves the producer at rest in its emptied pose.
  void PlayEmptyImmediately() {
    PlayAnimatorTap(true);
    // The animator stays on for one more frame to apply the pose; switched off at once, it could
    // leave the old one.
    _producer.Scope().NextFrame([this] { AnimatorOf(_producer).SetEnabled(false); });
  }

  ProducerView& _producer;
};

/// The tap animation uncovers the one item the producer holds.
class ProducerPlayerTap final : public ProducerPlayer {
 public:
  using ProducerPlayer::ProducerPlayer;

  SearchedItemView& PlayProducing(int, OnProduced onProduced) override {
    PlayAnimatorTap(false);
    // Shown from the start of the clip, since the animation is what uncovers it.
    _producer.SearchedItemView().SetActive(true);
    AfterCurrentClip(_producer, [this, onProduced] {
      LogDebug("[onProduced");
      PlayEmptyImmediately();
      onProduced(_producer.SearchedItemView());
    });
    return _producer.SearchedItemView();
  }

  SearchedItemView& ProduceImmediately(int, OnProduced onProduced) override {
    PlayEmptyImmediately();
    // Handed over a frame later, so that the end pose is applied before the item is bound where it
    // stands.
    _producer.Scope().NextFrame([this, onProduced] { onProduced(_producer.SearchedItemView()); });
    return _producer.SearchedItemView();
  }

  // The item does not travel, so there is no movement to cut short.
  void Interrupt(int) override {}
};

/// Each tap sends a copy of the held item gliding to the next of the producer's points.
class ProducerPlayerMoveToPoint final : public ProducerPlayer {
 public:
  /// World units a second, at a speed factor of 1.
  static constexpr float DefaultSpeed = 4;

  using ProducerPlayer::ProducerPlayer;

  SearchedItemView& PlayProducing(int itemIndex, OnProduced onProduced) override {
    LogDebug("[Interrupt PlayProducing  itemIndex {}", itemIndex);
    PlayAnimatorTap(false);
    // Made before the clip ends because the caller needs a view at once; it stays hidden until it
    // starts to move.
    const Ref copy(CopyItem(HeldPosition()));
    AfterCurrentClip(_producer, [this, itemIndex, copy, onProduced] {
      copy->SetActive(true);
      Glide(itemIndex, copy, onProduced);
      // Only the last release empties the producer. With three points that is index 2; before that
      // the animator must stay on for the next tap.
      if (IsLast(itemIndex)) PlayEmptyImmediately();
    });
    return *copy;
  }

  SearchedItemView& ProduceImmediately(int itemIndex, OnProduced onProduced) override {
    if (IsLast(itemIndex)) PlayEmptyImmediately();
    SearchedItemView& copy = CopyItem(PointOf(itemIndex));
    copy.GetNode().SetParent(*_producer.GetNode().Parent(), Node::Keep::World);
    onProduced(copy);
    return copy;
  }

  void Interrupt(int itemIndex) override {
    if (const auto movement = _movements.find(itemIndex); movement != _movements.end()) {
      LogDebug("[Interrupt Pause");
      // Killing the tween runs its `OnKill`, which reports the copy at the place it has reached.
      movement->second.Kill();
    } else {
      LogDebug("[Interrupt add  itemIndex {}", itemIndex);
      // The tap clip is still playing, so this entry is left for `Glide` to find when the clip
      // ends.
      _movements.emplace(itemIndex, Tween());
    }
  }

 private:
  Vec2 HeldPosition() const { return _producer.SearchedItemView().GetNode().Position(); }
  // Throws when the index has no point, so a producer needs at least one point per item.
  Vec2 PointOf(int itemIndex) const { return _points.at(itemIndex)->Position(); }
  bool IsLast(int itemIndex) const { return itemIndex + 1 == std::ssize(_points); }

  /// Hidden, like the held view.
  SearchedItemView& CopyItem(Vec2 position) {
    Node& producer = _producer.GetNode();
    auto& copy = _producer.Resolve<Instantiator>().Instantiate(_producer.SearchedItemView(), &producer);
    copy.GetNode().SetPosition(position);
    // Cancels the producer's turn: under a producer turned by 30 degrees the copy gets -30 and
    // stands upright.
    copy.GetNode().SetLocalRotation(-producer.WorldRotation());
    return copy;
  }

  void Glide(int itemIndex, const Ref<SearchedItemView>& copy, const OnProduced& onProduced) {
    LogDebug("[Interrupt _currentMovements {}", _movements.size());
    if (!_movements.empty()) LogDebug("[Interrupt _currentMovements First {}", _movements.front().first);
    // An entry at this stage means that the interruption came first, so the copy is reported where
    // it is and never glides.
    if (_movements.contains(itemIndex)) {
      LogDebug("[Interrupt onProduced");
      return onProduced(*copy);
    }
    const Vec2 end = PointOf(itemIndex);
    // The speed factor divides the time: 6 units at a factor of 1.5 take 6 / (1.5 * 4) = 1 second.
    const float seconds = glm::distance(HeldPosition(), end) / (_producer.SpeedFactor() * DefaultSpeed);
    // Arrival and interruption both report through `OnKill`, so there is a single way to
    // `onProduced`.
    _movements[itemIndex] =
        TweenMove(_producer.Scope(), copy->GetNode(), end, seconds).OnKill([copy, onProduced] {
          LogDebug("[Interrupt OnKill");
          onProduced(*copy);
        });
  }

  // Read once, when the player is made; `IsLast` and the targets rest on this list.
  const std::vector<Ref<Node>> _points = _producer.Points();
  /// By item index; an empty tween stands for an item interrupted before it moved.
  tsl::ordered_map<int, Tween> _movements;
};

}  // namespace

std::unique_ptr<IProducerPlayer> MakeProducerPlayer(ProducerView& producer) {
  if (producer.WithPoints()) return std::make_unique<ProducerPlayerMoveToPoint>(producer);
  return std::make_unique<ProducerPlayerTap>(producer);
}

}  // namespace game::episode
