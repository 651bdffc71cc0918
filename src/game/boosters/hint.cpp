/*
 * Marks one model, requests a save and moves the camera there, zooming in when the view is wide.
 */
#include "game/boosters/hint.h"

namespace game::boosters {
namespace {

constexpr float kTravelSeconds = 0.5f;

}  // namespace

runtime::Task<> ClassicHintBehaviour::Execute() {
  MarkablePtr model = _founder.FindNearestUnmarkedModel();
  if (!model) model = _founder.FindFarthestModel();
  if (!model) co_return;

  model->Mark();
  _saveTrigger.RequestSave();

  const float middleSize = (_cameraSettings.MinCameraSize() + _cameraSettings.MaxCameraSize()) / 2;
  // With limits of 4 and 10 the middle is 7: a view of 9 shrinks to 7 while the camera moves, and
  // one of 5 stays.
  if (_cameraZoom.CurrentOrthographicSize() > middleSize)
    _tasks.Start(_cameraZoom.ForceZoomToTarget(middleSize, kTravelSeconds));
  co_await _cameraMove.ForceMove(model->Position(), kTravelSeconds);
}

}  // namespace game::boosters
