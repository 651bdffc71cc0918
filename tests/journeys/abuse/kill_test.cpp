/*
 * Kills a running game with SIGKILL at random moments and checks what the next game finds in the
 * same folder. KillAndRestart forks: the child plays while a Doom stores hashes of its documents
 * in shared memory and arms a kernel timer, and the parent waits for that death, starts a player
 * on the folder and compares the stored document with the hashes. One test lets a monkey play and
 * bounds the loss in frames; the other repeats the killed game's deeds in an undisturbed one and
 * compares their wallets. Each round goes on from what the round before left in the folder.
 */
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "core/user_data/user_data_serialization.h"
#include "game/collections/collections.h"
#include "game/economy/user_data.h"
#include "game/episode/timer/episode_timer.h"
#include "game/progress/active_narrative_episode.h"
#include "game/progress/saved/game_progress_user_model.h"
#include "journeys/abuse/checks.h"
#include "journeys/abuse/monkey.h"
#include "support/temp_folder.h"

namespace abuse {
namespace {

using namespace game;
using support::Player;
using support::SavedGame;
using testing::IsEmpty;

// One number fits in a shared atomic, whereas the characters of a long string would lie on the
// child's own heap, out of the parent's reach. Parent and child run the same program image, so
// equal documents hash alike in both.
size_t HashOf(const std::string& document) { return std::hash<std::string>()(document); }

// The two serialized texts are joined just to be compared for equality; nothing parses the result.
std::string WalletOf(engine::Engine& engine) {
  return engine.Project().Resolve<core::IUserDataProvider<economy::CurrencyStorage>>().SerializedData() +
         engine.Project().Resolve<core::IUserDataProvider<economy::BoosterStorage>>().SerializedData();
}

/// Writes and payments take so small a share of the time that chance alone would never hit one.
enum class Moment { Any, Write, Payment };

/// What a doomed game tells the test, through memory that they share.
struct LastWords {
  /// The document before each of the last two whole frames, and after them.
  std::array<std::atomic<size_t>, 3> recent;
  /// The document last handed to the store.
  std::atomic<size_t> written;
};

/// Runs in the child: keeps its `LastWords`, and has the kernel kill it a little after such a moment.
class Doom {
 public:
  // Built in the parent before the fork, so that the draws advance the fixture's generator and
  // differ from kill to kill. The delay is at most 0.3 ms or at most 5 ms, with even odds. The
  // added 1 matters: a POSIX timer set to zero is disarmed and would not fire.
  Doom(LastWords& words, Moment moment, runtime::Random& random)
      : _words(words),
        _moment(moment),
        _framesLeft(random.Below(kMostFrames)),
        _nanoseconds(1 + random.Below(random.Below(2) == 0 ? 300'000 : 5'000'000)) {}

  void Watch(engine::Engine& engine) {
    runtime::TaskScope& owner = engine.Project().Tasks();
    engine.OperationsPhase().Subscribe(owner, [this, &engine] {
      // A document announced while this flag is set comes from the look below and not from the
      // game, so the other subscription ignores it.
      _isLooking = true;
      // Slots are taken in turn: looks 0, 1 and 2 fill them, and look 3 overwrites slot 0, which
      // leaves the newest three hashes.
      _words.recent[_frame++ % _words.recent.size()] = HashOf(LiveDocument(engine));
      _isLooking = false;
      // The countdown runs for the other moments too, since Write reads it below. A start of 0
      // fires in the first frame, a start of 5 in the sixth.
      if (--_framesLeft < 0 && _moment == Moment::Any) StartTimer();
    });
    // The starting wallet, taken before the first watched document, is what a payment is measured
    // against.
    _wallet = WalletOf(engine);
    _writes = engine.Project().Resolve<core::IUserDataSerializationService>().OnSerialized().Subscribe(
        [this, &engine](const core::ProgressSource<const std::string>& document) {
          if (_isLooking) return;
          // Noted before the timer can start, so the parent knows this document even if the kill
          // falls into the middle of storing it.
          _words.written = HashOf(document.Container);
          // Payment waits for the first document whose wallet differs from the starting one,
          // however many frames have passed. Write takes the first document after the countdown.
          // For Any the countdown has started the timer by then, and StartTimer returns at once.
          if (_moment == Moment::Payment ? WalletOf(engine) != _wallet : _framesLeft < 0) StartTimer();
        });
  }

 private:
  static constexpr int kMostFrames = 600;

  // The first call wins and later ones do nothing. The timer has to be created in the child,
  // because a fork does not inherit timers, and SIGKILL cannot be caught, so no cleanup runs. If
  // the timer fails, the abort ends the child with another signal, which the parent reports.
  void StartTimer() {
    if (std::exchange(_isTicking, true)) return;
    sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec delay{.it_value = {.tv_nsec = _nanoseconds}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
      std::abort();
  }

  LastWords& _words;
  Moment _moment;
  int _framesLeft;
  int _nanoseconds;
  std::string _wallet;
  size_t _frame = 0;
  bool _isLooking = false;
  bool _isTicking = false;
  runtime::Subscription _writes;
};

class KilledGame : public testing::Test {
 protected:
  // The mapping is made before the forks and is shared, so what a child stores in it outlives that
  // child. Placement new starts the life of the atomics there; their destructors are trivial, so
  // unmapping is enough at the end.
  KilledGame()
      : _words(*new(mmap(nullptr, sizeof(LastWords), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1,
                         0)) LastWords) {}
  ~KilledGame() override { munmap(&_words, sizeof(LastWords)); }

  // Has to run before KillAndRestart: it puts the save in the folder and notes the hash of what
  // was stored. Its player ends with the method, before a child opens the folder.
  void BeginWith(const SavedGame& saved) {
    Player player(saved, OnTheFolder());
    player.Wait(1);
    _loaded = HashOf(StoredDocument(player));
  }

  /// Lets another process `play` on the folder until it is killed, and starts the game on what is left.
  std::unique_ptr<Player> KillAndRestart(const std::function<void(Player&)>& play) {
    // A child may die before its first look or write. Then the folder still holds the document it
    // loaded, which these values make acceptable; they also wipe out the hashes of the previous
    // round.
    _words.written = _loaded;
    for (auto& document : _words.recent) document = _loaded;
    // The rounds take the moments in turn: Any, Write, Payment, then Any again. The default of
    // three kills covers each once.
    Doom doom(_words, static_cast<Moment>(_killed++ % 3), _random);
    const pid_t child = fork();
    if (child == 0) PlayUntilKilled(doom, play);
    int status = 0;
    // A child that stops by itself exits with 1, and a failed timer aborts it. Neither is a death
    // by SIGKILL, so both end up here.
    if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
      throw std::runtime_error("The game ended before it was killed");

    // The returned player is still open on the folder, so the caller has to let go of it before
    // the next round.
    auto player = std::make_unique<Player>(OnTheFolder());
    const size_t stored = HashOf(StoredDocument(*player));
    EXPECT_TRUE(stored == _words.written ||
                std::count(_words.recent.begin(), _words.recent.end(), stored) > 0)
        << "More than two frames were lost: " << StoredDocument(*player);
    player->Wait(0.5);
    EXPECT_TRUE(player->IsIn("LobbySceneState"));
    EXPECT_THAT(player->Errors(), IsEmpty());
    // Hashed again because the game has run on since it loaded, and the next child starts from
    // this document.
    _loaded = HashOf(StoredDocument(*player));
    return player;
  }

  const int _kills = Setting("TRINKET_KILLS", 3);
  runtime::Random _random{static_cast<uint64_t>(Setting("TRINKET_SEED", 1))};

 private:
  playtest::DriverOptions OnTheFolder() const { return {.launch = {.dataDir = _folder.Path()}}; }

  // Must not return, or the child would carry on with the parent's tests. Leaving through _exit
  // also skips the exit handlers and static destructors copied from the parent.
  [[noreturn]] void PlayUntilKilled(Doom& doom, const std::function<void(Player&)>& play) {
    // If the test process dies first, the kernel kills this child too, so that no game plays on
    // alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
      playtest::DriverOptions options = OnTheFolder();
      // Watching starts after StartGame because Watch resolves the game's services right away.
      options.start = [&doom](engine::Engine& engine) {
        app::StartGame(engine);
        doom.Watch(engine);
      };
      Player player(options);
      play(player);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
    }
    _exit(1);
  }

  support::TempFolder _folder;
  LastWords& _words;
  size_t _loaded = 0;
  int _killed = 0;
};

TEST_F(KilledGame, LoadsWithAllButItsLastTwoFrames) {
  BeginWith({.story = "2", .seasons = {{"Spring", 2000, 1}}, .coins = 20000, .events = {}});
  for (int kill = 0; kill < _kills && !HasFailure(); ++kill) {
    // Drawn in the parent: a draw in the child would change just the child's copy of the
    // generator, and the rounds would not move on.
    const int seed = _random.Below(std::numeric_limits<int>::max());
    KillAndRestart([seed](Player& player) {
      // A logged error ends the loop, the child then exits by itself, and the parent reports that
      // as a failed round.
      for (Monkey monkey(player, seed); player.Errors().empty();) monkey.Act();
    });
  }
}

/// The things done that pay or cost something.
struct Deeds {
  // A standard episode that is still pending counts as completed, so a kill in between does not
  // make it look undone.
  static Deeds Of(Player& player) {
    const progress::GameProgressUserModel& progress = player.Progress();
    Deeds deeds{
        progress.CountOfCompletedEpisodesOfAllTypes + progress.PendingStandardEpisodeToFinish.has_value(),
        progress.SeasonUserModels.size()};
    auto& all =
        player.Get<core::IUserDataProvider<collections::AllCollectionsUserModel>>().Data().Collections;
    for (auto entry = all.begin(); entry != all.end(); ++entry) {
      const collections::CollectionState state = entry.value().State().Value();
      deeds.claimed += state == collections::CollectionState::Claimed;
      deeds.canClaim |= state == collections::CollectionState::WaitClaiming;
    }
    return deeds;
  }

  // Compares in the order of the fields, on which the catching up in the last test relies.
  // Claiming turns claimed 0, canClaim true into claimed 1, canClaim false; that ranks higher
  // because claimed is compared first.
  auto operator<=>(const Deeds&) const = default;

  int episodes = 0;
  size_t seasons = 0;
  int claimed = 0;
  bool canClaim = false;
};

/// From the lobby to the lobby. Which deed is next, and what it pays, follows from the save alone.
void DoNextDeed(Player& player) {
  player.WaitForLobby();
  const Deeds done = Deeds::Of(player);
  const std::string season =
      player.Get<progress::IActiveNarrativeEpisodeProvider>().ActiveConfig().SeasonEpisode.SeasonID;
  // The order of these branches is the plan: claim, then unlock the active season, then play. With
  // 1, 5 or 9 episodes done the next is a standard one in Spring; other counts lead to the story.
  if (done.canClaim) {
    player.ClaimCollections();
  } else if (!player.Progress().IsSeasonUnlocked(season)) {
    player.BuySeason(season);
  } else if (done.episodes % 4 != 1) {
    player.PlayStoryEpisode();
  } else {
    player.StartEpisode("StandardEpisodePinView", "Spring");
    // A timed episode gets one find and is then left to its clock; the other kind has to be
    // searched to the end.
    if (player.Get<episode::IEpisodeTimer>().IsEpisodeWithTimer()) {
      player.FindItem();
      player.Idle(60);
    } else {
      player.FindAllItems();
    }
    player.LeaveEndWindow();
  }
}

TEST_F(KilledGame, OwnsWhatAnUndisturbedOneOwnsAfterTheSameDeeds) {
  // With all its stars, Spring pays the same whatever streaks the kills cut short.
  const SavedGame start{.story = "2", .seasons = {{"Spring", 100000, 5, 5}}, .coins = 2000};
  Player undisturbed(start);
  undisturbed.WaitForLobby();
  BeginWith(start);
  for (int kill = 0; kill < _kills && !HasFailure(); ++kill) {
    const auto killed = KillAndRestart([](Player& player) {
      while (player.Errors().empty()) DoNextDeed(player);
    });
    // The undisturbed game does one deed at a time until it is no longer behind. Should it
    // overshoot or take another path, the assertion below stops the test before wallets of unequal
    // games are compared.
    const Deeds done = Deeds::Of(*killed);
    while (Deeds::Of(undisturbed) < done) DoNextDeed(undisturbed);
    ASSERT_EQ(Deeds::Of(undisturbed), done) << "after kill " << kill;
    EXPECT_EQ(WalletOf(killed->GetEngine()), WalletOf(undisturbed.GetEngine())) << "after kill " << kill;
  }
  const Deeds done = Deeds::Of(undisturbed);
  fmt::print("{} episodes, {} seasons, {} collections\n", done.episodes, done.seasons, done.claimed);
}

}  // namespace
}  // namespace abuse
