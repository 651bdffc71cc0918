/*
 * Registers the window system in a container, running the installer of each part and then adding
 * the scene container provider and the window rules.
 */
#include "windows/installer.h"

#include "engine/content/content_store.h"
#include "runtime/json.h"
#include "windows/current_scene_container.h"
#include "windows/touch_locker.h"
#include "windows/ui_root.h"
#include "windows/waiting_screen.h"
#include "windows/window_loaders.h"
#include "windows/windows_service.h"

using namespace runtime;

namespace windows {
namespace {

std::unique_ptr<WindowsRulesStaticData> ReadRules(Container& container) {
  const std::string file = "resources/UIManagement/WindowsRulesStaticData.json";
  return std::make_unique<WindowsRulesStaticData>(
      FromJson<WindowsRulesStaticData>(container.Resolve<engine::ContentStore>().ReadFile(file), file));
}

}  // namespace

void WindowsServiceInstaller::InstallBindings(Container& container) {
  container.Install<WindowLoadersInstaller>();
  container.Install<UIRootInstaller>();
  container.Install<TouchLockerInstaller>();
  container.Install<WindowStackInstaller>();
  container.Install<WaitingScreenInstaller>();
  container.Bind<CurrentSceneContainerProvider, ICurrentSceneContainerProvider>();
  // The rules are parsed from a file, so they are bound through a function instead of a
  // constructor. `WindowsAddressesProvider`, which the loaders' installer binds, keeps a reference
  // to them, so they must live at least as long as it does.
  container.BindMethod<WindowsRulesStaticData>(ReadRules);
}

}  // namespace windows
