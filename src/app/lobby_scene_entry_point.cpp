/*
 * Prepares the lobby when it loads and reacts when a season is unlocked later. Loading makes the
 * map and the pins, then tries a dialogue and a tutorial. An unlocked season waits for the windows
 * to close, opens its region with touches locked, and tries a dialogue again.
 */
#include "app/lobby_scene_entry_point.h"

#include "app/preload_lists.h"

#include "game/camera/touch_provider_view.h"
#include "runtime/scope_exit.h"
#include "runtime/waits.h"

namespace app {

using namespace game;
using namespace runtime;

LobbySceneEntryPoint::LobbySceneEntryPoint(
    assets::IAssetsProvider& assets, engine::Instantiator& instantiator, camera::ICameraClamp& cameraClamp,
    dialogues::IDialogueLauncher& dialogues, lobby::IPinsSetup& pins, flow::ITutorialLobbyLauncher& tutorials,
    core::IMessageBrokerService& broker, windows::ITouchLocker& touchLocker,
    windows::IWindowsService& windows, TaskScope& tasks)
    : MessageReceiver(broker),
      _assets(assets),
      _instantiator(instantiator),
      _cameraClamp(cameraClamp),
      _dialogues(dialogues),
      _pins(pins),
      _tutorials(tutorials),
      _touchLocker(touchLocker),
      _windows(windows),
      _tasks(tasks) {}

Task<> LobbySceneEntryPoint::RunScene(flow::LobbyScenePayload) {
  CreateMap();
  _pins.CreatePins();
  co_await _dialogues.TryPlayDialogue();
  // The dialogue above is awaited, so the two do not overlap; the tutorial is started on its own
  // and RunScene ends without it.
  _tasks.Start(_tutorials.TryLaunch());
}

void LobbySceneEntryPoint::CreateMap() {
  // The lobby's loader throws when this template is missing, so it is used here without a check.
  const auto& map = _instantiator.Instantiate<camera::TouchProviderView>(
      _assets.GetAsset<engine::Template>(kLobbyMapTemplate));
  _cameraClamp.SetBounds(map.Bounds());
}

void LobbySceneEntryPoint::OnReceive(const lobby::MessageSeasonUnlocked& message) {
  _tasks.Start(HandleUnlockedSeason(message.SeasonID));
}

Task<> LobbySceneEntryPoint::HandleUnlockedSeason(std::string seasonId) {
  // The message may arrive while a window is open, and the region would then open behind it.
  co_await WaitUntil([this] { return _windows.AllClosedAndNotOpening(); });
  {
    _touchLocker.Lock();
    // Unlocks at the closing brace, before the dialogue starts, and also when UnlockRegion throws.
    const ScopeExit unlock([this] { _touchLocker.Unlock(); });
    co_await _pins.UnlockRegion(seasonId);
  }
  _tasks.Start(_dialogues.TryPlayDialogue());
}

}  // namespace app
