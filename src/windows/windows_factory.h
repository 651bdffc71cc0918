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

/// Makes the nodes of the window stack.
class IWindowsFactory {
 public:
  virtual ~IWindowsFactory() = default;
  /// False when the root exists already.
  virtual bool CreateWindowsRoot() = 0;
  /// In front of the others. Throws, leaving nothing behind, when the window cannot be made.
  virtual BaseWindow& CreateWindow(const std::string& address, BaseWindow::Action onBackClick) = 0;
  /// Directly under the window made last.
  virtual Darken& CreateDarken() = 0;
};

/// Holds the templates it loads for the rest of the run.
class WindowsFactory final : public IWindowsFactory, public assets::IAssetsHolder {
 public:
  WindowsFactory(IUIRootFactory& uiRoot, assets::IAssetsProvider& assets,
                 ICurrentSceneContainerProvider& scene, engine::Instantiator& instantiator)
      : _uiRoot(uiRoot), _assets(assets), _scene(scene), _instantiator(instantiator) {}

  bool CreateWindowsRoot() override;
  BaseWindow& CreateWindow(const std::string& address, BaseWindow::Action onBackClick) override;
  Darken& CreateDarken() override;

 private:
  IUIRootFactory& _uiRoot;
  assets::IAssetsProvider& _assets;
  ICurrentSceneContainerProvider& _scene;
  engine::Instantiator& _instantiator;
  OpenCloseAnimationsFactory _animations;
  runtime::Ref<engine::Node> _windowsRoot;
};

}  // namespace windows
