/*
 * Gathers the bindings for progress, goals, completion and completion rewards into one call, so
 * that a container needs only this installer to get all four.
 */
#include "game/episode/core_installer.h"

#include "game/episode/finish/complete_progress.h"
#include "game/episode/finish/completion_rewards.h"
#include "game/episode/goals/goals_model.h"
#include "game/progress/installers.h"

namespace game::episode {

void EpisodeCoreInstaller::InstallBindings(runtime::Container& container) {
  container.Install<progress::EpisodeProgressInstaller>();
  container.Install<EpisodeGoalsInstaller>();
  container.Install<CompleteProgressInstaller>();
  container.Install<CompletionRewardsInstaller>();
}

}  // namespace game::episode
