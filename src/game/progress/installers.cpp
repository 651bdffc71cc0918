/*
 * Registers the progress services with the container, each implementation under the interface its
 * users take in their constructors. The item factories are kept in an installer of their own, so
 * they can be installed in a wider scope than the episode services.
 */
#include "game/progress/installers.h"

#include "engine/content/content_store.h"
#include "game/progress/active_narrative_episode.h"
#include "game/progress/config/season_config.h"
#include "game/progress/episode_address.h"
#include "game/progress/episode_launcher.h"
#include "game/progress/episode_timer_value.h"
#include "game/progress/episode_user_model_factory.h"
#include "game/progress/items/episode_items_factory.h"
#include "game/progress/items/episode_items_validator.h"
#include "runtime/container.h"

namespace game::progress {

void ItemsInstaller::InstallBindings(runtime::Container& container) {
  // Both factories are bound under their own types, without an interface.
  container.Bind<SearchedItemModel::Factory>();
  container.Bind<ProducerModel::Factory>();
}

void EpisodeProgressInstaller::InstallBindings(runtime::Container& container) {
  container.Bind<EpisodeItemsUserModelFactory, IEpisodeItemsUserModelFactory>();
  container.Bind<EpisodeUserModelWithConfigValidator, IEpisodeUserModelWithConfigValidator>();
  container.Bind<EpisodeTimerValueProvider, IEpisodeTimerValueProvider>();
  container.Bind<EpisodeAddressProvider, IEpisodeAddressProvider>();
  // Shared by the address provider and the timer rule, so both see the same scene number for an
  // episode.
  container.Bind<ContentEpisodeNumberProvider, IContentEpisodeNumberProvider>();
  // This class and the launcher below are hidden in their source files, so they are bound through
  // installers of their own.
  container.Install<EpisodeUserModelFactoryInstaller>();
  container.Install<EpisodeLauncherInstaller>();
  container.Bind<ActiveNarrativeEpisodeProvider, IActiveNarrativeEpisodeProvider>();
  // Building this one validates the season table, and the next one reads its resource; either can
  // throw.
  container.Bind<SeasonConfigsProvider, ISeasonConfigsProvider>();
  container.Bind<StandardEpisodesCountProvider, IStandardEpisodesCountProvider>();
  container.Bind<NarrativeEpisodesConfigsProvider, INarrativeEpisodesConfigsProvider>();
}

}  // namespace game::progress
