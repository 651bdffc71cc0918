/*
 * Carries one pooled item from its binding to its goal. `BindModel` resets state and listens to
 * the model; a plain find leads to `OnFound`, a magnet's to `OnForceFound`. Both announce the find
 * first, then hand the item to the HUD camera, scale it to icon size and fly it along an arc,
 * which ends in deactivation. The tweens move `_position`, whose world changes at the handover;
 * `_isInHudCamera` records which one applies.
 */
#include "game/episode/items/searched_item_view_model.h"

#include <algorithm>
#include <utility>

#include "engine/world/camera.h"
#include "game/episode/messages.h"
#include "runtime/log.h"
#include "runtime/stream_operators.h"
#include "runtime/tween.h"
#include "runtime/waits.h"

namespace game::episode {

using namespace engine;
using namespace runtime;

namespace {

constexpr DrawOrder kFlyingOrder{DrawLayer::HUD, 100};
constexpr float kScaleSeconds = 0.15f;
constexpr float kMagnetPullSeconds = 0.5f;
/// In HUD units, both upward and toward the goal.
constexpr float kPeakOffset = 2;

Tween TweenTo(TaskScope& owner, ReactiveProperty<Vec2>& property, Vec2 end, float seconds) {
  return TweenValue(
      owner, [&property] { return property.Value(); }, end, seconds,
      [&property](Vec2 v) { property.Set(v); });
}

}  // namespace

Vec2 ParabolicInterpolate(Vec2 start, Vec2 peak, Vec2 end, float t) {
  const float u = 1 - t;
  return u * u * u * start + 3 * u * u * t * peak + (3 * u * t * t + t * t * t) * end;
}

SearchedItemViewModel::SearchedItemViewModel(Pool& pool, IAllGoals& goals, camera::ICamerasProvider& cameras,
                                             core::IMessageBrokerService& broker,
                                             IRenderCameraSwitchDataProvider& cameraSwitch, TaskScope& tasks)
    : _pool(pool),
      _goals(goals),
      _cameras(cameras),
      _broker(broker),
      _cameraSwitch(cameraSwitch),
      _scope(tasks) {}

void SearchedItemViewModel::BindModel(progress::SearchedItemPtr model) {
  _model = std::move(model);
  _isInHudCamera = false;
  _isReadyToShowBubble.Set(false);
  _isMarked.Set(false);
  _sorting.Set({});
  _isDeactivated.Set(_model->IsSearchedItemFound().Value());

  // The current value has gone into `_isDeactivated`, and skipping it keeps an item found earlier
  // from flying again. The booster flag must be set before this one turns true, or a magnet's find
  // would run `OnFound` too.
  _model->IsSearchedItemFound().Skip(1).Subscribe(_scope, [this](bool isFound) {
    if (isFound && !_model->IsSearchedItemFoundWithBooster().Value()) OnFound();
  });
  _model->ForceFoundWithMagnet().Subscribe(_scope, [this](Vec2 point) { _scope.Start(OnForceFound(point)); });
  // The mark comes a frame late, and by then the item may be on its way to the goal.
  DelayFrame(_model->IsMarked(), _scope.Clock()).Subscribe(_scope, [this](bool isMarked) {
    _isMarked.Set(isMarked && !_model->IsSearchedItemFound().Value());
  });
  _position.Subscribe(_scope, [this] { _model->SetPosition(PositionByMainCamera()); });
}

// Clears the scope before dropping the model, since the callbacks and tasks held there dereference
// `_model`.
void SearchedItemViewModel::OnDespawned() {
  _scope.Clear();
  _model = nullptr;
}

void SearchedItemViewModel::UpdateViewValues(Vec2 size, Vec2 scale, Vec2 position) {
  _size = size;
  _scale.Set(scale);
  _position.Set(position);
}

Vec2 SearchedItemViewModel::PositionByMainCamera() const {
  if (!_isInHudCamera) return _position.Value();
  return _cameras.MainCamera().ScreenToWorldPoint(_cameras.HudCamera().WorldToScreenPoint(_position.Value()));
}

void SearchedItemViewModel::OnFound() {
  HandleFoundItem();
  PlaceToHudCameraVisibility();
  PlayScaleToEqualIconInHud();
  MoveToGoalAndDeactivate();
}

// `magnetPoint` is in the HUD camera's world, for the pull starts after the handover. An item from
// a producer is announced at once, yet stays with the main camera until its producing has
// finished.
Task<> SearchedItemViewModel::OnForceFound(Vec2 magnetPoint) {
  HandleFoundItem();
  if (const auto* held = dynamic_cast<progress::SearchedItemModelInProducer*>(_model.get()))
    co_await First(held->IsProducingFinished.Where(std::identity()));
  PlaceToHudCameraVisibility();
  PlayScaleToEqualIconInHud();
  co_await TweenTo(_scope, _position, magnetPoint, kMagnetPullSeconds).SetEase(Ease::Linear);
  MoveToGoalAndDeactivate();
}

void SearchedItemViewModel::HandleFoundItem() {
  _broker.Publish(EpisodeItemFoundMessage(_model, *this, _goals.GetProgress(_model->ID())));
  _isMarked.Set(false);
}

void SearchedItemViewModel::PlaceToHudCameraVisibility() {
  // The flag goes up before the position changes, because setting `_position` calls back into
  // `PositionByMainCamera`; with the flag still down, the model would be given HUD coordinates as
  // main ones.
  if (std::exchange(_isInHudCamera, true)) return;
  LogDebug("[IsSearchedItemFound PlaceToHudCameraVisibility");
  const auto inHud = _cameraSwitch.GetHudCameraResult(_position.Value(), _scale.Value());
  _layer.Set(inHud.LayerMaskName);
  _sorting.Set(kFlyingOrder);
  _position.Set(inHud.Position);
  _scale.Set(inHud.Scale);
}

void SearchedItemViewModel::PlayScaleToEqualIconInHud() {
  // Its longer side becomes one HUD unit, the size of a goal's icon.
  const Vec2 scale = _scale.Value();
  // Dividing by the absolute value keeps a mirrored item mirrored: size 4 by 2 at scale (-0.5,
  // 0.5) gives (-0.25, 0.25). Neither the longer side nor `scale.x` may be zero.
  TweenTo(_scope, _scale, scale / (std::max(_size.x, _size.y) * std::abs(scale.x)), kScaleSeconds);
}

void SearchedItemViewModel::MoveToGoalAndDeactivate() {
  _isReadyToShowBubble.Set(true);
  const Vec2 start = _position.Value();
  const Vec2 goal = _goals.GoalTransform(_model->ID()).Position();
  // From (3, 0) to a goal at (1, 5) the peak is (1, 7): 2 units sideways from the start and 2
  // above the higher end.
  const Vec2 peak{start.x + (start.x > goal.x ? -kPeakOffset : kPeakOffset),
                  std::max(start.y, goal.y) + kPeakOffset};
  TweenFromTo(
      _scope, 0.f, 1.f, ItemFlyDurations::FlyToGoalDuration,
      [this, start, peak, goal](float t) { _position.Set(ParabolicInterpolate(start, peak, goal, t)); })
      .SetEase(Ease::Linear)
      .OnComplete([this] { _isDeactivated.Set(true); });
}

}  // namespace game::episode
