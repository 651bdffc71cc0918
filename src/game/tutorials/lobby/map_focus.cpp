#include "game/tutorials/lobby/map_focus.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "runtime/waits.h"

namespace game::tutorials {
namespace {

using namespace engine;
using namespace runtime;

constexpr float kFlightSeconds = 0.5f;
/// The camera is put on the story's season, and clamped, in the frames after the pins are made.
constexpr int kFramesToSettle = 2;

}  // namespace

Hold MapFocus::LockCamera() { return Hold::Both(Lock(_cameraMove), Lock(_cameraZoom)); }

Task<> MapFocus::BringIntoView(Ref<Node> target) {
  co_await DelayFrames(kFramesToSettle);
  const Camera& camera = _cameras.MainCamera();
  const Bounds view =
      Bounds::Around(camera.GetNode().Position(), Vec2(camera.Aspect(), 1) * (2 * camera.OrthographicSize()));
  const Bounds bounds = target->Rect().WorldBounds();
  if (view.Contains(bounds.min) && view.Contains(bounds.max)) co_return;
  co_await _cameraMove.ForceMove(target->Position(), kFlightSeconds);
  co_await NextFrame();
}

}  // namespace game::tutorials
