/*
 * Turns a back press into a back click on the topmost window, unless something blocks input.
 */
#include "app/back_key.h"

namespace app {

void EscapeButtonListener::Tick() {
  if (!_input.WasBackPressed() || _waitingScreen.IsOpen() || _tutorial.IsActive() || _touchLocker.IsLocked())
    return;
  windows::BaseWindow* top = _windows.TopmostWindow();
  if (top && top->ClosableFromUser()) top->OnBackClick();
}

}  // namespace app
