#pragma once

#include "core/messages/message_broker.h"
#include "engine/draw/layers.h"
#include "engine/math.h"
#include "game/camera/providers.h"
#include "game/episode/goals/all_goals.h"
#include "game/episode/items/render_camera_switch.h"
#include "game/progress/items/producer_model.h"
#include "runtime/factory.h"
#include "runtime/reactive_property.h"
#include "runtime/ref.h"
#include "runtime/task_scope.h"

namespace game::episode {

using SortingLayerData = engine::DrawOrder;

/// In seconds.
struct ItemFlyDurations {
  static constexpr float FlyToGoalDuration = 0.7f;
  static constexpr float Total = FlyToGoalDuration;
};

/// What the view of one searched item shows. On a find it tells the game, hands the item to the HUD
/// camera and flies it to its goal. It belongs to the game scene's pool.
class SearchedItemViewModel final : public runtime::Trackable {
 public:
  using Pool = runtime::MemoryPool<SearchedItemViewModel>;

  SearchedItemViewModel(Pool& pool, IAllGoals& goals, camera::ICamerasProvider& cameras,
                        core::IMessageBrokerService& broker, IRenderCameraSwitchDataProvider& cameraSwitch,
                        runtime::TaskScope& tasks);

  /// Null while it is in the pool.
  const progress::SearchedItemPtr& Model() const { return _model; }

  const runtime::ReactiveProperty<bool>& IsDeactivated() const { return _isDeactivated; }
  /// Turns true as the flight to the goal begins.
  const runtime::ReactiveProperty<bool>& IsReadyToShowBubbleOnFound() const { return _isReadyToShowBubble; }
  const runtime::ReactiveProperty<bool>& IsMarked() const { return _isMarked; }
  /// In the world of the camera that draws the item.
  const runtime::ReactiveProperty<engine::Vec2>& Position() const { return _position; }
  const runtime::ReactiveProperty<engine::Vec2>& Scale() const { return _scale; }
  const runtime::ReactiveProperty<engine::RenderLayer>& LayerMaskValue() const { return _layer; }
  const runtime::ReactiveProperty<episode::SortingLayerData>& SortingLayerData() const { return _sorting; }

  /// Where the item is seen, in the main camera's world.
  engine::Vec2 PositionByMainCamera() const;

  void SetLayerMaskValue(engine::RenderLayer layer) { _layer.Set(layer); }
  /// `size` is in the main camera's world.
  void UpdateViewValues(engine::Vec2 size, engine::Vec2 scale, engine::Vec2 position);
  void HandleUserInteraction() { _model->Find(); }
  void ReturnToPool() { _pool.Despawn(*this); }

  /// For the pool.
  void OnSpawned(const progress::SearchedItemPtr& model) { BindModel(model); }
  void OnDespawned();

 private:
  void BindModel(progress::SearchedItemPtr model);
  void OnFound();
  runtime::Task<> OnForceFound(engine::Vec2 magnetPoint);
  void HandleFoundItem();
  void PlaceToHudCameraVisibility();
  void PlayScaleToEqualIconInHud();
  void MoveToGoalAndDeactivate();

  Pool& _pool;
  IAllGoals& _goals;
  camera::ICamerasProvider& _cameras;
  core::IMessageBrokerService& _broker;
  IRenderCameraSwitchDataProvider& _cameraSwitch;

  progress::SearchedItemPtr _model;
  runtime::ReactiveProperty<bool> _isDeactivated;
  runtime::ReactiveProperty<bool> _isReadyToShowBubble;
  runtime::ReactiveProperty<bool> _isMarked;
  runtime::ReactiveProperty<engine::Vec2> _position{engine::Vec2(0)};
  runtime::ReactiveProperty<engine::Vec2> _scale{engine::Vec2(1)};
  runtime::ReactiveProperty<engine::RenderLayer> _layer;
  runtime::ReactiveProperty<episode::SortingLayerData> _sorting;
  engine::Vec2 _size{1};
  bool _isInHudCamera = false;
  runtime::TaskScope _scope;
};

/// A point of the flight's arc: the cubic Bezier curve whose third control point is its end.
engine::Vec2 ParabolicInterpolate(engine::Vec2 start, engine::Vec2 peak, engine::Vec2 end, float t);

}  // namespace game::episode
