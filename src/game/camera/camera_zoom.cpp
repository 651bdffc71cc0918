/*
 * Sizes the main camera each frame from the wheel or a pinch, and on request by a tween. The wheel
 * moves `_targetZoom` and the camera eases towards it; a pinch, a reset and a forced zoom without
 * a duration set both at once through `JumpTo`, so that no old target pulls the camera back.
 * `Tick` leaves the size alone while the zoom is locked or a tween runs.
 */
#include "game/camera/camera_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/tweens.h"
#include "game/camera/camera_settings.h"
#include "game/camera/move_utils.h"
#include "runtime/container.h"

namespace game::camera {
namespace {

using namespace engine;
using namespace runtime;

// A positive axis zooms in: an axis of 1 moves the target from 10 to 7.
constexpr float kSizePerWheelUnit = 3;
/// The share of the way to the wheel's target that is covered in a second, at the outset.
constexpr float kWheelEaseRate = 10;
/// In wheel units, or in pixels of a pinch.
constexpr float kSmallestUserZoom = 0.02f;

class CameraZoom final : public ICameraZoom, public ITickable {
 public:
  CameraZoom(const ICamerasProvider& cameras, ICameraSettings& settings, const IMapIsTouchedProvider& map,
             const Input& input, const IDevice& device, TaskScope& tasks)
      : _camera(cameras.MainCamera()),
        _settings(settings),
        _map(map),
        _input(input),
        _device(device),
        _tasks(tasks),
        _initialSize(_camera->OrthographicSize()),
        _targetZoom(_initialSize) {}

  float InitialCameraSize() const override { return _initialSize; }
  float MinCameraSize() const override { return _settings.MinCameraSize(); }
  float MaxCameraSize() const override { return _settings.MaxCameraSize(); }
  float CurrentOrthographicSize() const override { return _camera->OrthographicSize(); }
  // A smaller size shows less of the world, so the factor grows as the size falls: 10 / 5 = 2.
  float CurrentZoomFactor() const override { return _initialSize / CurrentOrthographicSize(); }
  Observable<> UserZoomed() const override { return _userZoomed; }

  void SetLocked(bool isLocked) override { _isLocked = isLocked; }

  void ResetZoom() override {
    JumpTo(_initialSize);
    _forcedZoom.Kill();
  }

  Task<> ForceZoomToTarget(float targetOrthographicSize, float duration, CancellationToken token) override {
    if (duration == 0) {
      JumpTo(targetOrthographicSize);
      co_return;
    }
    // The wheel's target moves along, or `ZoomByWheel` would ease back to the old one once the
    // tween has ended.
    _targetZoom = targetOrthographicSize;
    _forcedZoom = TweenOrthographicSize(_tasks, *_camera, targetOrthographicSize, duration);
    co_await _forcedZoom.Finished(token);
  }

  void Tick() override {
    if (_isLocked || _forcedZoom.IsActive()) return;
    if (MoveUtils::CanUseMouse(_device))
      ZoomByWheel();
    else
      ZoomByPinch();
    // Done in frames without input too, as the maximum follows the screen and the HUD, and a
    // forced zoom may end outside the limits.
    _camera->SetOrthographicSize(Limited(CurrentOrthographicSize()));
  }

 private:
  void ZoomByWheel() {
    const float axis = _input.WheelAxis();
    _targetZoom = Limited(_targetZoom - axis * kSizePerWheelUnit);
    // At 60 frames a second this is about 0.17 of the remaining way. The cap at 1 keeps a frame
    // longer than 0.1 s from overshooting the target.
    const float step = std::min(_tasks.Clock().DeltaTime() * kWheelEaseRate, 1.f);
    _camera->SetOrthographicSize(std::lerp(CurrentOrthographicSize(), _targetZoom, step));
    if (std::abs(axis) > kSmallestUserZoom) _userZoomed.Emit();
  }

  void ZoomByPinch() {
    if (!_map.IsMapTouched() || _input.Touches().size() != 2) return;
    const Touch& first = _input.Touches()[0];
    const Touch& second = _input.Touches()[1];
    // The fingers' distance now, less that before their last movement. Spreading them from 200 to
    // 300 pixels gives 100, and at a speed of 0.015 the size falls by 1.5.
    const float change = glm::distance(first.position, second.position) -
                         glm::distance(first.position - first.delta, second.position - second.delta);
    JumpTo(Limited(CurrentOrthographicSize() - change * _settings.Tuning().ZoomLerpSpeed));
    if (std::abs(change) > kSmallestUserZoom) _userZoomed.Emit();
  }

  void JumpTo(float size) {
    _camera->SetOrthographicSize(size);
    _targetZoom = size;
  }

  /// On a screen so wide that the limits cross, the minimum wins.
  float Limited(float size) const { return std::max(std::min(size, MaxCameraSize()), MinCameraSize()); }

  Ref<Camera> _camera;
  ICameraSettings& _settings;
  const IMapIsTouchedProvider& _map;
  const Input& _input;
  const IDevice& _device;
  TaskScope& _tasks;
  // Declared after `_camera`, which its initialiser reads, and before `_targetZoom`, which starts
  // from it: members are initialised in the order of their declaration.
  const float _initialSize;
  float _targetZoom;
  bool _isLocked = false;
  Tween _forcedZoom;
  Subject<> _userZoomed;
};

}  // namespace

void CameraZoomInstaller::InstallBindings(Container& container) { container.Bind<CameraZoom, ICameraZoom>(); }

}  // namespace game::camera
