/*
 * Ties the choice of a model to the camera and the save: the founder supplies the model, its mark
 * is set and a save requested, and only then does the camera travel.
 */
#pragma once

#include "core/user_data/save_trigger.h"
#include "game/boosters/booster_behaviour.h"
#include "game/boosters/markable_founder.h"
#include "game/camera/camera_move.h"
#include "game/camera/camera_settings.h"
#include "game/camera/camera_zoom.h"
#include "runtime/task_scope.h"

namespace game::boosters {

/// Marks the nearest thing that has no mark yet and brings the camera to it.
class ClassicHintBehaviour final : public IBoosterBehaviour {
 public:
  ClassicHintBehaviour(core::ISaveTriggerProvider& saveTrigger, camera::ICameraMove& cameraMove,
                       camera::ICameraZoom& cameraZoom, camera::ICameraSettings& cameraSettings,
                       IMarkableFounder& founder, runtime::TaskScope& tasks)
      : _saveTrigger(saveTrigger),
        _cameraMove(cameraMove),
        _cameraZoom(cameraZoom),
        _cameraSettings(cameraSettings),
        _founder(founder),
        _tasks(tasks) {}

  // When everything is marked, the farthest model serves instead; with no model at all it ends
  // without a save request or camera motion.
  runtime::Task<> Execute() override;

 private:
  core::ISaveTriggerProvider& _saveTrigger;
  camera::ICameraMove& _cameraMove;
  camera::ICameraZoom& _cameraZoom;
  camera::ICameraSettings& _cameraSettings;
  IMarkableFounder& _founder;
  // Runs the zoom beside the move, which is the only one `Execute` awaits.
  runtime::TaskScope& _tasks;
};

}  // namespace game::boosters
