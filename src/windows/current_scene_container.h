#pragma once

#include "engine/scene/scene_manager.h"
#include "runtime/container.h"

namespace windows {

class ICurrentSceneContainerProvider {
 public:
  virtual ~ICurrentSceneContainerProvider() = default;
  /// It ends with the scene: ask again rather than keep it.
  virtual runtime::Container& CurrentSceneContainer() const = 0;
};

class CurrentSceneContainerProvider final : public ICurrentSceneContainerProvider {
 public:
  explicit CurrentSceneContainerProvider(engine::SceneManager& scenes) : _scenes(scenes) {}
  runtime::Container& CurrentSceneContainer() const override { return _scenes.ActiveContainer(); }

 private:
  engine::SceneManager& _scenes;
};

}  // namespace windows
