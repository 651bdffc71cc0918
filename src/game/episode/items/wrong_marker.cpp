/*
 * Answers a wrong tap with a short animation at the tapped place. `WrongMarkerPlayer` receives the
 * message, rents a marker from the pool, moves it, plays the behaviour it was built with, and
 * returns the marker after a fixed time. The pool makes new markers from a loaded template. The
 * template's address and the behaviour both follow from `SELECTED_TYPE`, which keeps picture and
 * animation matched.
 */
#include "game/episode/items/wrong_marker.h"

#include <stdexcept>

#include "core/messages/message_receiver.h"
#include "engine/scene/instantiator.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/settings.h"
#include "engine/tweens.h"
#include "engine/world/camera.h"
#include "game/camera/providers.h"
#include "game/episode/items/wrong_tap.h"
#include "game/episode/loaded_template.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

namespace {

// Outlasts the sequences below, which take 0.6, 0.5 and 1 second, so a marker is returned with its
// animation over.
constexpr double kMarkerSeconds = 3;

[[noreturn]] void ThrowUnknown(WrongMarkerType type) {
  throw std::out_of_range(fmt::format("Wrong marker type {}", static_cast<int>(type)));
}

/// Readies a circle, which the pool hands out faded.
template <class Behaviour>
SpriteRenderer& ShowCircle(Node& target, SpriteRenderer* sprite, float scale) {
  // Without a sprite there is nothing to fade, so this throws before the node is changed.
  if (!sprite)
    throw std::logic_error(
        fmt::format("{} animation behaviour for wrong marker circle requires sprite renderer",
                    TypeId::Of<Behaviour>().Name()));
  sprite->SetAlpha(1);
  target.SetLocalScale(Vec2(scale));
  return *sprite;
}

class WrongMarkerDefault final : public WrongMarkerBehaviour {
  Sequence CreateSequence(TaskScope& owner, Node& target, SpriteRenderer*) const override {
    const Vec2 scale = target.LocalScale();
    // Grows by a tenth in 0.2 seconds, holds for 0.2 and shrinks back in 0.2. Ending at the scale
    // it began with, it leaves a pooled marker ready for its next play.
    return Sequence(owner)
        .Append(TweenScale(owner, target, scale * 1.1f, 0.2f))
        .Append(TweenScale(owner, target, scale, 0.2f).SetDelay(0.2f));
  }
};

class WrongMarkerDecrease final : public WrongMarkerBehaviour {
  Sequence CreateSequence(TaskScope& owner, Node& target, SpriteRenderer* spriteRenderer) const override {
    SpriteRenderer& circle = ShowCircle<WrongMarkerDecrease>(target, spriteRenderer, 0.8f);
    // Despite the name, the circle shrinks only at first, from 0.8 to 0.6; it then grows to 1
    // while the joined fade runs beside that last step.
    return Sequence(owner)
        .Append(TweenScale(owner, target, Vec2(0.6f), 0.1f))
        .Append(TweenScale(owner, target, Vec2(1), 0.4f))
        .Join(TweenFade(owner, circle, 0, 0.4f));
  }
};

class WrongMarkerIncrease final : public WrongMarkerBehaviour {
  Sequence CreateSequence(TaskScope& owner, Node& target, SpriteRenderer* spriteRenderer) const override {
    SpriteRenderer& circle = ShowCircle<WrongMarkerIncrease>(target, spriteRenderer, 0.5f);
    // `Join` starts the fade together with the scaling, so both fill the same second.
    return Sequence(owner).Append(TweenScale(owner, target, Vec2(1), 1)).Join(TweenFade(owner, circle, 0, 1));
  }
};

class WrongMarkerPool : public ObjectPool<WrongMarker> {
 public:
  // The lambda refers to both arguments after the constructor has returned, so they must outlive
  // the pool.
  WrongMarkerPool(WrongMarkerViewFactory& factory, Instantiator& instantiator)
      : ObjectPool([&]() -> WrongMarker& { return instantiator.Instantiate(*factory.Create()); }) {}
};

class WrongMarkerPlayer final : public core::MessageReceiver<MessageWrongTap> {
 public:
  // The behaviours keep no state, so one instance can serve markers that overlap in time.
  WrongMarkerPlayer(core::IMessageBrokerService& broker, camera::ICamerasProvider& cameras,
                    WrongMarkerPool& pool, WrongMarkerBehaviourFactory& behaviours, TaskScope& tasks)
      : MessageReceiver(broker),
        _cameras(cameras),
        _pool(pool),
        _tasks(tasks),
        _behaviour(behaviours.Create()) {}

 private:
  void OnReceive(const MessageWrongTap& message) override {
    // Taps less than 3 seconds apart get separate markers, as the first is still rented.
    const Ref marker(_pool.Rent());
    marker->GetNode().SetPosition(_cameras.MainCamera().ScreenToWorldPoint(message.PointerData.position));
    marker->Play(*_behaviour);
    _tasks.After(kMarkerSeconds, [this, marker] { _pool.Return(*marker); });
  }

  camera::ICamerasProvider& _cameras;
  WrongMarkerPool& _pool;
  TaskScope& _tasks;
  std::unique_ptr<WrongMarkerBehaviour> _behaviour;
};

}  // namespace

void WrongMarker::Describe(Settings& setting) { setting("_spriteRenderer", _spriteRenderer); }

void WrongMarker::Play(const WrongMarkerBehaviour& behaviour) {
  // Stops a sequence still running, so that two do not drive the same scale and alpha.
  _sequence.Kill();
  _sequence = behaviour.CreateSequence(Scope(), GetNode(), _spriteRenderer.Get());
}

std::string_view WrongMarkerViewFactory::GetAddress(WrongMarkerType type) {
  switch (type) {
    case WrongMarkerType::Default:
      return DEFAULT_ADDRESS;
    case WrongMarkerType::CircleDecreasing:
    case WrongMarkerType::CircleIncreasing:
      return CIRCLE_ADDRESS;
  }
  // Reached by a value outside the enumeration, such as a 7 cast to the type.
  ThrowUnknown(type);
}

std::shared_ptr<const WrongMarker> WrongMarkerViewFactory::Create() const {
  return LoadedTemplate<WrongMarker>(_assets, Address());
}

std::unique_ptr<WrongMarkerBehaviour> WrongMarkerBehaviourFactory::Create(WrongMarkerType type) const {
  switch (type) {
    case WrongMarkerType::Default:
      return std::make_unique<WrongMarkerDefault>();
    case WrongMarkerType::CircleDecreasing:
      return std::make_unique<WrongMarkerDecrease>();
    case WrongMarkerType::CircleIncreasing:
      return std::make_unique<WrongMarkerIncrease>();
  }
  ThrowUnknown(type);
}

void WrongMarkerInstaller::InstallBindings(Container& container) {
  container.Bind<WrongMarkerBehaviourFactory>();
  container.Bind<WrongMarkerViewFactory, IWrongMarkerAddressProvider>();
  container.Bind<WrongMarkerPool>();
  container.Bind<WrongMarkerProvider>().Eager();
  container.Bind<WrongMarkerPlayer>();
}

}  // namespace game::episode
