/*
 * Plays the pending dialogues one after another and records those that were told. TryPlayDialogue
 * takes a chain from the model provider and awaits Tell for the models that may be played. Tell
 * runs the player, then clears the pending mark and requests a save.
 */
#include "game/dialogues/dialogue_launcher.h"

#include <exception>
#include <optional>

#include "core/user_data/save_trigger.h"
#include "game/dialogues/dialogue_model.h"
#include "game/dialogues/dialogue_player.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "runtime/container.h"
#include "runtime/log.h"

namespace game::dialogues {
namespace {

using namespace runtime;

class DialogueLauncher final : public IDialogueLauncher {
 public:
  DialogueLauncher(IDialoguePlayer& player, const IDialogueModelProvider& models,
                   core::IUserDataProvider<progress::GameProgressUserModel>& progress,
                   core::ISaveTriggerProvider& saves)
      : _player(player), _models(models), _progress(progress), _saves(saves) {}

  Task<bool> TryPlayDialogue() override {
    const std::optional<DialoguesChain> chain = _models.TryCreateChain();
    if (!chain) co_return false;
    // CanBePlayed is asked right before a model's turn, not when the chain is built. The result
    // below is true even if no model could be played.
    for (const DialogueModel& model : chain->DialogueModels)
      if (model.CanBePlayed()) co_await Tell(model);
    co_return true;
  }

 private:
  Task<> Tell(DialogueModel model) {
    try {
      co_await _player.Play(model);
    } catch (const std::exception& error) {
      LogError("The dialogue \"{}\" cannot be played: {}", model.ID(), error.what());
      // Skips OnComplete, so the mark stays, and lets the loop go on to the next model.
      co_return;
    }
    // The mark is cleared first, so the requested save already lacks it.
    model.OnComplete(_progress.Data().NarrativeEpisodeUserModel);
    _saves.RequestSave();
  }

  IDialoguePlayer& _player;
  const IDialogueModelProvider& _models;
  core::IUserDataProvider<progress::GameProgressUserModel>& _progress;
  core::ISaveTriggerProvider& _saves;
};

}  // namespace

void BindDialogueLauncher(Container& container) {
  container.Bind<DialogueLauncher, IDialogueLauncher>().Eager();
}

}  // namespace game::dialogues
