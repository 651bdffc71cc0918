/*
 * Splits the dialogue bindings into two sets. The launcher and player of the second need the model
 * and text providers of the first, so those must be resolvable wherever the second is installed.
 */
#include "game/dialogues/installers.h"

#include "game/dialogues/characters_asset_loader.h"
#include "game/dialogues/dialogue_launcher.h"
#include "game/dialogues/dialogue_model.h"
#include "game/dialogues/dialogue_player.h"
#include "game/dialogues/phrase_text_provider.h"
#include "runtime/container.h"

namespace game::dialogues {

void DialoguesCommonInstaller::InstallBindings(runtime::Container& container) {
  BindDialogueModelProvider(container);
  BindCharactersAssetLoader(container);
  container.Bind<PhraseTextProvider, IPhraseTextProvider>();
}

void DialoguesInstaller::InstallBindings(runtime::Container& container) {
  BindDialogueLauncher(container);
  BindDialoguePlayer(container);
}

}  // namespace game::dialogues
