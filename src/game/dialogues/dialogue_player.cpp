/*
 * Shows a dialogue on an overlay, phrase by phrase, paced by the player's taps. Play fetches the
 * phrases, sets up the root view and the first speaker, fades in, awaits PlayPhrase for the lines
 * in turn, fades out and hides. The view is created once and reused, while the characters are
 * rebuilt for each dialogue. Published messages tell listeners when a line starts and when it is
 * cut short. Runs share the view, the active flag and the character map, so they must not overlap.
 */
#include "game/dialogues/dialogue_player.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/provider_extensions.h"
#include "core/common/node_extensions.h"
#include "core/messages/message_broker.h"
#include "engine/input/input.h"
#include "engine/scene/instantiator.h"
#include "engine/tweens.h"
#include "engine/ui/typewriter.h"
#include "engine/world/sprite_renderer.h"
#include "game/camera/providers.h"
#include "game/dialogues/dialogue_root_view.h"
#include "game/dialogues/messages.h"
#include "game/dialogues/phrase_text_provider.h"
#include "runtime/log.h"
#include "runtime/waits.h"

namespace game::dialogues {
namespace {

using namespace engine;
using namespace runtime;

constexpr float kFadeSeconds = 0.3f;
// At this speed a line of 60 characters takes 3 seconds to appear.
constexpr float kCharactersPerSecond = 20;
constexpr float kHurriedRevealSeconds = 0.2f;

class DialoguePlayer final : public IDialoguePlayer, public IDialogueStateProvider {
 public:
  DialoguePlayer(const IPhraseTextProvider& texts, assets::IAssetsProvider& assets,
                 const camera::ICamerasProvider& cameras, core::IMessageBrokerService& broker,
                 Instantiator& instantiator, const Input& input)
      : _texts(texts),
        _assets(assets),
        _cameras(cameras),
        _broker(broker),
        _instantiator(instantiator),
        _input(input) {}

  const ReactiveProperty<bool>& IsActive() const override { return _isActive; }

  Task<> Play(DialogueModel model) override {
    // Read before the overlay is shown, so a missing phrase throws while nothing is on screen yet.
    const std::vector<PhraseData> phrases = model.Phrases();
    if (phrases.empty()) co_return;
    try {
      Show();
      // The first speaker is placed before the fade, so that the character fades in with the
      // overlay. PlayPhrase repeats this call for the same phrase and finds the character already
      // there.
      CreateNeededCharacterAndHideOther(phrases.front());
      co_await FadeIn();
      for (const PhraseData& phrase : phrases) co_await PlayPhrase(phrase);
      co_await FadeOut();
    } catch (...) {
      // Takes the overlay down before the error reaches the caller, so that a failed dialogue does
      // not leave the lobby covered or IsActive true.
      Hide();
      throw;
    }
    Hide();
  }

 private:
  // Also clears what the previous dialogue left behind: its characters and its last text, which
  // would otherwise show during the fade.
  void Show() {
    if (!_root) _root = _instantiator.Instantiate<DialogueRootView>(LoadedTemplate("DialogueRoot"));
    _root->CanvasRoot->SetWorldCamera(&_cameras.MainCamera());
    _isActive.Set(true);
    RemoveCharacters();
    _root->GetNode().SetActive(true);
    _root->Text->SetText("");
  }

  void Hide() {
    // The view may still be missing here, when Show failed to find its template.
    if (_root) _root->GetNode().SetActive(false);
    _isActive.Set(false);
  }

  Task<> FadeIn() {
    _root->CanvasGroup->SetAlpha(0);
    return Fade(1, kFadeSeconds);
  }

  Task<> FadeOut() { return Fade(0, kFadeSeconds); }

  // The characters are drawn by sprite renderers, which are faded beside the canvas group. Both
  // run at once, and the task ends when both are done.
  Task<> Fade(float endValue, float duration) {
    return WhenAll(TweenFade(_root->Scope(), *_root->CanvasGroup, endValue, duration).Finished(),
                   core::FadeSpriteRenderers(_root->GetNode(), endValue, duration));
  }

  Task<> PlayPhrase(PhraseData phrase) {
    CreateNeededCharacterAndHideOther(phrase);
    // An unknown text key throws here, before the message announces the line.
    _root->Text->SetText(_texts.GetTextByKey(phrase.LocalizationKey));
    _broker.Publish(MessagePhrase(phrase.ID, false));
    co_await PlayAppear(_root->Text);
  }

  /// A tap goes on; while the text is still being written, a first tap only completes it.
  Task<> PlayAppear(Ref<Text> label) {
    // The typewriter sits on the label's own node and reveals the text that PlayPhrase has just
    // set.
    const Ref<Typewriter> typewriter = label->GetNode().RequireComponent<Typewriter>();
    typewriter->Play(kCharactersPerSecond);
    co_await WaitForTap();
    // The line was already complete, so this tap moves on to the next phrase and no stop message
    // is sent.
    if (!typewriter->IsPlaying()) co_return;

    // Goes on from what is visible. A tap after 1 second of a 60 character line finds about 20
    // shown, and the other 40 follow within 0.2 seconds.
    typewriter->PlayFrom(label->VisibleCharacters(), kHurriedRevealSeconds);
    // The stop message carries no phrase ID; listeners have to go by the flag.
    _broker.Publish(MessagePhrase("", true));
    co_await WaitForTap();
  }

  Task<> WaitForTap() const {
    return WaitUntil([this] { return _input.WasPrimaryReleased(); });
  }

  // Everyone but the player shares the NPC spawn point, so two such speakers replace each other
  // there.
  void CreateNeededCharacterAndHideOther(const PhraseData& phrase) {
    const bool isPlayer = CharacterIDs::IsPlayer(phrase.CharacterID);
    SetEmotion(phrase, CreateCharacter(phrase, isPlayer ? *_root->PlayerSpawnPoint : *_root->NpcSpawnPoint));
    _root->ShowSide(isPlayer);
  }

  Node& CreateCharacter(const PhraseData& phrase, Node& spawnPoint) {
    // A character is created at its first line and reused for later ones. A missing template
    // throws before the map gains an entry.
    if (!_characters.contains(phrase.CharacterID))
      _characters.emplace(phrase.CharacterID,
                          _instantiator.Instantiate(LoadedTemplate(phrase.CharacterID), &spawnPoint));
    for (const auto& [id, character] : _characters)
      if (character->Parent() == &spawnPoint) character->SetActive(id == phrase.CharacterID);
    return *_characters.at(phrase.CharacterID);
  }

  void SetEmotion(const PhraseData& phrase, const Node& character) {
    // The name is put together from ID and emotion: Player with Happy gives "PlayerFaceHappy".
    const SpritePtr face = _assets.GetAsset<Sprite>(phrase.CharacterID + "Face" + NameOf(phrase.Emotion));
    for (SpriteRenderer* renderer : character.GetComponentsInChildren<SpriteRenderer>()) {
      if (renderer->GetNode().Name() != "FaceMain") continue;
      renderer->SetSprite(face);
      return;
    }
    // Without a "FaceMain" node the dialogue goes on with the face unchanged.
    LogError("SetEmotion Failed");
  }

  void RemoveCharacters() {
    for (const Ref<Node>& spawnPoint : {_root->NpcSpawnPoint, _root->PlayerSpawnPoint}) {
      for (Node* character : spawnPoint->Children()) {
        // Destruction waits for the end of the frame; the fade that starts before then must leave it out.
        character->SetActive(false);
        character->Destroy();
      }
    }
    // The nodes are about to be destroyed, so the next lookup must create new ones.
    _characters.clear();
  }

  // Fetches a template that must already be loaded; checking first gives an error that names it.
  TemplatePtr LoadedTemplate(const std::string& name) {
    if (!_assets.HasAsset<Template>(name))
      throw std::runtime_error(fmt::format("the template \"{}\" is not loaded", name));
    return _assets.GetAsset<Template>(name);
  }

  const IPhraseTextProvider& _texts;
  assets::IAssetsProvider& _assets;
  const camera::ICamerasProvider& _cameras;
  core::IMessageBrokerService& _broker;
  Instantiator& _instantiator;
  const Input& _input;

  Ref<DialogueRootView> _root;
  ReactiveProperty<bool> _isActive;
  // The current dialogue's characters, by character ID.
  std::map<std::string, Ref<Node>> _characters;
};

}  // namespace

void BindDialoguePlayer(Container& container) {
  container.Bind<DialoguePlayer, IDialoguePlayer, IDialogueStateProvider>();
}

}  // namespace game::dialogues
