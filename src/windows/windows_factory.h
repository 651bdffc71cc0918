#pragma once

#include <string>

#include "assets/assets_holder.h"
#include "runtime/ref.h"
#include "windows/animations.h"
#include "windows/window.h"

namespace assets {
class IAssetsProvider;
}
namespace engine {
class Instantiator;
}

namespace windows {

class Darken;
class ICurrentSceneContainerProvider;
class IUIRootFactory;

/// Makes the nodes of the window stack. It holds the templates it loads for the rest of the run.
class WindowsFactory final : public assets::IAssetsHolder {
 public:
  WindowsFactory(IUIRootFactory& uiRoot, assets::IAssetsProvider& assets,
                 ICurrentSceneContainerProvider& scene, engine::Instantiator& instantiator)
      : _uiRoot(uiRoot), _assets(assets), _scene(scene), _instantiator(instantiator) {}

  /// False when the root exists already.
  bool CreateWindowsRoot();
  /// In front of the others. Throws, leaving nothing behind, when the window cannot be made.
  BaseWindow& CreateWindow(const std::string& address, BaseWindow::Action onBackClick);
  /// Directly under the window made last.
  Darken& CreateDarken();

 private:
  IUIRootFactory& _uiRoot;
  assets::IAssetsProvider& _assets;
  ICurrentSceneContainerProvider& _scene;
  engine::Instantiator& _instantiator;
  OpenCloseAnimationsFactory _animations;
  runtime::Ref<engine::Node> _windowsRoot;
};

}  // namespace windows
