#pragma once

#include "assets/assets_provider.h"
#include "core/messages/message_receiver.h"
#include "engine/scene/instantiator.h"
#include "game/boosters/booster_behaviour.h"
#include "game/boosters/markable_founder.h"
#include "game/camera/hud_facade.h"
#include "game/episode/messages.h"
#include "runtime/task_scope.h"

namespace game::boosters {

/// The compass on the screen, in the HUD camera's world.
class CompassOnFieldView final : public engine::Component {
 public:
  /// The arrow, which points to its right.
  runtime::Ref<engine::Node> RotatablePart;

 private:
  void Describe(engine::Settings& setting) override;
};

/// For 20 seconds an arrow leads to the item that was farthest from the view, then to the next farthest.
/// It stands just before its target, or at the edge of the playing field while that is out of sight.
class CompassBehaviour final
    : public IBoosterBehaviour,
      public runtime::ITickable,
      public core::MessageReceiver<episode::EpisodeAllFoundMessage, episode::EpisodeItemFoundMessage,
                                   episode::EpisodeItemProducedMessage> {
 public:
  /// Shares of the remaining way, per second.
  static constexpr float SpeedRotation = 3;
  static constexpr float MoveLerpSpeed = 10;

  CompassBehaviour(core::IMessageBrokerService& broker, assets::IAssetsProvider& assets,
                   engine::Instantiator& instantiator, camera::ICamerasProvider& cameras,
                   IMarkableFounder& founder, camera::HudFacade& hud, runtime::TaskScope& tasks);

  bool CanExecute() const override { return !_isExecuting; }
  runtime::Task<> Execute() override;
  void Tick() override;

 private:
  void OnReceive(const episode::EpisodeAllFoundMessage& message) override;
  void OnReceive(const episode::EpisodeItemFoundMessage& message) override;
  void OnReceive(const episode::EpisodeItemProducedMessage& message) override;

  void Stop();
  /// Gives the arrow's new direction.
  engine::Vec2 TurnToward(engine::Vec2 target, float seconds);
  void MoveBefore(engine::Vec2 target, engine::Vec2 heading, float seconds);

  assets::IAssetsProvider& _assets;
  engine::Instantiator& _instantiator;
  camera::ICamerasProvider& _cameras;
  IMarkableFounder& _founder;
  runtime::Ref<camera::HudFacade> _hud;
  runtime::Ref<CompassOnFieldView> _compass;
  /// From its centre to the edges of its dial.
  engine::Vec2 _dialReach{0};
  MarkablePtr _model;
  bool _isExecuting = false;
  runtime::TaskScope _hideTimer;
};

}  // namespace game::boosters
