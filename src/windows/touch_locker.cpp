/*
 * Blocks touches with a canvas that is created once, with the locker, and then only switched
 * between receiving touches and ignoring them. The canvas's own flag is the lock state, so there
 * is no second copy to keep in step.
 */
#include "windows/touch_locker.h"

#include "engine/content/content_store.h"
#include "engine/scene/instantiator.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace windows {
namespace {

class TouchLockerCanvas final : public ITouchLocker {
 public:
  TouchLockerCanvas(ContentStore& content, Instantiator& instantiator)
      : _blocker(instantiator.Instantiate<Canvas>(content.LoadTemplateResource("UIManagement/TouchLocker"))) {
    // The canvas is made only here, so it has to survive scene changes: once it is gone, `Lock`
    // does nothing and `IsLocked` answers false.
    _blocker->GetNode().KeepAcrossScenes();
    _blocker->SetReceivesTouches(false);
  }

  void Lock() override { SetLocked(true); }
  void Unlock() override { SetLocked(false); }
  bool IsLocked() const override { return _blocker && _blocker->ReceivesTouches(); }

 private:
  void SetLocked(bool locked) {
    // On quitting, the blocker goes before the services that may still unlock it.
    if (_blocker) _blocker->SetReceivesTouches(locked);
  }

  runtime::Ref<Canvas> _blocker;
};

}  // namespace

void TouchLockerInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<TouchLockerCanvas, ITouchLocker>();
}

}  // namespace windows
