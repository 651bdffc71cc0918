/*
 * Preloads window templates for the lobby, journey and game scenes. Each loader asks the addresses
 * provider which windows its scene needs, turns the addresses into load requests and passes them
 * to the assets provider with itself as the holder. `Release` names the same holder to let them
 * go.
 */
#include "windows/window_loaders.h"

#include <utility>

#include "assets/assets_provider.h"

using namespace assets;
using namespace runtime;

namespace windows {
namespace {

// `Face` is the interface a loader is bound under; the loading and releasing are shared, and the
// derived classes only choose the addresses.
template <class Face>
class WindowsLoader : public Face, public IAssetsHolder {
 public:
  WindowsLoader(IWindowsAddressesProvider& addresses, IAssetsProvider& assets)
      : _addresses(addresses), _assets(assets) {}

  void Release() final { _assets.ReleaseAll(*this); }

 protected:
  // Makes one request per address, in the order of the rules; a scene without matching rules gives
  // an empty batch.
  Task<> Load(const IWindowsAddressesProvider::Addresses& addresses) {
    std::vector<LoadRequest> requests;
    requests.reserve(addresses.size());
    for (const std::string& address : addresses)
      requests.push_back(LoadRequest::CreateSinge(address, AssetType::ObjectTemplate));
    return _assets.PreloadAssetsAsync(*this, std::move(requests));
  }

  IWindowsAddressesProvider& _addresses;

 private:
  IAssetsProvider& _assets;
};

class LobbyWindowsLoader final : public WindowsLoader<ILobbyWindowsLoader> {
 public:
  using WindowsLoader::WindowsLoader;
  // Windows owned by `All` are not in this list, nor in the journey's; only the game loader
  // includes them.
  Task<> Preload() override { return Load(_addresses.GetWindowsAddressesFor(WindowSceneOwner::Lobby)); }
};

class JourneyWindowsLoader final : public WindowsLoader<IJourneyWindowsLoader> {
 public:
  using WindowsLoader::WindowsLoader;
  Task<> Preload() override { return Load(_addresses.GetWindowsAddressesFor(WindowSceneOwner::Journey)); }
};

class GameWindowsLoader final : public WindowsLoader<IGameWindowsLoader> {
 public:
  using WindowsLoader::WindowsLoader;
  // The overload without arguments arrives here with `All`, which selects game windows of every
  // context except `None`.
  Task<> Preload(WindowGameSceneContext context) override {
    return Load(_addresses.GetWindowsAddressesForGameMode(context));
  }
};

}  // namespace

// The loaders take the addresses provider, which in turn needs `WindowsRulesStaticData`; that is
// bound by `WindowsServiceInstaller`, not here.
void WindowLoadersInstaller::InstallBindings(Container& container) {
  container.Bind<WindowsAddressesProvider, IWindowsAddressesProvider>();
  container.Bind<LobbyWindowsLoader, ILobbyWindowsLoader>();
  container.Bind<GameWindowsLoader, IGameWindowsLoader>();
  container.Bind<JourneyWindowsLoader, IJourneyWindowsLoader>();
}

}  // namespace windows
