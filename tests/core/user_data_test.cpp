/*
 * Exercises saved player data from the stored text to the models and back, on a real preferences
 * file that can be told to fail. A launch reads one JSON document into typed containers; a save
 * request marks the data for writing, which happens after a quiet frame, on losing focus or when
 * the run ends. The tests compare stored text exactly, so container order and spacing matter. Much
 * of the code guards one rule: a text that could not be read is copied aside before anything
 * replaces it.
 */
#include <gmock/gmock.h>

#include "core/user_data/migration.h"
#include "core/user_data/one_time_events.h"
#include "core/user_data/user_data_installer.h"
#include "platform/preferences_file.h"
#include "support/core/core_services.h"

namespace core {
namespace {

using namespace testing;

struct Purse {
  void Describe(auto& member) { member("Coins", Coins); }
  int Coins = 0;
};
struct Diary {
  void Describe(auto& member) { member("Pages", Pages); }
  std::vector<std::string> Pages;
};
using PurseData = UserData<"PurseData", Purse>;
using DiaryData = UserData<"DiaryData", Diary>;

// The data goes in as raw JSON, which lets tests plant a wrong type or a null where a model
// belongs. Nothing is escaped.
std::string Element(const std::string& key, const std::string& data) {
  return R"({"UniqKey":")" + key + R"(","Data":)" + data + "}";
}
// Doubled braces are fmt's escape for literal ones; the elements are joined without spaces to
// match the written form.
std::string Document(const std::vector<std::string>& elements) {
  return fmt::format(R"({{"Containers":[{}]}})", fmt::join(elements, ","));
}
const std::string kSevenCoins = Element("PurseData", R"({"Coins":7})");
const std::string kNoCoins = Element("PurseData", R"({"Coins":0})");
const std::string kOnePage = Element("DiaryData", R"({"Pages":["one"]})");
const std::string kNoPages = Element("DiaryData", R"({"Pages":[]})");

/// The real preferences file behind a disk that can be made to fail.
class FlakyPreferences final : public engine::IPreferences {
 public:
  std::optional<std::string> GetString(const std::string& key) override {
    if (failReads) throw std::runtime_error("disk I/O error");
    return file->GetString(key);
  }
  // A refused write throws before it reaches the file and is not counted, so writes holds the
  // successful ones. Tests that go through file directly bypass both the failures and the count.
  void SetString(const std::string& key, const std::string& value) override {
    if (failWrites(key)) throw std::runtime_error("disk full");
    file->SetString(key, value);
    ++writes;
  }
  std::optional<int> GetInt(const std::string& key) override { return file->GetInt(key); }
  void SetInt(const std::string& key, int value) override { file->SetInt(key, value); }
  void DeleteKey(const std::string& key) override { file->DeleteKey(key); }

  // Must stay above file, which opens inside this folder and has to be closed before the folder
  // goes.
  support::TempFolder folder;
  std::unique_ptr<engine::IPreferences> file = platform::OpenPreferences(folder.Path() / "preferences.db");
  bool failReads = false;
  std::function<bool(const std::string& key)> failWrites = [](auto&) { return false; };
  int writes = 0;
};

class SavedGame : public Test {
 protected:
  // Ends the previous run first, which may still write a pending save. The subscriptions belong to
  // the project of the run, so they are made anew for each launch and miss signals sent during the
  // start.
  void Launch() {
    rig.Restart();
    support::InstallCore<PurseData, DiaryData>(rig);
    rig.Engine().Start();
    Observer().OnSaveRequested().Subscribe(rig.Project().Tasks(), [this] { signals += "saved "; });
    Observer().OnSaveCloudRequested().Subscribe(rig.Project().Tasks(), [this] { signals += "cloud "; });
  }
  void LaunchWith(const std::string& text) {
    // Stored while the previous run is still alive: a save pending there would be written by the
    // restart and replace this text, so tests save first.
    disk.file->SetString("UserData", text);
    Launch();
  }
  // Leaves the request pending, since no frame runs here.
  void Earn(int coins) {
    Coins() += coins;
    Trigger().RequestSave();
  }
  void SaveNow() {
    Trigger().RequestSave();
    rig.Frames();
  }
  void FailWrites(bool fail) {
    disk.failWrites = [fail](auto&) { return fail; };
  }

  int& Coins() { return rig.Get<IUserDataProvider<Purse>>().Data().Coins; }
  std::vector<std::string>& Pages() { return rig.Get<IUserDataProvider<Diary>>().Data().Pages; }
  ISaveTriggerProvider& Trigger() { return rig.Get<ISaveTriggerProvider>(); }
  ISaveTriggerObserver& Observer() { return rig.Get<ISaveTriggerObserver>(); }
  // Reads around the simulated failures, and tells an absent key apart from an empty text.
  std::string Stored(const std::string& key = "UserData") {
    return disk.file->GetString(key).value_or("none");
  }

  // Has to outlive the rig, which keeps a pointer to it and may write through it while ending;
  // signals is declared before the rig for the same reason.
  FlakyPreferences disk;
  std::string signals;
  support::EngineRig rig{{.preferences = &disk}};
};

TEST_F(SavedGame, ANewPlayerGetsDefaultsAndNothingIsWrittenBeforeARequest) {
  LaunchWith("");
  rig.Frames(5);
  EXPECT_THAT(rig.log.warnings, ElementsAre("[ACTIVATED] PurseData; Because container was not found",
                                            "[ACTIVATED] DiaryData; Because container was not found"));
  EXPECT_THAT(rig.log.debug, Not(Contains(StartsWith("Containers count"))));
  // Ending the run must not write either, because nobody asked for a save.
  rig.Restart();
  EXPECT_EQ(disk.writes, 0);

  Launch();
  SaveNow();
  EXPECT_EQ(Stored(), Document({kNoCoins, kNoPages}));
}

TEST_F(SavedGame, KeepsTheStoredOrderAndDropsOnlyWhatItDoesNotKnow) {
  // Stored containers come first in their old order, then the missing ones with defaults.
  // Container keys match by exact case, so pursedata is dropped, while property names match in any
  // case. Null or absent data gives defaults, and a duplicate container is kept.
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{kOnePage}, {kOnePage, kNoCoins}},
      {{"5", "{}", R"({"UniqKey":3})", Element("pursedata", "{}"), kSevenCoins}, {kSevenCoins, kNoPages}},
      {{Element("PurseData", "null"), R"({"UniqKey":"DiaryData"})"}, {kNoCoins, kNoPages}},
      {{kSevenCoins, kNoCoins}, {kSevenCoins, kNoCoins, kNoPages}},
      {{R"({"uniqkey":"PurseData","data":{"coins":7,"Gems":1}})"}, {kSevenCoins, kNoPages}},
  };
  for (const auto& [stored, written] : cases) {
    LaunchWith(Document(stored));
    // The count covers raw elements, including those dropped later: 5 in the second case.
    EXPECT_THAT(rig.log.debug, Contains(fmt::format("Containers count: {}", stored.size())));
    SaveNow();
    EXPECT_EQ(Stored(), Document(written));
  }
  EXPECT_THAT(rig.log.errors, IsEmpty());
}

TEST_F(SavedGame, ATextWithAGarbledNameIsKeptBeforeWhatItLostIsWrittenOut) {
  const std::string whole = Document({kSevenCoins, kOnePage});
  LaunchWith(whole);
  EXPECT_EQ(Stored("UserData.unreadable"), "none");
  // One letter of the first match becomes #, as in P#rseData. The leading quote in the last name
  // keeps the search from stopping at the tail of PurseData, so the property name is hit.
  for (const char* name : {"Containers", "UniqKey", "PurseData", "\"Data"}) {
    std::string garbled = whole;
    garbled[garbled.find(name) + 1] = '#';
    // With an older copy in place the new one would go under a numbered key.
    disk.file->DeleteKey("UserData.unreadable");
    LaunchWith(garbled);
    SaveNow();
    EXPECT_THAT(Stored(), HasSubstr(kNoCoins)) << name;
    EXPECT_EQ(Stored("UserData.unreadable"), garbled);
  }
}

// A request in each frame keeps putting the write off, so ten frames write nothing and the first
// quiet one writes once. A local request that follows a full one shares its write without
// cancelling the cloud signal.
TEST_F(SavedGame, ABurstOfRequestsIsWrittenOnceAfterAQuietFrame) {
  Launch();
  const auto everyFrame = rig.Project().Tasks().EveryFrame([this] { Trigger().RequestSaveLocal(); });
  rig.Frames(10);
  EXPECT_EQ(disk.writes, 0);
  everyFrame.Dispose();
  rig.Frames();
  EXPECT_EQ(disk.writes, 1);
  EXPECT_EQ(std::exchange(signals, ""), "saved ");

  Trigger().RequestSave();
  Trigger().RequestSaveLocal();
  rig.Frames(5);
  EXPECT_EQ(disk.writes, 2);
  EXPECT_EQ(signals, "saved cloud ");
}

TEST_F(SavedGame, TheLastChangeSurvivesLosingFocusAndQuitting) {
  Launch();
  Earn(7);
  rig.Engine().SetFocus(false);
  EXPECT_EQ(Stored(), Document({kSevenCoins, kNoPages}));

  Earn(1);
  // Cleared so that what follows comes from the restart inside Launch, where the old run writes
  // the pending coin: 7 + 1 = 8.
  signals.clear();
  Launch();
  EXPECT_EQ(signals, "saved cloud ") << "written while its observers still exist";
  EXPECT_EQ(Coins(), 8);
}

TEST_F(SavedGame, AChangeMadeWhileTheGameEndsIsWrittenToo) {
  // Changes the data and asks for a save during the teardown of the run. It is bound by hand
  // because the binding must be in place before the engine starts.
  struct PaysOnDispose : runtime::IDisposable {
    PaysOnDispose(IUserDataProvider<Purse>& purse, ISaveTriggerProvider& save) : purse(purse), save(save) {}
    void Dispose() override {
      purse.Data().Coins = 7;
      save.RequestSave();
    }
    IUserDataProvider<Purse>& purse;
    ISaveTriggerProvider& save;
  };
  support::InstallCore<PurseData, DiaryData>(rig);
  rig.Project().Bind<PaysOnDispose>();
  rig.Engine().Start();
  Launch();
  EXPECT_EQ(Coins(), 7);
}

// Two failed attempts log one error and send no signal. The later local request also delivers the
// cloud signal still owed from the failed full one. The second failure is made good by the restart
// without a new request, giving 7 + 1 + 1 = 9.
TEST_F(SavedGame, AFailedWriteIsLoggedOnceAndTriedAgainWithTheNextRequestAndAtQuit) {
  LaunchWith(Document({kSevenCoins, kOnePage}));
  FailWrites(true);
  Earn(1);
  rig.Frames(3);
  SaveNow();
  EXPECT_THAT(rig.log.errors, ElementsAre(HasSubstr("disk full")));
  EXPECT_EQ(signals, "");
  EXPECT_EQ(Stored(), Document({kSevenCoins, kOnePage}));

  FailWrites(false);
  Trigger().RequestSaveLocal();
  rig.Frames();
  EXPECT_EQ(signals, "saved cloud ");

  FailWrites(true);
  Earn(1);
  rig.Frames(3);
  FailWrites(false);
  Launch();
  EXPECT_EQ(Coins(), 9);
}

TEST_F(SavedGame, EveryTextThatIsNoDocumentIsKeptAndTheGameStartsAfresh) {
  const std::string whole = Document({kSevenCoins, kOnePage});
  const std::vector<std::string> damaged = {
      whole.substr(0, 40),         std::string("\xff\0\xfe", 3), "null", "[]", R"({"Containers":7})",
      R"({"Containers":[1e999]})", std::string(100'000, '['),
  };
  for (size_t i = 0; i < damaged.size(); ++i) {
    LaunchWith(damaged[i]);
    // No save was requested, so this launch meets the same damaged text. It logs a second error
    // but adds no second copy, or the numbered keys below would not line up.
    Launch();
    EXPECT_EQ(rig.log.errors.size(), 2 * (i + 1));
    SaveNow();
    EXPECT_EQ(Stored(), Document({kNoCoins, kNoPages}));
  }
  EXPECT_EQ(Stored("UserData.unreadable"), damaged[0]);
  for (size_t i = 1; i < damaged.size(); ++i)
    EXPECT_EQ(Stored(fmt::format("UserData.unreadable.{}", i + 1)), damaged[i]);
}

TEST_F(SavedGame, AModelThatDoesNotFitCostsOnlyItsOwnContainer) {
  for (const char* data :
       {R"({"Coins":"many"})", R"({"Coins":1e30})", R"({"Coins":4294967303})", "[1]", "3"}) {
    disk.file->DeleteKey("UserData.unreadable");
    rig.log.errors.clear();
    const std::string text = Document({Element("PurseData", data), kOnePage});
    LaunchWith(text);
    EXPECT_EQ(Coins(), 0) << data;
    EXPECT_THAT(Pages(), ElementsAre("one"));
    EXPECT_EQ(Stored("UserData.unreadable"), text);
    EXPECT_THAT(rig.log.errors, ElementsAre(HasSubstr("PurseData")));
  }
}

TEST_F(SavedGame, ADamagedTextIsNotOverwrittenBeforeItsCopyIsOnDisk) {
  // Fails writes to keys other than the main one, so the copy cannot be stored although the save
  // itself could be.
  disk.failWrites = [](const std::string& key) { return key != "UserData"; };
  LaunchWith("{damaged");
  SaveNow();
  EXPECT_EQ(Stored(), "{damaged");

  FailWrites(false);
  SaveNow();
  EXPECT_EQ(Stored("UserData.unreadable"), "{damaged");
  EXPECT_EQ(Stored(), Document({kNoCoins, kNoPages}));
}

// After a failed read the run holds defaults that must not reach the disk, even once reads work
// again, so no signal is sent. In the second half the same failure hides no save, and the new
// coins are written.
TEST_F(SavedGame, ASaveThatCouldNotBeReachedAtStartUpIsNeverReplacedByDefaults) {
  disk.failReads = true;
  LaunchWith(Document({kSevenCoins, kOnePage}));
  EXPECT_THAT(rig.log.errors, ElementsAre(HasSubstr("disk I/O error")));
  SaveNow();
  disk.failReads = false;
  SaveNow();
  EXPECT_EQ(signals, "");
  Launch();
  EXPECT_EQ(Coins(), 7);

  disk.failReads = true;
  LaunchWith("");
  disk.failReads = false;
  Earn(2);
  Launch();
  EXPECT_EQ(Coins(), 2) << "with nothing stored there is nothing to protect";
}

TEST_F(SavedGame, MigrationsRunOnWhatWasReadAndOneThatFailsIsSkipped) {
  struct Failing : IMigrationAction {
    bool CanMigrate(IDataContainersProvider&, ProgressSourceType) override { return true; }
    void Migrate(IDataContainersProvider&, ProgressSourceType) override { throw std::runtime_error("stuck"); }
  };
  struct Doubling : Failing {
    void Migrate(IDataContainersProvider& read, ProgressSourceType) override {
      read.Resolve<PurseData>().Data().Coins *= 2;
    }
  };
  // Would double the coins again to 28 if it ran; it accepts cloud data alone, and this document
  // is read locally.
  struct Unwanted : Doubling {
    bool CanMigrate(IDataContainersProvider&, ProgressSourceType from) override {
      return from == ProgressSourceType::Cloud;
    }
  };
  disk.file->SetString("UserData", Document({"null", kSevenCoins}));
  rig.Project().Bind<Failing, IMigrationAction>();
  rig.Project().Bind<Doubling, IMigrationAction>();
  rig.Project().Bind<Unwanted, IMigrationAction>();
  support::InstallCore<PurseData, DiaryData>(rig);
  EXPECT_EQ(Coins(), 14);
  EXPECT_THAT(rig.log.errors, ElementsAre("stuck"));
}

// The cloud document lacks the diary, so its page is replaced by the default rather than kept. The
// purse reports its change before the overall completion, and the mismatched overrides that are
// refused leave the models as they were.
TEST_F(SavedGame, OverridingTakesTheOtherDocumentsModelsOrDefaults) {
  LaunchWith(Document({kNoCoins, kOnePage}));
  auto& binder = rig.Get<IUserDataContainerBinder>();
  rig.Get<PurseData>().OnDataOverride().Subscribe(rig.Project().Tasks(), [this] { signals += "purse "; });
  binder.OverrideCompleted().Subscribe(rig.Project().Tasks(), [this] { signals += "done"; });
  ReadDocument cloud = rig.Get<IUserDataSerializationService>().Deserialize(Document({kSevenCoins}),
                                                                            ProgressSourceType::Cloud);
  binder.OverrideProviders(cloud.provider);
  EXPECT_EQ(signals, "purse done");
  EXPECT_THAT(rig.log.debug, Contains("[DataContainer] Override Purse with " + kSevenCoins));

  EXPECT_THAT([&] { rig.Get<PurseData>().Override(rig.Get<DiaryData>()); },
              ThrowsMessage<std::invalid_argument>(StrEq("Can't cast DiaryData to Purse")));
  EXPECT_THROW(rig.Get<PurseData>().CreateData(rig.Get<DiaryData>().DataObject()), std::invalid_argument);
  SaveNow();
  EXPECT_EQ(Stored(), Document({kSevenCoins, kNoPages}));
}

struct Passed final : IOneTimeEvent {
  explicit Passed(std::string id) : id(std::move(id)) {}
  std::string ID() const override { return id; }
  std::string id;
};

TEST(OneTimeEvents, AreRecordedOnceHoweverTheyArePublishedAndOutlastARestart) {
  support::EngineRig rig;
  // The returned reference is good until the next call, whose restart ends the run that owns it.
  const auto launch = [&]() -> IOneTimeEventsProvider& {
    rig.Restart();
    support::InstallCore<OneTimeEventsUserData>(rig);
    rig.Project().Bind<OneTimeEventsProvider, IOneTimeEventsProvider>();
    rig.Engine().Start();
    return rig.Get<IOneTimeEventsProvider>();
  };
  launch().Complete(Passed("HintPassed"));
  rig.Get<IMessageBrokerService>().Publish(Passed("ZoomPassed"));

  IOneTimeEventsProvider& events = launch();
  EXPECT_EQ(support::StoredSavedData(rig, "OneTimeEventsUserData"),
            R"({"CompletedEvents":["HintPassed","ZoomPassed"]})");
  EXPECT_TRUE(events.IsCompleted(Passed("HintPassed")));
  EXPECT_FALSE(events.IsCompleted(Passed("hintpassed")));
  // Already recorded, so it asks for no save: the single write counted below is the one that
  // stored both events when the first run ended.
  events.Complete(Passed("HintPassed"));
  rig.Frames(3);
  EXPECT_EQ(rig.ports.preferences.writes, 1);
}

}  // namespace
}  // namespace core
