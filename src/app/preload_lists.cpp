/*
 * Loads the assets in three groups: for the whole run, for the lobby and for an episode. Each
 * loader turns labels and addresses into load requests and passes itself as their holder, which
 * lets ReleaseAll give up its own assets and leave the other groups alone. The lobby and episode
 * loaders run their requests side by side and throw if the one template they depend on is not
 * there afterwards. An episode's template is loaded ahead of its icons and sounds, because their
 * addresses are read from it.
 */
#include "app/preload_lists.h"

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "assets/provider_extensions.h"
#include "engine/content/content_store.h"
#include "game/dialogues/characters_asset_loader.h"
#include "game/episode/items/decor_view.h"
#include "game/progress/active_narrative_episode.h"
#include "game/progress/episode_address.h"
#include "game/progress/items/episode_items_config.h"
#include "runtime/container.h"
#include "runtime/waits.h"

namespace app {
namespace {

using namespace assets;
using namespace game;
using namespace runtime;
using Label = AssetDeliveryLabel;

// An asset must carry all the given labels to match. Sounds with Common therefore means the common
// sounds, where a union would bring in the sounds of the lobby and the episodes as well. With a
// single label the mode makes no difference.
LoadRequest Labelled(std::initializer_list<std::string> labels, AssetType type) {
  return LoadRequest::CreateMultiple(labels, type, {}, MergeMode::Intersection);
}

/// For a template that the player could not go on without.
[[noreturn]] void ThrowMissingTemplate(const std::string& name) {
  throw std::runtime_error(fmt::format("the template \"{}\" is missing or damaged", name));
}

// A source of load requests. It appends to the caller's list and must leave what is there, so that
// several sources can share one batch.
class IAssetsLoadRequestsContainer {
 public:
  // Needed because the loader owns and deletes its sources through this base.
  virtual ~IAssetsLoadRequestsContainer() = default;
  virtual void AddLoadRequests(std::vector<LoadRequest>& loadRequests) const = 0;
};

class CommonAssetsLoadRequestsContainer final : public IAssetsLoadRequestsContainer {
 public:
  void AddLoadRequests(std::vector<LoadRequest>& loadRequests) const override {
    // Clips are asked for by two labels, so one that is labelled only Common is not loaded; the
    // types below go by Common alone.
    loadRequests.push_back(Labelled({Label::Sounds, Label::Common}, AssetType::AudioClip));
    for (const AssetType type : {AssetType::ObjectTemplate, AssetType::Sprite, AssetType::ConfigAsset})
      loadRequests.push_back(Labelled({Label::Common}, type));
  }
};

/// Base of a loader whose requests come from request containers, in the order they were added.
class AssetsLoaderBase {
 protected:
  explicit AssetsLoaderBase(Container& container) : _container(container) {}

  // Makes the source through the container, which can supply what its constructor needs, and keeps
  // it for the loader's lifetime.
  template <class T>
  void AddAssetsLoadRequestsContainer() {
    AddAssetsLoadRequestsContainer(_container.Create<T>());
  }
  void AddAssetsLoadRequestsContainer(std::unique_ptr<IAssetsLoadRequestsContainer> requests) {
    _assetLoadRequests.push_back(std::move(requests));
  }
  void AddLoadRequests(std::vector<LoadRequest>& loadRequests) const {
    for (const auto& requests : _assetLoadRequests) requests->AddLoadRequests(loadRequests);
  }

 private:
  Container& _container;
  std::vector<std::unique_ptr<IAssetsLoadRequestsContainer>> _assetLoadRequests;
};

// Collects its requests from sources instead of listing them in LoadAssets, so a further group of
// common assets takes another source in the constructor. The font and the interface art are not
// part of that batch: they are loaded as soon as the loader is created.
class CommonAssetsLoader final : public AssetsLoaderBase, public ICommonAssetsLoader {
 public:
  CommonAssetsLoader(IAssetsProvider& assets, Container& container, engine::ContentStore& content)
      : AssetsLoaderBase(container),
        _assets(assets),
        _font(content.LoadFont()),
        _interfaceArt(content.LoadSheet("ui")) {
    AddAssetsLoadRequestsContainer<CommonAssetsLoadRequestsContainer>();
  }

  Task<> LoadAssets() override {
    std::vector<LoadRequest> requests;
    AddLoadRequests(requests);
    // The list is local and this function returns before the task is done, so the list is moved
    // into the call.
    return _assets.PreloadAssetsAsync(*this, std::move(requests));
  }

 private:
  IAssetsProvider& _assets;
  // Every screen draws these two; unheld, they would be freed and read again between scenes.
  std::shared_ptr<const engine::Font> _font;
  std::shared_ptr<const engine::SpriteSheet> _interfaceArt;
};

// Holds the lobby's labelled assets itself and leaves the characters to their own loader, which is
// why both have to be released.
class LobbyAssetsLoader final : public ILobbyAssetsLoader {
 public:
  LobbyAssetsLoader(IAssetsProvider& assets, dialogues::ICharactersAssetLoader& characters,
                    const progress::IActiveNarrativeEpisodeProvider& narrative)
      : _assets(assets), _characters(characters), _narrative(narrative) {}

  Task<> LoadAssets() override {
    co_await WhenAll(PreloadLabelled(AssetType::ObjectTemplate), _characters.Preload(), PreloadSoundsFor(),
                     PreloadLabelled(AssetType::Sprite), PreloadLabelled(AssetType::AudioClip));
    // A failed load is logged and does not throw, so the map is looked for once all five loads are
    // over. Other missing assets do not stop the lobby.
    if (!_assets.HasAsset<engine::Template>(kLobbyMapTemplate)) ThrowMissingTemplate(kLobbyMapTemplate);
  }

  void ReleaseAll() override {
    _assets.ReleaseAll(*this);
    _characters.ReleaseAll();
  }

 private:
  Task<> PreloadLabelled(AssetType type) {
    return PreloadAssetsAsync(_assets, *this, Labelled({Label::Lobby}, type));
  }

  /// The spoken task of the story episode that is next.
  Task<> PreloadSoundsFor() {
    const progress::NarrativeEpisodeConfig* episode = _narrative.TryGetActiveNarrativeConfig();
    // With no story episode active there is no spoken task to load, and the task completes at
    // once.
    if (!episode) co_return;
    // A localization key "task_7" gives the address "Tasks/task_7.ogg".
    const std::string address = "Tasks/" + episode->NarrativeTaskLocalization + ".ogg";
    co_await PreloadAssetsAsync(_assets, *this, LoadRequest::CreateSinge(address, AssetType::AudioClip));
  }

  IAssetsProvider& _assets;
  dialogues::ICharactersAssetLoader& _characters;
  const progress::IActiveNarrativeEpisodeProvider& _narrative;
};

// Names IAssetsHolder as a base of its own, since IGameAssetsLoader, unlike the other two
// interfaces, is not a holder and the provider needs one for each load.
class GameAssetsLoader final : public IAssetsHolder, public IGameAssetsLoader {
 public:
  GameAssetsLoader(IAssetsProvider& assets, const progress::IEpisodeAddressProvider& addresses,
                   dialogues::ICharactersAssetLoader& characters)
      : _assets(assets), _addresses(addresses), _characters(characters) {}

  Task<> Preload(flow::IEpisodeSettings episodeSettings) override {
    // Both addresses are worked out from the settings here, before any load is awaited. Only the
    // episode's own part runs in steps; the labelled groups and the music need nothing from the
    // template and load beside it.
    return WhenAll(PreloadEpisode(_addresses.Address(episodeSettings)),
                   Load(Labelled({Label::Game}, AssetType::ObjectTemplate)),
                   Load(Labelled({Label::Game}, AssetType::ConfigAsset)),
                   Load(Labelled({Label::Sounds, Label::Game}, AssetType::AudioClip)),
                   Load(LoadRequest::CreateSinge(flow::MusicAddress(episodeSettings), AssetType::AudioClip)));
  }

  void ReleaseAll() override {
    _assets.ReleaseAll(*this);
    _characters.ReleaseAll();
  }

 private:
  Task<> Load(LoadRequest request) { return PreloadAssetsAsync(_assets, *this, std::move(request)); }

  /// The template first: it names the goals' icons and the decorations' sounds.
  Task<> PreloadEpisode(std::string address) {
    co_await Load(LoadRequest::CreateSinge(address, AssetType::ObjectTemplate));
    const engine::TemplatePtr picture = _assets.GetAsset<engine::Template>(address);
    // Checked before the root is read, as the load only logs a failure and the lists below come
    // from this template.
    if (!picture) ThrowMissingTemplate(address);

    std::vector<Task<>> loads;
    // An item with the id "key" needs the sprite "key_ui".
    for (const std::string& id : progress::EpisodeItemsConfig(picture->Root()).AllSearchedItemIDs())
      loads.push_back(Load(LoadRequest::CreateSinge(id + "_ui", AssetType::Sprite)));
    // Once for each address: asked for by a whole flock at once, a sound would be loaded more than once.
    std::set<std::string> asked;
    for (const auto* decoration : picture->Root().GetComponentsInChildren<episode::ISoundPlayable>()) {
      const std::string sound = decoration->SoundAssetAddress();
      // The second value is true only when the address is new to the set: three decorations that
      // share "bird.ogg" make one request.
      if (asked.insert(sound).second)
        loads.push_back(Load(LoadRequest::CreateSinge(sound, AssetType::AudioClip)));
    }
    // The icons and sounds load together, and the episode counts as loaded only when the last of
    // them is done.
    co_await WhenAll(std::move(loads));
  }

  IAssetsProvider& _assets;
  const progress::IEpisodeAddressProvider& _addresses;
  dialogues::ICharactersAssetLoader& _characters;
};

}  // namespace

// Binds each loader to the interface through which the states ask for it.
void AssetLoadersInstaller::InstallBindings(Container& container) {
  container.Bind<CommonAssetsLoader, ICommonAssetsLoader>();
  container.Bind<LobbyAssetsLoader, ILobbyAssetsLoader>();
  container.Bind<GameAssetsLoader, IGameAssetsLoader>();
}

}  // namespace app
