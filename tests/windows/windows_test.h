/*
 * Base fixture for window tests: an assets rig with the core and window services on top, and short
 * access to both the service and the touch lock. Derived fixtures add content and bindings first
 * and then call Start.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/assets/assets_rig.h"
#include "support/core/core_services.h"
#include "support/windows/window_services.h"
#include "windows/touch_locker.h"
#include "windows/ui_root.h"
#include "windows/windows_service.h"

namespace windows {

class WindowsTest : public testing::Test, public support::AssetsRig {
 protected:
  explicit WindowsTest(Options options = {}) : AssetsRig(std::move(options)) {}

  void Start() {
    support::InstallCore<>(*this);
    support::InstallWindows(*this);
    Engine().Start();
    // Drops warnings from starting up, so that tests can compare the list exactly.
    log.warnings.clear();
  }

  IWindowsService& Windows() { return Get<IWindowsService>(); }
  bool IsLocked() { return Get<ITouchLocker>().IsLocked(); }
  engine::Node& Root() { return Get<IUIRootFactory>().UIRoot(); }
};

}  // namespace windows
