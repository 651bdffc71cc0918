/*
 * Shows an arrow on the HUD for a limited time and steers it, frame by frame, toward a model in
 * the main camera's world. `Execute` creates the view on first use, starts the hide timer and
 * picks the target. `Tick` then projects that target into the HUD's world, turns the arrow, and
 * places the compass by the arrow's new direction. Messages about found or produced items replace
 * the target when they concern it. `Stop`, reached from the timer or the all-found message, ends
 * the run but keeps the view for the next one.
 */
#include "game/boosters/compass.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/settings.h"
#include "engine/world/sprite_renderer.h"
#include "game/episode/loaded_template.h"

namespace game::boosters {

using engine::Vec2;

namespace {

constexpr double kShownSeconds = 20;
/// From the compass's centre, in HUD units.
constexpr float kDistanceToTarget = 1.7f;
// Shorter than the distance to the target, so the settled tip stops 0.2 units before it.
constexpr float kDistanceToTip = 1.5f;

// The clamp keeps a slow frame from overshooting: at a speed of 10, a frame of 0.2 seconds gives a
// share of 2, which becomes 1 and lands exactly on `to`.
Vec2 Blend(Vec2 from, Vec2 to, float share) { return glm::mix(from, to, std::clamp(share, 0.f, 1.f)); }

Vec2 RightOf(const engine::Node& node) {
  const float radians = glm::radians(node.LocalRotation());
  return {std::cos(radians), std::sin(radians)};
}

/// How far the part that does not turn reaches from the compass's centre.
Vec2 DialReach(const CompassOnFieldView& compass) {
  const engine::Node& arrow = *compass.RotatablePart;
  const Vec2 centre = compass.GetNode().Position();
  Vec2 reach(0);
  for (const auto* sprite : compass.GetNode().GetComponentsInChildren<engine::SpriteRenderer>()) {
    const engine::Node& node = sprite->GetNode();
    // The arrow and its children are left out because their bounds change with its angle.
    if (&node == &arrow || node.IsDescendantOf(arrow)) continue;
    const engine::Bounds bounds = sprite->WorldBounds();
    // The farther side counts on each axis: 1 unit to the left and 2 to the right give a reach of
    // 2.
    reach = glm::max(reach, glm::max(centre - bounds.min, bounds.max - centre));
  }
  return reach;
}

}  // namespace

void CompassOnFieldView::Describe(engine::Settings& setting) { setting("RotatablePart", RotatablePart); }

CompassBehaviour::CompassBehaviour(core::IMessageBrokerService& broker, assets::IAssetsProvider& assets,
                                   engine::Instantiator& instantiator, camera::ICamerasProvider& cameras,
                                   IMarkableFounder& founder, camera::HudFacade& hud,
                                   runtime::TaskScope& tasks)
    : MessageReceiver(broker),
      _assets(assets),
      _instantiator(instantiator),
      _cameras(cameras),
      _founder(founder),
      _hud(hud),
      _hideTimer(tasks) {}

runtime::Task<> CompassBehaviour::Execute() {
  if (_isExecuting) co_return;
  if (!_compass) {
    _compass =
        _instantiator.Instantiate(*episode::LoadedTemplate<CompassOnFieldView>(_assets, "CompassOnField"));
    _dialReach = DialReach(*_compass);
  }
  _isExecuting = true;
  _compass->GetNode().SetActive(true);
  // The task ends without waiting for this timer; `_isExecuting` is what keeps `CanExecute` false
  // until `Stop`.
  _hideTimer.After(kShownSeconds, [this] { Stop(); });
  _model = _founder.FindFarthestModel();
}

void CompassBehaviour::Stop() {
  _hideTimer.Clear();
  if (_compass) _compass->GetNode().SetActive(false);
  _isExecuting = false;
}

void CompassBehaviour::Tick() {
  if (!_isExecuting || !_model) return;
  const float seconds = _hideTimer.Clock().DeltaTime();
  // The two cameras share only the screen, so the position goes from the main world to the screen
  // and from there to the HUD's world.
  const Vec2 target =
      _cameras.HudCamera().ScreenToWorldPoint(_cameras.MainCamera().WorldToScreenPoint(_model->Position()));
  MoveBefore(target, TurnToward(target, seconds), seconds);
}

Vec2 CompassBehaviour::TurnToward(Vec2 target, float seconds) {
  engine::Node& arrow = *_compass->RotatablePart;
  // The way to the target is not normalised, so the arrow swings faster toward a distant one.
  const Vec2 heading =
      Blend(RightOf(arrow), target - _compass->GetNode().Position(), seconds * SpeedRotation);
  arrow.SetLocalRotation(glm::degrees(std::atan2(heading.y, heading.x)));
  return RightOf(arrow);
}

void CompassBehaviour::MoveBefore(Vec2 target, Vec2 heading, float seconds) {
  const engine::Bounds field = _hud->FieldSafeArea->WorldBounds();
  // Its tip stays on the field, and so does its dial, where the field is large enough for both. When it
  // is not, the lower and left edges win.
  const Vec2 lowest = glm::max(field.min - heading * kDistanceToTip, field.min + _dialReach);
  // On a field from -5 to 5, with the arrow pointing right and a dial reach of 1, the highest x is
  // min(3.5, 4) = 3.5, which puts the tip at 5.
  const Vec2 highest = glm::min(field.max - heading * kDistanceToTip, field.max - _dialReach);
  const Vec2 place = glm::max(lowest, glm::min(highest, target - heading * kDistanceToTarget));
  engine::Node& compass = _compass->GetNode();
  compass.SetPosition(Blend(compass.Position(), place, seconds * MoveLerpSpeed));
}

void CompassBehaviour::OnReceive(const episode::EpisodeAllFoundMessage&) { Stop(); }

void CompassBehaviour::OnReceive(const episode::EpisodeItemFoundMessage& message) {
  // A target is kept until it is found, even if another item becomes farther away meanwhile.
  if (message.ItemModel == _model) _model = _founder.FindFarthestModel();
}

void CompassBehaviour::OnReceive(const episode::EpisodeItemProducedMessage& message) {
  // A producer is a target only when no open item was left, so an item it releases can now outrank
  // it.
  if (message.ProducerModel == _model) _model = _founder.FindFarthestModel();
}

}  // namespace game::boosters
