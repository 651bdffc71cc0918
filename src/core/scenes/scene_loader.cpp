#include "core/scenes/scene_loader.h"

#include "engine/scene/scene_manager.h"
#include "runtime/waits.h"

namespace core {

runtime::Task<> AssetDeliverySceneLoader::LoadScene(std::string name, std::function<void()> onLoaded,
                                                    float delay) {
  if (_scenes.ActiveSceneName() == name) {
    if (onLoaded) onLoaded();
  } else if (delay != 0) {
    co_await LoadSceneWithDelay(std::move(name), std::move(onLoaded), delay);
  } else {
    co_await LoadSceneAsync(std::move(name), std::move(onLoaded));
  }
}

runtime::Task<> AssetDeliverySceneLoader::LoadSceneWithDelay(std::string name, std::function<void()> onLoaded,
                                                             float delay) {
  co_await runtime::Delay(delay);
  co_await LoadSceneAsync(std::move(name), std::move(onLoaded));
}

runtime::Task<> AssetDeliverySceneLoader::LoadSceneAsync(std::string name, std::function<void()> onLoaded) {
  co_await _scenes.LoadScene(std::move(name));
  if (onLoaded) onLoaded();
}

}  // namespace core
