#include "game/camera/camera_move.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/tweens.h"
#include "game/camera/camera_clamp.h"
#include "game/camera/camera_settings.h"
#include "game/camera/move_utils.h"
#include "runtime/container.h"

namespace game::camera {
namespace {

using namespace engine;
using namespace runtime;

/// Seconds after a pinch in which the remaining finger's motion makes no fling.
constexpr double kCalmAfterPinch = 0.1;
constexpr float kMaxFollowSpeed = 200000;
constexpr float kArrivedDistance = 1e-5f;
/// World units for each pixel of a fling, at an inertia multiplier of 1.
constexpr float kGlideUnitsPerPixel = 0.002f;
/// In pixels a second.
constexpr float kSlowestGlide = 0.01f;

class CameraMoveInertia final : public ICameraMove, public IPostFrameTickable {
 public:
  CameraMoveInertia(const ICamerasProvider& cameras, const ICameraClamp& clamp, ICameraSettings& settings,
                    const IMapIsTouchedProvider& map, const Input& input, const IDevice& device,
                    TaskScope& tasks)
      : _camera(cameras.MainCamera()),
        _clamp(clamp),
        _settings(settings),
        _map(map),
        _input(input),
        _tasks(tasks),
        _canUseMouse(MoveUtils::CanUseMouse(device)) {}

  Task<> ForceMove(Vec2 targetPosition, float duration, CancellationToken token) override {
    _grip.reset();
    if (duration == 0) {
      MoveTo(targetPosition);
      co_return;
    }
    Stop();
    _forcedMove = TweenMove(_tasks, _camera->GetNode(), targetPosition, duration);
    co_await _forcedMove.Finished(token);
  }

  void SetLocked(bool isLocked) override {
    _isLocked = isLocked;
    Stop();
  }

  void PostFrameTick() override {
    if (!_isLocked && !_forcedMove.IsActive()) ReadPointers();
    if (_target) FollowTarget();
    if (_isGliding) Glide();
  }

 private:
  /// Where the finger and the camera were when the finger took hold of the map.
  struct Grip {
    Vec2 touchOrigin;
    Vec2 cameraOrigin;
  };

  void ReadPointers() {
    const size_t touches = _input.Touches().size();
    if (!_map.IsMapTouched()) {
      _grip.reset();
      if (_target && !_input.WasPrimaryPressed()) {
        _target.reset();
        _isGliding = true;
      }
    } else if (_canUseMouse || touches == 1) {
      Drag();
    } else {
      Stop();
      _velocity = Vec2(0);
      _lastPinchTime = _tasks.Clock().Time();
    }
  }

  void Drag() {
    const Vec2 touch = _input.PrimaryPosition();
    // A finger left over from a pinch, a lock or a forced move takes hold anew, so the picture stays put.
    if (!_grip || _input.WasPrimaryPressed()) {
      _grip = Grip{touch, Position()};
      _lastTouch = touch;
      _isGliding = false;
    }
    const Vec2 dragged = _camera->ScreenToWorldPoint(touch) - _camera->ScreenToWorldPoint(_grip->touchOrigin);
    _target = _clamp.ClampCamera(_grip->cameraOrigin - dragged);
    if (_tasks.Clock().Time() - _lastPinchTime > kCalmAfterPinch)
      _velocity = (touch - _lastTouch) / DeltaTime();
    _lastTouch = touch;
  }

  void FollowTarget() {
    Vec2 velocity(0);
    MoveTo(SmoothDamp(Position(), *_target, velocity, DeltaTime(), kMaxFollowSpeed, DeltaTime()));
    if (glm::distance(Position(), *_target) < kArrivedDistance) _target.reset();
  }

  void Glide() {
    const CameraTuning& tuning = _settings.Tuning();
    MoveTo(Position() - _velocity * DeltaTime() * tuning.InertiaMultiplier * kGlideUnitsPerPixel);
    _velocity *= tuning.InertiaDecayRate;
    if (glm::length(_velocity) < kSlowestGlide) _isGliding = false;
  }

  void Stop() {
    _grip.reset();
    _target.reset();
    _isGliding = false;
  }

  Vec2 Position() const { return _camera->GetNode().Position(); }
  void MoveTo(Vec2 position) { _camera->GetNode().SetPosition(_clamp.ClampCamera(position)); }
  float DeltaTime() const { return _tasks.Clock().DeltaTime(); }

  Ref<Camera> _camera;
  const ICameraClamp& _clamp;
  ICameraSettings& _settings;
  const IMapIsTouchedProvider& _map;
  const Input& _input;
  TaskScope& _tasks;
  const bool _canUseMouse;

  std::optional<Grip> _grip;
  /// Where the drag wants the camera, until it is there.
  std::optional<Vec2> _target;
  Vec2 _lastTouch{0};
  /// The finger's, in pixels a second.
  Vec2 _velocity{0};
  double _lastPinchTime = 0;
  bool _isGliding = false;
  bool _isLocked = false;
  Tween _forcedMove;
};

}  // namespace

void CameraMoveInstaller::InstallBindings(Container& container) {
  container.Bind<CameraMoveInertia, ICameraMove>();
}

}  // namespace game::camera
