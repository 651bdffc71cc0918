/*
 * Wires the program together in two passes: the component classes go into the engine's registry,
 * then the project container is filled and the engine is started on its first scene. The classes
 * for table rows travel with the installer of the table provider. Every project service is
 * installed before the engine starts, and the scene is loaded only after that.
 */
#include "app/game.h"

#include "app/back_key.h"
#include "app/common_installer.h"
#include "app/game_scene.h"
#include "app/lobby_installer.h"
#include "app/states/start_up_states.h"
#include "core/components.h"
#include "core/logging/logger.h"
#include "core/tables/table_installer.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "game/boosters/components.h"
#include "game/camera/components.h"
#include "game/collections/collections.h"
#include "game/collections/components.h"
#include "game/dialogues/components.h"
#include "game/dialogues/dialogue_tables.h"
#include "game/economy/components.h"
#include "game/economy/user_data.h"
#include "game/episode/components.h"
#include "game/lobby/components.h"
#include "game/progress/config/item_config.h"
#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/config/season_config.h"
#include "game/rewards/components.h"
#include "game/tutorials/components.h"
#include "windows/components.h"
#include "windows/installer.h"

namespace app {
namespace {

using namespace game;

/// The classes that the table profile may name.
core::RowTypes TableRows() {
  return core::RowTypes::Of<
      economy::ValuablesInitialSheetData, collections::CollectionConfig, collections::CollectionItemConfig,
      progress::SeasonConfig, progress::NarrativeEpisodeConfig, progress::NarrativeTaskConfig,
      progress::ItemConfig, dialogues::DialogConfig, dialogues::PhraseData, dialogues::PhrasesTextsData>();
}

}  // namespace

void RegisterComponents(engine::ComponentRegistry& registry) {
  engine::RegisterComponents(registry);
  core::RegisterComponents(registry);
  windows::RegisterComponents(registry);
  rewards::RegisterComponents(registry);
  collections::RegisterComponents(registry);
  economy::RegisterComponents(registry);
  camera::RegisterComponents(registry);
  episode::RegisterComponents(registry);
  boosters::RegisterComponents(registry);
  dialogues::RegisterComponents(registry);
  lobby::RegisterComponents(registry);
  tutorials::RegisterComponents(registry);
  // The two scene installers are components too, so the content can name them only if they are
  // added here. They belong to this layer, and none of the modules above could register them.
  registry.Add<LobbyInstaller, GameSceneInstaller>();
}

void StartGame(engine::Engine& engine) {
  runtime::Container& project = engine.Project();
  project.Install<core::LoggerInstaller>();
  project.Install<core::SpreadSheetProviderComponentInstaller>(TableRows());
  // Hooks run in the order of installation, so moving a line in this block also moves the moment
  // at which its services start.
  project.Install<CommonInstaller>();
  project.Install<windows::WindowsServiceInstaller>();
  project.Bind<EscapeButtonListener>();
  engine.Start();
  // Comes last because a scene's own bindings draw on the project's: the lobby state, for one,
  // needs the scene loader's result and the window service is shared by both scopes.
  engine.Scenes().LoadSceneNow(kInitialScene);
}

}  // namespace app
