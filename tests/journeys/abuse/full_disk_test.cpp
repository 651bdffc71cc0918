#include <sys/resource.h>

#include <csignal>

#include "game/progress/saved/game_progress_user_model.h"
#include "journeys/abuse/checks.h"
#include "support/temp_folder.h"

namespace abuse {
namespace {

namespace fs = std::filesystem;
using support::Player;
using support::SavedGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lives, the kernel lets this process write no further into any file than `size`.
class FullDisk {
 public:
  explicit FullDisk(uintmax_t size) {
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit limit{size, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handlerBefore);
  }

 private:
  rlimit _before{};
  sighandler_t _handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
};

/// What the next start would find, if the game were cut off now.
std::string DocumentOnDisk(Player& player) {
  const support::TempFolder copy;
  fs::copy(player.DataDir(), copy.Path(), fs::copy_options::recursive);
  playtest::Driver next({.launch = {.dataDir = copy.Path()}});
  EXPECT_THAT(next.Errors(), IsEmpty());
  return StoredDocument(next);
}

/// In the middle of an episode, with everything saved.
struct OnAFullDisk : testing::Test {
  OnAFullDisk() {
    player.StartStoryEpisode();
    player.FindItem();
    player.Wait(1);
    lastGoodSave = LiveDocument(player.GetEngine());
  }

  uintmax_t JournalSize() { return fs::file_size(player.DataDir() / "preferences.db-wal"); }

  Player player{SavedGame{.story = "1"}};
  std::string lastGoodSave;
};

TEST_F(OnAFullDisk, TheGameGoesOnKeepsItsLastSaveAndCatchesUpOnceThereIsRoom) {
  {
    // Room for a part of the next write.
    const FullDisk full(JournalSize() + 1000);
    player.FindAllItems();
    player.LeaveEndWindow();
  }
  EXPECT_THAT(player.Errors(), ElementsAre(HasSubstr("could not be saved")));
  EXPECT_EQ(DocumentOnDisk(player), lastGoodSave);

  player.Restart();
  EXPECT_EQ(player.Progress().NarrativeEpisodeUserModel.ID, "2");
  EXPECT_EQ(player.Coins(), 150);
}

TEST_F(OnAFullDisk, QuittingLeavesTheLastSaveWhole) {
  {
    // The journal is folded into the database on closing, and that stops half-way too.
    const FullDisk full(6000);
    player.FindItem();
    player.SetFocus(false);
    player.Quit();
  }
  EXPECT_THAT(player.Errors(), ElementsAre(HasSubstr("could not be saved")));
  EXPECT_EQ(DocumentOnDisk(player), lastGoodSave);
}

}  // namespace
}  // namespace abuse
