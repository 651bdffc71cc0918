#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace app {

/// Fills the container of the scene "Lobby".
class LobbyInstaller final : public engine::Component, public engine::ISceneInstaller {
 public:
  void InstallBindings(runtime::Container& container) override;

 private:
  void Describe(engine::Settings& setting) override;

  runtime::Ref<engine::Camera> _mainCamera;
};

}  // namespace app
