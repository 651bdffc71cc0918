#pragma once

#include <functional>
#include <string>

#include "runtime/task.h"

namespace engine {
class SceneManager;
}

namespace core {

class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;
  /// After `delay` seconds makes the scene with that address the only one, then calls `onLoaded`.
  /// When it is the active scene already, only `onLoaded` runs, at once. A failed load throws.
  virtual runtime::Task<> LoadScene(std::string name, std::function<void()> onLoaded = {},
                                    float delay = 0) = 0;
};

class AssetDeliverySceneLoader final : public ISceneLoader {
 public:
  explicit AssetDeliverySceneLoader(engine::SceneManager& scenes) : _scenes(scenes) {}

  runtime::Task<> LoadScene(std::string name, std::function<void()> onLoaded, float delay) override;
  /// These two load the scene even when it is the active one.
  runtime::Task<> LoadSceneWithDelay(std::string name, std::function<void()> onLoaded, float delay);
  runtime::Task<> LoadSceneAsync(std::string name, std::function<void()> onLoaded);

 private:
  engine::SceneManager& _scenes;
};

}  // namespace core
