/*
 * Binds the camera's services for two kinds of scene through one template. The game scene takes
 * the HUD's shares from its `HudFacade`; the lobby takes constant zeros and passes its one camera
 * for both roles. The lobby also binds the step that gives the UI root's canvas its camera.
 */
#include "game/camera/installers.h"

#include "game/camera/camera_clamp.h"
#include "game/camera/camera_move.h"
#include "game/camera/camera_settings.h"
#include "game/camera/camera_zoom.h"
#include "game/camera/hud_facade.h"
#include "runtime/container.h"
#include "windows/ui_root.h"

namespace game::camera {
namespace {

// `HudShares` is what `CameraSettings` reads through its interface. A bottom share of 0 lets the
// full height of the screen count towards the maximum size.
template <class HudShares>
void InstallCamera(runtime::Container& container, engine::Camera& mainCamera, engine::Camera& hudCamera) {
  container.Bind<CameraSettings, ICameraSettings>();
  container.BindValue<CamerasProvider, ICamerasProvider>({mainCamera, hudCamera});
  container.Bind<HudShares, IHudPanelsPercentageProvider>();
  container.Install<CameraMoveInstaller>();
  // After the mover, so that it has the last word in each frame.
  container.Bind<CameraClamp, ICameraClamp>();
  container.Install<CameraZoomInstaller>();
  container.Bind<MapIsTouchedProvider, IMapIsTouchedProvider>();
}

}  // namespace

void CameraInstaller::InstallBindings(runtime::Container& container, engine::Camera& mainCamera,
                                      engine::Camera& hudCamera) {
  InstallCamera<HudPanelsPercentageProvider>(container, mainCamera, hudCamera);
}

void CameraInstallerLobby::InstallBindings(runtime::Container& container, engine::Camera& mainCamera) {
  InstallCamera<HudPanelsPercentageProviderLobby>(container, mainCamera, mainCamera);
  // Eager, since the constructor does all the work and the object has no method that would prompt
  // its creation.
  container.Bind<UIRootSceneCameraSetup>().Eager();
}

UIRootSceneCameraSetup::UIRootSceneCameraSetup(const ICamerasProvider& cameras,
                                               windows::IUIRootFactory& uiRootFactory) {
  uiRootFactory.UIRoot().RequireComponent<windows::UIRoot>().Canvas->SetWorldCamera(&cameras.HudCamera());
}

}  // namespace game::camera
