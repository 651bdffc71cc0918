#pragma once

#include "game/tutorials/tutorial.h"
#include "windows/current_scene_container.h"

namespace game::tutorials {

class ITutorialService {
 public:
  virtual ~ITutorialService() = default;

  /// Makes the tutorial in the active scene and runs it. Await it in that scene's scope.
  template <class... Payload>
  runtime::Task<Outcome> Execute(TutorialClass<Payload...> type, Payload... payload) {
    const auto tutorial = type(ActiveSceneContainer());
    co_return co_await tutorial->Execute(payload...);
  }

 protected:
  virtual runtime::Container& ActiveSceneContainer() const = 0;
};

class TutorialService final : public ITutorialService {
 public:
  explicit TutorialService(windows::ICurrentSceneContainerProvider& scene) : _scene(scene) {}

 private:
  runtime::Container& ActiveSceneContainer() const override { return _scene.CurrentSceneContainer(); }

  windows::ICurrentSceneContainerProvider& _scene;
};

}  // namespace game::tutorials
