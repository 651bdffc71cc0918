/*
 * Loads ahead what the coming dialogues need: sprite sheets and object templates for the
 * characters, then voice clips for the phrases. The IDs are gathered from the whole chain first;
 * without a chain nothing is loaded. Every request names this object as the holder, which lets
 * ReleaseAll give everything back in one call.
 */
#include "game/dialogues/characters_asset_loader.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/provider_extensions.h"
#include "game/dialogues/dialogue_model.h"
#include "runtime/container.h"
#include "runtime/log.h"
#include "runtime/waits.h"

namespace game::dialogues {
namespace {

using namespace assets;
using namespace runtime;

class CharactersAssetLoader final : public ICharactersAssetLoader, public IAssetsHolder {
 public:
  CharactersAssetLoader(const IDialogueModelProvider& models, IAssetsProvider& assets)
      : _models(models), _assets(assets) {}

  Task<> Preload() override {
    const std::optional<DialoguesChain> chain = _models.TryCreateChain();
    if (!chain) co_return;
    std::vector<std::string> characterIds;
    std::vector<std::string> phraseIds;
    for (const DialogueModel& model : chain->DialogueModels) {
      // A dialogue that names an unknown phrase must not keep the player out of the lobby.
      LogFailures([&] {
        // If a model throws while its phrases are listed, the character IDs already copied are
        // kept and still loaded, and the loop goes on with the next model.
        std::ranges::copy(model.AllCharacterIDs(), std::back_inserter(characterIds));
        std::ranges::copy(model.AllPhrasesIDs(), std::back_inserter(phraseIds));
      });
    }
    // Both lists are locals of this coroutine, so they stay alive while it waits. The voices are
    // requested only after the characters have finished.
    co_await PreloadCharacters(characterIds);
    co_await PreloadVoices(phraseIds);
  }

  void ReleaseAll() override { _assets.ReleaseAll(*this); }

 private:
  Task<> PreloadCharacters(const std::vector<std::string>& characterIds) {
    std::vector<Task<>> loads;
    // Each character needs both kinds of asset, so three IDs make six loads, which are then
    // awaited together. An ID that occurs twice is requested twice.
    for (const AssetType type : {AssetType::SpriteSheet, AssetType::ObjectTemplate})
      for (const std::string& id : characterIds)
        loads.push_back(PreloadAssetsAsync(_assets, *this, LoadRequest::CreateSinge(id, type)));
    return WhenAll(std::move(loads));
  }

  Task<> PreloadVoices(const std::vector<std::string>& phraseIds) {
    std::vector<LoadRequest> requests;
    requests.reserve(phraseIds.size());
    for (const std::string& id : phraseIds)
      requests.push_back(LoadRequest::CreateSinge("Phrases/" + id + ".ogg", AssetType::AudioClip));
    // Unlike the characters, the clips go out as one batch. A phrase with the ID "hello" asks for
    // "Phrases/hello.ogg".
    return _assets.PreloadAssetsAsync(*this, std::move(requests));
  }

  const IDialogueModelProvider& _models;
  IAssetsProvider& _assets;
};

}  // namespace

void BindCharactersAssetLoader(Container& container) {
  container.Bind<CharactersAssetLoader, ICharactersAssetLoader>();
}

}  // namespace game::dialogues
