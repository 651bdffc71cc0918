/*
 * Supplies a small set of season and story tables and binds the progress services that tests run
 * on. The tables are JSON text put together by `Season` and `Narrative`, and their IDs refer to
 * one another, so a season or task renamed in one table must be renamed in the others. The install
 * functions build on each other, from items and stars up to full progress. State changes can be
 * recorded by binding a state machine whose two states only keep their payloads.
 */
#include "support/game/progress/progress_services.h"

#include <fmt/format.h>

#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/config/season_config.h"
#include "game/progress/installers.h"
#include "game/progress/stars_view_setup.h"

namespace support {

using namespace game::progress;

namespace {

// Gives one entry of the season table, key included. Doubled braces come out as single ones in the
// JSON, while {0} and {1} take the ID and the price.
std::string Season(std::string_view id, int price) {
  return fmt::format(R"("{0}": {{
    "ID": "{0}", "LocalizationKey": "{0}", "DefaultLocationKey": "{0} Yard", "UniqueLocationKey": "{0} Secret",
    "StarsPoints": [100, 200, 400, 700, 1000],
    "StandardRewardsDependingOnStars": [
      [{{"CurrencyType": "Coin", "Value": 10}}],
      [{{"CurrencyType": "Coin", "Value": 20}}, {{"BoosterType": "Hint", "Value": 1}}]],
    "UnlockPrice": {{"CurrencyType": "Coin", "Value": {1}}} }})",
                     id, price);
}

// Gives one entry of the story table, with the text keys derived from the ID: "2" yields
// "start_2", "finish_2" and "task_2". The last must have a row in the task table.
std::string Narrative(std::string_view id, std::string_view season, int episode, int coins) {
  return fmt::format(R"("{0}": {{
    "ID": "{0}", "SeasonEpisode": {{"SeasonID": "{1}", "Episode": {2}}}, "CharacterID": "Grandpa",
    "DialogueStart": "start_{0}", "DialogueFinish": "finish_{0}", "NarrativeTaskLocalization": "task_{0}",
    "rewards": [{{"CurrencyType": "Coin", "Value": {3}}}] }})",
                     id, season, episode, coins);
}

}  // namespace

void InstallSmallWorld(EngineRig& rig) {
  // The outer braces join the entries into one object, so each ID must be unique.
  InstallTable<SeasonConfig>(rig, fmt::format("{{{},{}}}", Season("Farm", 0), Season("Coast", 100)));
  InstallTable<NarrativeEpisodeConfig>(
      rig, fmt::format("{{{},{},{}}}", Narrative("1", "Farm", 1, 50), Narrative("2", "Farm", 2, 60),
                       Narrative("3", "Coast", 1, 70)));
  InstallTable<NarrativeTaskConfig>(rig, R"({
    "task_1": {"ID": "task_1", "Text": "Search the yard."},
    "task_2": {"ID": "task_2", "Text": "Search the barn."},
    "task_3": {"ID": "task_3", "Text": "Search the beach."}})");
  rig.WriteContent("resources/StaticDataManual/standard_episodes_count.json", R"({"Configs": {
    "Farm": {"ID": "Farm", "EpisodesCountsByStars": {"0": 4, "1": 10}, "EpisodesCount": 10, "EpisodesUniqueCount": 5},
    "Coast": {"ID": "Coast", "EpisodesCountsByStars": {"0": 3}, "EpisodesCount": 3, "EpisodesUniqueCount": 0}}})");
}

void InstallItemsAndStars(EngineRig& rig) {
  rig.Project().Install<ItemsInstaller>();
  rig.Project().Bind<StarsViewSetupBehaviour, IStarsViewSetupBehaviour>();
}

void InstallProgress(EngineRig& rig) {
  InstallItemsAndStars(rig);
  rig.Project().Install<EpisodeProgressInstaller>();
}

// Returns a reference to the provider's data, so a test can change the progress through it as well
// as read it.
GameProgressUserModel& SavedProgress(EngineRig& rig) {
  return rig.Get<core::IUserDataProvider<GameProgressUserModel>>().Data();
}

RecordedFlow::RecordedFlow() {
  // Each recorder is registered under the type of the app's state, so entering that state by type
  // reaches the recorder.
  machine.AddState(runtime::TypeId::Of<app::GameScenePreloadState>(), game);
  machine.AddState(runtime::TypeId::Of<app::LobbyPreloadSceneState>(), lobby);
}

RecordedFlow& InstallRecordedFlow(EngineRig& rig) {
  rig.Project().Bind<RecordedFlow>();
  auto& flow = rig.Project().Resolve<RecordedFlow>();
  // Binds the machine inside the resolved `RecordedFlow`, so a transition made through the
  // interface shows up in the returned object.
  rig.Project().BindInstance<core::IGameStateMachine>(flow.machine);
  return flow;
}

}  // namespace support
