/*
 * Declares a listener that checks for a back press on each tick and passes it to the topmost
 * window.
 */
#pragma once

#include "engine/input/input.h"
#include "game/tutorials/overlay/overlay.h"
#include "runtime/hooks.h"
#include "windows/touch_locker.h"
#include "windows/waiting_screen.h"
#include "windows/windows_service.h"

namespace app {

/// Makes the back key do what the top window's close button does, whenever that could be tapped.
class EscapeButtonListener final : public runtime::ITickable {
 public:
  // Keeps references only, so the input and the services must outlive the listener.
  EscapeButtonListener(const engine::Input& input, windows::IWindowsService& windows,
                       const windows::IWaitingScreenService& waitingScreen,
                       const windows::ITouchLocker& touchLocker,
                       const game::tutorials::ITutorialViewRootController& tutorial)
      : _input(input),
        _windows(windows),
        _waitingScreen(waitingScreen),
        _touchLocker(touchLocker),
        _tutorial(tutorial) {}

  // A press that comes while something blocks it is dropped, not kept for later. Only the topmost
  // window is asked: if the user may not close it, the windows beneath get nothing.
  void Tick() override;

 private:
  const engine::Input& _input;
  windows::IWindowsService& _windows;
  const windows::IWaitingScreenService& _waitingScreen;
  const windows::ITouchLocker& _touchLocker;
  const game::tutorials::ITutorialViewRootController& _tutorial;
};

}  // namespace app
