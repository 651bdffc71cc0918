#pragma once

#include "runtime/container.h"
#include "runtime/task.h"
#include "windows/window_rules.h"

namespace windows {

/// Loads the templates of a scene's windows ahead of need. Without it each loads on its first opening.
class IWindowsPreloader {
 public:
  virtual ~IWindowsPreloader() = default;
  virtual runtime::Task<> Preload() = 0;
  virtual void Release() = 0;
};

class ILobbyWindowsLoader : public IWindowsPreloader {};

class IJourneyWindowsLoader : public IWindowsPreloader {};

class IGameWindowsLoader : public IWindowsPreloader {
 public:
  runtime::Task<> Preload() final { return Preload(WindowGameSceneContext::All); }
  virtual runtime::Task<> Preload(WindowGameSceneContext context) = 0;
};

/// For a loader that is tied to no scene. The game has none.
class IWindowsLoader {
 public:
  virtual ~IWindowsLoader() = default;
  virtual runtime::Task<> LoadWindowTemplates() = 0;
};

/// Binds the three loaders and `IWindowsAddressesProvider`.
struct WindowLoadersInstaller {
  static void InstallBindings(runtime::Container& container);
};

}  // namespace windows
