/*
 * Plays the game as a sensible player would and reads its progress as a document, live or stored.
 * FinishNextEpisode repeats single steps until the count of completed episodes changes. Each step
 * waits until the game is at rest and then serves, in this order, the tutorial, the topmost
 * window, the lobby or the episode.
 */
#include "journeys/abuse/checks.h"

#include <cstdlib>

#include "core/user_data/user_data_serialization.h"
#include "game/episode/items/items_setup.h"
#include "game/lobby/season_offer.h"
#include "game/progress/active_narrative_episode.h"
#include "game/progress/config/season_config.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "windows/touch_locker.h"
#include "windows/windows_service.h"

namespace abuse {
namespace {

using namespace game;
using support::Player;

// Bounds the loop, so that a game that is stuck fails the test instead of hanging it.
constexpr int kMostSteps = 200;

void StartNextEpisode(Player& player) {
  const std::string season =
      player.Get<progress::IActiveNarrativeEpisodeProvider>().ActiveConfig().SeasonEpisode.SeasonID;
  const int price =
      lobby::UnlockPriceOf(player.Get<progress::ISeasonConfigsProvider>().GetConfig(season)).Value;
  // An unlocked season costs nothing more, so the price matters only for a locked one; exactly the
  // price is enough.
  if (player.Progress().IsSeasonUnlocked(season))
    player.StartStoryEpisode();
  else if (player.Coins() >= price)
    player.BuySeason(season);
  else
    player.StartEpisode("StandardEpisodePinView", "Spring");
}

/// False when it is neither the lobby nor an episode that is shown, or something is on the move.
bool IsAtRest(Player& player) {
  auto& windows = player.Get<windows::IWindowsService>();
  // Asked first, because a window may be on top while touches are still locked.
  if (player.Get<windows::ITouchLocker>().IsLocked()) return false;
  // An open window counts as rest, since the next step can answer it.
  if (windows.TopmostWindow()) return true;
  // An episode is ready once its items have views and some are still to be found. After the last
  // one its end is already under way.
  return windows.AllClosedAndNotOpening() &&
         (player.IsIn("LobbySceneState") ||
          (player.IsIn("GameSceneState") &&
           !player.Get<episode::IEpisodeItemsProvider>().ViewModelsByModels().empty() &&
           !player.Items().AllItemsFound()));
}

void FindItemUnlessTimeRunsOut(Player& player) {
  try {
    player.FindItem();
  } catch (const std::runtime_error&) {
    // If the time-out window is there, the failed search is expected and the next step deals with
    // the window. Any other failure is passed on.
    if (player.Find("WindowTimeOut").empty()) throw;
  }
}

void TakeSensibleStep(Player& player) {
  player.WaitFor("the game to come to rest", [&] { return IsAtRest(player); });
  // The tutorial goes first, as it may ask for something other than the usual step.
  if (player.FollowTutorial())
    player.Wait(0.5);
  else if (const windows::BaseWindow* top = player.Get<windows::IWindowsService>().TopmostWindow())
    player.TapInWindow(top->ClosableFromUser() ? "Close" : "Next");
  else if (player.IsIn("LobbySceneState"))
    StartNextEpisode(player);
  else
    FindItemUnlessTimeRunsOut(player);
}

}  // namespace

int Setting(const char* variable, int otherwise) {
  // An unset variable gives `otherwise`, but one that does not begin with a number makes std::stoi
  // throw.
  const char* value = std::getenv(variable);
  return value ? std::stoi(value) : otherwise;
}

std::string LiveDocument(engine::Engine& engine) {
  // Serializes the containers in memory, so the result can be ahead of what is stored.
  runtime::Container& project = engine.Project();
  return project.Resolve<core::IUserDataSerializationService>().Serialize(
      project.Resolve<core::IDataContainersProvider>(), core::ProgressSourceType::Local);
}

std::string StoredDocument(playtest::Driver& game) {
  // Empty when nothing has been saved yet.
  return game.Preferences().GetString("UserData").value_or("");
}

void FinishNextEpisode(Player& player) {
  // Episodes of all types count, so a standard one played for want of coins ends the loop as well.
  const int finished = player.Progress().CountOfCompletedEpisodesOfAllTypes;
  for (int steps = 0; player.Progress().CountOfCompletedEpisodesOfAllTypes == finished; ++steps) {
    if (steps == kMostSteps) throw std::runtime_error("A sensible player gets nowhere");
    TakeSensibleStep(player);
  }
}

}  // namespace abuse
