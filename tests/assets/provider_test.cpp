/*
 * Runs the assets provider against a small content folder and checks loading, lookup by name,
 * holders, reference counts and unloading. Time is counted in frames: a preload with something to
 * load takes two, and a release is queued for a later frame unless the settings or the call make
 * it immediate. Lobby and Episode are two holders that share assets, and the live handles and port
 * counts show what is really still loaded. The captured log is checked as closely as the results,
 * since many failures are logged and not thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "assets/loading/load_handler.h"
#include "assets/loading/release_handler.h"
#include "engine/delivery/asset_delivery.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "support/assets/assets_rig.h"
#include "support/runtime/started.h"

namespace assets {
namespace {

using namespace engine;
using namespace runtime;
using support::Started;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The log names holders by their type, so the expected lines depend on what these structs are
// called and on the namespace they are in.
struct Lobby : IAssetsHolder {};
struct Episode : IAssetsHolder {};

LoadRequest Clip(std::string key, ProgressReceiver progress = {}) {
  return LoadRequest::CreateSinge(std::move(key), AssetType::AudioClip, std::move(progress));
}

std::string Line(const std::string& text) { return "[AssetsManagementCategory] " + text; }

class Provider : public testing::Test, public support::AssetsRig {
 protected:
  explicit Provider(AssetsManagementSettings settings = {}) : AssetsRig({}, std::move(settings)) {
    // The content is laid out anew before the engine starts. The braces hold labels, which a
    // request can use as keys: Sounds stands for tap and win, and Common with the type Sprite for
    // coin.
    content.ClearCatalog();
    content.AddClip("tap", {"Sounds", "Common"});
    content.AddClip("win", {"Sounds", "Game"});
    content.AddClip("Phrases/p1.ogg");
    content.AddSprite("coin", {"Common"});
    content.AddSheet("Grandpa", {"FaceHappy", "FaceSad"});
    content.AddSheet("Nobody", {});
    content.AddTemplate(
        "Grandpa", R"({"components": {"BoxCollider": {}, "SpriteRenderer": {"Sprite": "Grandpa/FaceSad"}}})",
        {"Game"});
    content.AddConfig("Lens", R"({"components": {"Camera": {}}})", {"Game"});
    content.AddText("credits", "by us");
    Engine().Start();
  }

  Started<> Start(IAssetsHolder& to, std::vector<LoadRequest> requests, CancellationToken token = {}) {
    return {Project().Tasks(), Assets().PreloadAssetsAsync(to, std::move(requests), std::move(token))};
  }
  void Preload(IAssetsHolder& to, std::vector<LoadRequest> requests) {
    const Started<> preload = Start(to, std::move(requests));
    Frames(2);
    ASSERT_TRUE(preload.IsDone());
  }
  bool HasClip(const std::string& name) { return Assets().HasAsset<AudioClip>(name); }
  int LiveHandles() { return Get<IAssetDelivery>().LiveHandles(); }

  Lobby lobby;
  Episode episode;
};

TEST_F(Provider, PreloadsEveryTypeInTwoFramesAndHandsItOutByName) {
  // Intersection keeps the clips that carry both labels, which is tap, as win lacks Common. For
  // the sheet, the key that matches nothing does no harm: the first one alone counts.
  const Started<> preload = Start(
      lobby,
      {LoadRequest::CreateMultiple({"Sounds", "Common"}, AssetType::AudioClip, {}, MergeMode::Intersection),
       Clip("Phrases/p1.ogg"), LoadRequest::CreateSinge("Common", AssetType::Sprite),
       LoadRequest::CreateMultiple({"Grandpa", "ignored"}, AssetType::SpriteSheet, {},
                                   MergeMode::Intersection),
       LoadRequest::CreateSinge("Grandpa", AssetType::ObjectTemplate),
       LoadRequest::CreateSinge("Game", AssetType::ConfigAsset),
       LoadRequest::CreateSinge("credits", AssetType::TextAsset)});
  Frames();
  EXPECT_FALSE(preload.IsDone());
  Frames();
  ASSERT_TRUE(preload.IsDone());

  EXPECT_TRUE(HasClip("tap") && HasClip("p1"));
  EXPECT_FALSE(HasClip("win"));
  EXPECT_EQ(Assets().GetAsset<TextAsset>("credits")->text, "by us");
  EXPECT_EQ(Assets().GetAsset<Sprite>("GrandpaFaceSad")->name, "FaceSad");
  EXPECT_EQ(Assets().GetAsset("coin"), Assets().GetAsset<Sprite>("coin"));
  EXPECT_TRUE(GetTemplateComponent<BoxCollider>(Assets(), "Grandpa"));
  EXPECT_FALSE(GetTemplateComponent<Camera>(Assets(), "Grandpa"));
  // Both lookups above took a reference, even the one that found no Camera.
  EXPECT_EQ(Assets().GetRefCount<Template>("Grandpa"), 2);
  EXPECT_TRUE(GetConfigAsset<Camera>(Assets(), "Lens"));
  EXPECT_FALSE(GetConfigAsset<BoxCollider>(Assets(), "Lens"));
  EXPECT_THAT(log.errors, IsEmpty());

  EXPECT_THAT(GetAssets<AudioClip>(Assets(), {"win", "tap"}), ElementsAre(nullptr, testing::NotNull()));
}

TEST_F(Provider, FindsPlainObjectsOnlyWhileNothingIsLoadedAsTheAskedClass) {
  // Loaded as a plain object, tap can be fetched as a clip, though HasAsset for clips denies it.
  // As soon as win is held as a clip, the search stays among the clips and misses tap, until win
  // is released.
  Load("tap", AssetType::Object);
  EXPECT_TRUE(Assets().GetAsset<AudioClip>("tap"));
  EXPECT_FALSE(HasClip("tap"));
  EXPECT_FALSE(Assets().GetAsset<Sprite>("tap"));

  Assets().LoadAsset(episode, Clip("win"));
  EXPECT_FALSE(Assets().GetAsset<AudioClip>("tap"));
  Assets().ReleaseAllInternal(episode);
  EXPECT_TRUE(Assets().GetAsset<AudioClip>("tap"));
  EXPECT_FALSE(Assets().GetAsset("win"));

  const std::string missing = " not found. Need to preload assets first.";
  EXPECT_THAT(log.errors,
              ElementsAre(Line("AssetsHandlerContainer for type engine::Asset with name tap" + missing),
                          Line("AssetsHandlerContainer for type engine::AudioClip with name tap" + missing),
                          Line("AssetsHandlerContainer with name win" + missing)));
}

TEST_F(Provider, LogsWhatCannotBeLoadedAndLoadsTheRest) {
  WriteContent("templates/Grandpa.json", R"({"components": {"Box)");
  std::filesystem::remove(folder.Path() / "content/atlases/coin.pixels");
  Preload(lobby,
          {LoadRequest::CreateMultiple({"Common", "Game"}, AssetType::AudioClip, {}, MergeMode::Intersection),
           LoadRequest::CreateSinge("Grandpa", AssetType::ObjectTemplate),
           LoadRequest::CreateSinge("coin", AssetType::Sprite),
           LoadRequest::CreateSinge("Nobody", AssetType::SpriteSheet), Clip("tap")});
  Load("coin", AssetType::SpriteSheet);
  // The complaint about several assets comes before any look at the type, which as None would
  // throw.
  Assets().LoadAsset(lobby, LoadRequest::CreateMultiple("win", AssetType::None, {}, MergeMode::Union));

  EXPECT_THAT(log.errors, ElementsAre(Line("No resource locations found Common,Game"),
                                      Line("Cant load assets of type engine::Template with labels Grandpa"),
                                      Line("Cant load assets of type engine::Sprite with labels coin"),
                                      Line("Cant load assets of type engine::Sprite with labels Nobody"),
                                      Line("Cant load assets of type SpriteSheet with labels coin"),
                                      Line("Can load only single asset. Use PreloadAssetsAsync instead.")));
  EXPECT_THAT(log.warnings, Contains(HasSubstr("templates/Grandpa.json")));
  EXPECT_TRUE(HasClip("tap"));
  EXPECT_EQ(LiveHandles(), 1);
}

TEST_F(Provider, ThrowsForARequestWithoutAValidTypeAfterStartingTheEarlierOnes) {
  EXPECT_THROW(Load("tap", AssetType::None), std::out_of_range);
  // The request for tap comes before the faulty one and is started; the error then stays in the
  // preload's task and is not thrown here.
  const Started<> preload = Start(lobby, {Clip("tap"), LoadRequest::CreateSinge("win", AssetType{8})});
  EXPECT_TRUE(preload.Error());
  EXPECT_FALSE(Get<IAssetsLoadHandler>().IsLoading());
  Frames(2);
  EXPECT_TRUE(HasClip("tap"));
}

TEST_F(Provider, KeepsAnAssetUntilItsLastHolderHasReleasedIt) {
  Preload(lobby, {Clip("Sounds")});
  Preload(lobby, {Clip("Sounds")});
  std::vector<float> progress;
  EXPECT_TRUE(Start(episode, {Clip("Sounds", [&](float value) { progress.push_back(value); })}).IsDone());
  EXPECT_THAT(progress, ElementsAre(1, 1));

  Assets().ReleaseAll(lobby);
  Assets().ReleaseAll(lobby);
  Frames(3);
  auto kept = Assets().GetAsset<AudioClip>("tap");
  ASSERT_TRUE(kept);

  Assets().ReleaseAll(episode);
  EXPECT_TRUE(HasClip("tap"));
  Frames();
  EXPECT_FALSE(HasClip("tap") || HasClip("win"));
  EXPECT_EQ(Assets().GetRefCount<AudioClip>("tap"), 0);
  // The provider has dropped tap, but the pointer kept above still shares the clip, so its audio
  // lives until the reset.
  EXPECT_EQ(ports.audio.LiveCount(), 1);
  kept.reset();
  EXPECT_EQ(ports.audio.LiveCount(), 0);
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(Provider, TellsApartRequestsWhoseKeysReadAlikeWhenJoined) {
  const auto request = [](std::vector<std::string> keys) {
    return LoadRequest::CreateMultiple(std::move(keys), AssetType::AudioClip, {}, MergeMode::Union);
  };
  const LoadRequest both = request({"tap", "win"});
  const LoadRequest neither = request({"tap, win"});
  // The two hashes have to be equal for the test to mean anything: the requests are then told
  // apart by comparing their keys. Were they taken for the same, the second would pass for loaded
  // and log no error.
  ASSERT_EQ(std::hash<LoadRequest>()(both), std::hash<LoadRequest>()(neither));

  Preload(lobby, {both});
  Preload(episode, {neither});
  EXPECT_THAT(log.errors, ElementsAre(Line("No resource locations found tap, win")));
}

TEST_F(Provider, SkipsALocationThatAnotherPreloadIsLoading) {
  const Started<> first = Start(lobby, {Clip("tap")});
  const Started<> second = Start(episode, {Clip("tap")});
  Frames();
  // The second preload is done a frame early because it leaves tap to the first. It does not make
  // the episode a holder, so the lobby's release alone unloads the clip.
  EXPECT_TRUE(second.IsDone());
  Frames();
  EXPECT_EQ(LiveHandles(), 1);

  Assets().ReleaseAll(lobby);
  Frames();
  EXPECT_FALSE(HasClip("tap"));
}

TEST_F(Provider, GivesBackTheSecondHandleOfALocationLoadedTwice) {
  const Started<> preload = Start(lobby, {Clip("tap")});
  Frames();
  // The direct load finishes while the preload is halfway, so the preload's own result comes
  // second. Its handle is given back, yet the lobby still counts as a holder and keeps tap after
  // the episode's release.
  Assets().LoadAsset(episode, Clip("tap"));
  Frames();
  EXPECT_THAT(log.warnings, ElementsAre(Line("AudioClip asset with name tap already exist in database."),
                                        Line("LoadResultHandle with id sounds/tap already exist.")));
  EXPECT_EQ(LiveHandles(), 1);

  Assets().ReleaseAllInternal(episode);
  EXPECT_TRUE(HasClip("tap"));
  Assets().ReleaseAllInternal(lobby);
  EXPECT_EQ(ports.audio.LiveCount(), 0);
}

TEST_F(Provider, ACancelledPreloadEndsAtOnceAndRegistersNothing) {
  CancellationTokenSource source;
  const Started<> preload = Start(lobby, {Clip("tap")}, source.Token());
  Frames();
  source.Cancel();
  // No frame runs between the cancel and this check. The load under way ends a frame later, and it
  // is then that its error is logged and its handle given back.
  EXPECT_TRUE(preload.IsDone() && !preload.Error());
  EXPECT_THAT(log.debug, ElementsAre(Line("PreloadAssetsAsync was canceled for Lobby")));

  Frames();
  EXPECT_THAT(log.errors, ElementsAre(Line("Cant load assets of type engine::AudioClip with labels tap")));
  EXPECT_EQ(LiveHandles(), 0);
  EXPECT_FALSE(Get<IAssetsLoadHandler>().IsLoading());
}

TEST_F(Provider, APreloadThatEndsWithItsSceneBlocksNeitherLoadsNorReleases) {
  Preload(lobby, {Clip("win")});
  {
    const Started<> abandoned = Start(episode, {Clip("tap")});
    Frames();
  }
  Assets().ReleaseAll(lobby);
  Frames();
  EXPECT_EQ(LiveHandles(), 0);
  Preload(lobby, {Clip("tap")});
  EXPECT_TRUE(HasClip("tap"));
}

TEST_F(Provider, UnloadsOneFrameAfterTheNextGroupHasLoaded) {
  Preload(lobby, {Clip("tap")});
  const Started<> next = Start(episode, {Clip("win")});
  Assets().ReleaseAll(lobby);
  Frames(2);
  // The release waits for the load under way, so tap outlasts the two frames that win takes and
  // goes in the third.
  EXPECT_TRUE(next.IsDone() && HasClip("tap"));
  Frames();
  EXPECT_FALSE(HasClip("tap"));
}

TEST_F(Provider, KeepsAQueuedLocationThatIsAskedForAgain) {
  Preload(lobby, {Clip("Sounds"), Clip("Phrases/p1.ogg")});
  // Holding the clip keeps its address from being reused, so the comparison below proves that tap
  // was not loaded again.
  const auto tap = Assets().GetAsset<AudioClip>("tap");
  Assets().ReleaseAll(lobby);
  Assets().LoadAsset(episode, Clip("win"));
  Preload(episode, {Clip("tap")});
  Frames(2);
  EXPECT_EQ(Assets().GetAsset<AudioClip>("tap"), tap);
  EXPECT_TRUE(HasClip("win"));
  EXPECT_FALSE(HasClip("p1"));
}

TEST_F(Provider, AReleaseByRequestTouchesOnlyWhatTheHolderHolds) {
  Preload(lobby, {Clip("Sounds")});
  Preload(episode, {Clip("tap")});
  // Sounds covers tap and win, but the episode holds tap alone, so win stays with the lobby.
  // Repeating the release changes nothing.
  Assets().Release(episode, Clip("Sounds"));
  Assets().Release(episode, Clip("Sounds"));
  EXPECT_TRUE(Assets().TryRelease(episode, Clip("Sounds")));
  Frames(2);
  EXPECT_TRUE(HasClip("tap") && HasClip("win"));

  Assets().Release(lobby, Clip("tap"));
  Frames();
  EXPECT_FALSE(HasClip("tap"));
  EXPECT_TRUE(HasClip("win"));
}

TEST_F(Provider, TryReleaseWaitsForTheLastReferenceAndOnlyThenStartsAPass) {
  const LoadRequest faces = LoadRequest::CreateSinge("Grandpa", AssetType::SpriteSheet);
  Preload(lobby, {faces, Clip("tap")});
  GetAssets<Sprite>(Assets(), {"GrandpaFaceSad", "GrandpaFaceSad"});

  // The two references taken above outlast the first try and not the second. The first has still
  // given up the lobby's hold on tap, but starts no pass; the second starts one, and it takes tap
  // along.
  EXPECT_FALSE(Assets().TryReleaseAll(lobby));
  Frames(2);
  EXPECT_TRUE(HasClip("tap"));
  EXPECT_TRUE(Assets().TryRelease(lobby, faces));
  Frames();
  EXPECT_EQ(LiveHandles(), 0);
  EXPECT_TRUE(Assets().TryReleaseAll(lobby));
}

TEST_F(Provider, ASingleLocationIsUnloadedAtOnceWhenItHasNeitherReferencesNorHolders) {
  auto& handler = Get<IAssetsReleaseHandler>();
  Preload(lobby, {Clip("tap")});
  EXPECT_TRUE(handler.TryReleaseInternal("sounds/tap"));
  GetAssets<AudioClip>(Assets(), {"tap", "tap"});
  Assets().ReleaseAll(lobby);
  // No frame runs from here on, so the queued release plays no part: the first call meets the two
  // references, the second unloads.
  EXPECT_FALSE(handler.TryReleaseInternal("sounds/tap"));
  EXPECT_TRUE(HasClip("tap"));
  EXPECT_TRUE(handler.TryReleaseInternal("sounds/tap"));
  EXPECT_FALSE(HasClip("tap"));
}

TEST_F(Provider, LoadingAndReleasingAGroupAHundredTimesLeavesNothingBehind) {
  const auto round = [&] {
    Preload(episode, {Clip("Sounds"), LoadRequest::CreateSinge("Common", AssetType::Sprite),
                      LoadRequest::CreateSinge("Game", AssetType::ObjectTemplate),
                      LoadRequest::CreateSinge("Grandpa", AssetType::SpriteSheet)});
    EXPECT_EQ(ports.textures.LiveCount(), 2);
    Assets().GetAsset<Sprite>("coin");
    Assets().ReleaseAll(episode);
    Frames();
  };
  // The first ten rounds let lasting buffers grow to their size, so that the measurement sees
  // growth per round alone.
  for (int i = 0; i < 10; ++i) round();
  // glibc hands out at least 32 bytes at a time on 64-bit systems, so one block lost per round
  // would show as 3200 bytes after 100 rounds, above the 3000 allowed.
  const auto bytesBefore = static_cast<double>(mallinfo2().uordblks);
  for (int i = 0; i < 100; ++i) round();

  EXPECT_EQ(LiveHandles(), 0);
  EXPECT_EQ(ports.textures.LiveCount(), 0);
  EXPECT_EQ(ports.audio.LiveCount(), 0);
  // Less than the smallest allocation a round.
  EXPECT_NEAR(static_cast<double>(mallinfo2().uordblks), bytesBefore, 3000);
}

struct Bundles : SilentBundleEvents {
  Observable<std::string> OnBundleStartLoading() const override { return loading; }
  Observable<std::string> OnBundleStartUnloading() const override { return unloading; }
  Subject<std::string> loading;
  Subject<std::string> unloading;
};

class TalkativeProvider : public Provider {
 protected:
  // The settings share ownership of the event source, and the fixture keeps a reference through
  // which tests send events. With the start delay off, a release is carried out at once as long as
  // no bundle event holds it back.
  explicit TalkativeProvider(const std::shared_ptr<Bundles>& events = std::make_shared<Bundles>())
      : Provider({.BundleEventSource = events,
                  .DelayFrameBeforeReleaseBundles = 5,
                  .IsLogAssetLifeCycle = true,
                  .DelayBeforeStartRelease = false}),
        bundles(*events) {}

  Bundles& bundles;
};

TEST_F(TalkativeProvider, LogsTheLifeOfAnAsset) {
  Preload(lobby, {Clip("Phrases/p1.ogg")});
  Preload(lobby, {Clip("Phrases/p1.ogg")});
  Assets().ReleaseAll(lobby);
  const std::string name = "(assets::(anonymous namespace)::Lobby).";
  EXPECT_THAT(log.debug, ElementsAre(Line("[Add] p1 to " + name), Line("[Add Asset] p1."),
                                     Line("[Reject] No tasks for preload assets Phrases/p1.ogg"),
                                     Line("[Remove] p1 from " + name), Line("[Remove Asset] p1."),
                                     Line("[Release] p1.")));
}

TEST_F(TalkativeProvider, BundleEventsAfterTheFirstTwoHoldReleasesBack) {
  Preload(lobby, {Clip("tap")});
  Preload(episode, {Clip("win")});
  bundles.loading.Emit("first");
  bundles.unloading.Emit("second");
  Assets().ReleaseAll(lobby);
  EXPECT_FALSE(HasClip("tap"));

  bundles.loading.Emit("third");
  Assets().ReleaseAll(episode);
  Frames(3);
  bundles.unloading.Emit("starts the wait anew");
  Frames(5);
  // Eight frames have passed since the third event, more than the 5 set, so win is still here
  // because the fourth started the count again.
  EXPECT_TRUE(HasClip("win"));
  Frames(2);
  EXPECT_FALSE(HasClip("win"));
}

TEST_F(TalkativeProvider, AnErrorWhileUnloadingStopsNeitherThisPassNorLaterOnes) {
  // The log line written in the middle of an unload serves as the place to throw from, as the
  // listener runs inside the pass.
  const Subscription fault = ListenToLog([](LogLevel, std::string_view line) {
    if (line.ends_with("[Remove Asset] tap.")) throw std::runtime_error("unloading failed");
  });
  for (int round = 0; round < 2; ++round) {
    Preload(lobby, {Clip("Sounds")});
    EXPECT_TRUE(HasClip("tap"));
    Assets().ReleaseAll(lobby);
    EXPECT_EQ(LiveHandles(), 0);
  }
  EXPECT_THAT(log.errors, ElementsAre("unloading failed", "unloading failed"));
}

}  // namespace
}  // namespace assets
