/*
 * Builds a full-screen root and puts windows, made from loaded templates, and their darkens under
 * it. The root must exist first, and a window must exist before its darken.
 */
#include "windows/windows_factory.h"

#include <utility>

#include "assets/assets_provider.h"
#include "engine/scene/instantiator.h"
#include "windows/current_scene_container.h"
#include "windows/darken.h"
#include "windows/ui_root.h"

using namespace engine;

namespace windows {

bool WindowsFactory::CreateWindowsRoot() {
  if (_windowsRoot) return false;
  _uiRoot.CreateUIRoot();
  _windowsRoot = _instantiator.CreateNode("WindowsFactory", &_uiRoot.UIRoot());
  ToFullScreenRect(*_windowsRoot);
  _windowsRoot->SetSiblingIndex(0);
  return true;
}

BaseWindow& WindowsFactory::CreateWindow(const std::string& address, BaseWindow::Action onBackClick) {
  if (!_assets.HasAsset<Template>(address))
    _assets.LoadAsset(*this, assets::LoadRequest::CreateSinge(address, assets::AssetType::ObjectTemplate));
  auto& window = _scene.CurrentSceneContainer().Resolve<Instantiator>().Instantiate<BaseWindow>(
      _assets.GetAsset<Template>(address), _windowsRoot.Get());
  try {
    window.Construct(_animations, std::move(onBackClick));
  } catch (...) {
    // A window whose Construct throws is already in the scene, so its node goes before the error
    // is passed on.
    window.GetNode().Destroy();
    throw;
  }
  return window;
}

Darken& WindowsFactory::CreateDarken() {
  Node& node = _instantiator.CreateNode("Darken", _windowsRoot.Get());
  // The new node comes last, so with one window the count is 2 and index 0 puts the darken below
  // it.
  node.SetSiblingIndex(static_cast<int>(_windowsRoot->ChildCount()) - 2);
  ToFullScreenRect(node);
  return node.AddComponent<Darken>();
}

}  // namespace windows
