/*
 * Lets a monkey loose on the game from several saved starts and fails on the first logged error,
 * negative amount or unsaved change. Play alternates between a rampage of random acts, checked
 * after each act, and a stop at which the monkey lets go and the next episode is finished in an
 * orderly way. The checks throw, and Play turns the exception into a failure with a screenshot,
 * the seed and the latest acts. A tally shared by the games of one test is printed at the end and
 * has to show that episode windows were reached.
 */
#include "journeys/abuse/monkey.h"

#include <fmt/ranges.h>

#include "game/economy/user_data.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "journeys/abuse/checks.h"

namespace abuse {
namespace {

using namespace game;
using support::Player;
using support::SavedGame;

/// A longer run is made of games of this length, each with the next seed, so that a failure replays soon.
constexpr int kFramesOfAGame = 25'000;
constexpr int kFramesBetweenStops = 5'000;

struct Start {
  const char* name;
  SavedGame saved;
  bool touch;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Start.
// It also supplies the test names, so a name has to be unique and made of letters, digits or
// underscores.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

const Start kStarts[] = {
    {"NewPlayer", {.events = {}}, false},
    {"BeforeTheTutorials",
     {.story = "2", .seasons = {{"Spring", 2000, 1}}, .coins = 400, .events = {}},
     true},
    {"BeforeTimedEpisodes",
     {.story = "4", .seasons = {{"Spring", 20000, 2, 5}, {"Summer", 7000, 1, 5}}, .coins = 300},
     true},
    {"NearTheEnd",
     {.story = "11",
      .seasons = {{"Spring", 100000, 5, 4}, {"Summer", 105000, 5}, {"Autumn"}, {"Winter"}},
      .coins = 5000},
     false},
};

class Abuse : public testing::TestWithParam<Start> {
 protected:
  void Play(int seed, int frames) {
    Player player(GetParam().saved, {.touch = GetParam().touch, .seed = static_cast<uint64_t>(seed)});
    Monkey monkey(player, seed);
    try {
      // The last stretch may be shorter: 12,000 frames are played as 5,000, 5,000 and 2,000, with
      // a stop after each.
      for (int left = frames; left > 0; left -= kFramesBetweenStops) {
        Rampage(player, monkey, std::min(left, kFramesBetweenStops));
        // A finger still down or a lost focus would get in the way of the orderly play that
        // follows.
        monkey.LetGo();
        FinishNextEpisode(player);
        ++_tally["stops"];
      }
    } catch (const std::exception& error) {
      const std::string picture =
          fmt::format("{}monkey-{}-{}.png", testing::TempDir(), GetParam().name, seed);
      player.Shot(picture);
      ADD_FAILURE() << fmt::format(
          "{}\nTRINKET_SEED={} TRINKET_MONKEY_FRAMES={}, in frame {} (see {}), after:\n{}", error.what(),
          seed, frames, monkey.Frames(), picture, fmt::join(monkey.RecentActs(), "\n"));
      return;
    }
    // Shutting down can log errors as well, so they are looked at once more afterwards.
    player.Quit();
    EXPECT_THAT(player.Errors(), testing::IsEmpty()) << "TRINKET_SEED=" << seed;
  }

  /// What the monkey has been through.
  std::map<std::string, int64_t> _tally;

 private:
  void Rampage(Player& player, Monkey& monkey, int frames) {
    const int64_t firstFrame = monkey.Frames();
    const int finishedBefore = player.Progress().CountOfCompletedEpisodesOfAllTypes;
    std::vector<std::string> windows;
    // Bounded by frames and not by acts, since a tap and a doze differ widely in length. The last
    // act may run past the limit, which is why the tally adds the frames really played.
    for (int acts = 1; monkey.Frames() < firstFrame + frames; ++acts) {
      monkey.Act();
      player.GetEngine().Draw();
      RequireNoErrors(player);
      RequireNoDebts(player);
      // This check runs two frames of its own and compares whole documents, so it is made after
      // every sixteenth act.
      if (acts % 16 == 0) RequireAllSaved(player);

      const playtest::GameState state = player.State();
      // The exchange stores the new list and returns the old one for the comparison, so the
      // emptiness test already sees the new list. The last window is counted whenever the list
      // changes, also when closing another uncovers it.
      if (state.windows != std::exchange(windows, state.windows) && !windows.empty())
        ++_tally[windows.back()];
    }
    _tally["frames"] += monkey.Frames() - firstFrame;
    _tally["episodes"] += player.Progress().CountOfCompletedEpisodesOfAllTypes - finishedBefore;
  }

  static void RequireNoErrors(Player& player) {
    if (!player.Errors().empty()) throw std::runtime_error("Logged: " + player.Errors().front());
  }

  static void RequireNoDebts(Player& player) {
    // Searches the serialized text for a minus sign, which covers every currency and booster
    // without naming them.
    for (const std::string& amounts :
         {player.Get<core::IUserDataProvider<economy::CurrencyStorage>>().SerializedData(),
          player.Get<core::IUserDataProvider<economy::BoosterStorage>>().SerializedData()})
      if (amounts.find('-') != std::string::npos) throw std::runtime_error("A negative amount: " + amounts);
  }

  /// Finds whatever changes a saved model and asks for no save.
  static void RequireAllSaved(Player& player) {
    if (!player.IsIn("LobbySceneState") && !player.IsIn("GameSceneState")) return;
    const std::string live = LiveDocument(player.GetEngine());
    player.Frames(2);
    const std::string stored = StoredDocument(player);
    // The two frames give a requested save time to be stored. If the live document has changed
    // meanwhile, the difference proves nothing and is let pass.
    if (stored != live && LiveDocument(player.GetEngine()) == live)
      throw std::runtime_error(
          "Left unsaved: " +
          runtime::Json::diff(runtime::Json::parse(stored), runtime::Json::parse(live)).dump());
  }
};

TEST_P(Abuse, AMonkeyBreaksNothingAndLeavesAGameThatCanBePlayedOn) {
  int seed = Setting("TRINKET_SEED", 1);
  // With 60,000 frames and seed 1 this plays 25,000 with seed 1, 25,000 with seed 2 and 10,000
  // with seed 3. The default fits into one game.
  for (int left = Setting("TRINKET_MONKEY_FRAMES", 3'000); left > 0; left -= kFramesOfAGame)
    Play(seed++, std::min(left, kFramesOfAGame));
  fmt::print("{}\n", _tally);
  // Without this a monkey stuck on the first screen would pass the other checks.
  EXPECT_GT(_tally["WindowEpisodeStart"], 0) << "the monkey gets nowhere";
}

INSTANTIATE_TEST_SUITE_P(, Abuse, testing::ValuesIn(kStarts), testing::PrintToStringParamName());

}  // namespace
}  // namespace abuse
