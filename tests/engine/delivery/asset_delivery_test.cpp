/*
 * Drives asynchronous asset loading through a catalog, with downloads answered by the test instead
 * of a network. A request returns a handle at once, its operation completes in a later frame, and
 * releasing the last handle frees the asset or abandons the download. The fixture lists a local
 * text, a remote one of 8 bytes and a box that is both sprite and template. Awaiting a handle,
 * with progress or cancellation, is layered on top and checked frame by frame.
 */
#include "engine/delivery/asset_delivery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/delivery/await_extensions.h"
#include "engine/delivery/remote_download_failure.h"
#include "support/engine/engine_rig.h"
#include "support/engine/fixture_content.h"
#include "support/runtime/started.h"

namespace engine {
namespace {

using namespace runtime;
using support::Started;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr AssetClass kAny = AssetClass::Of<Asset>();

KeySet Key(std::string key) { return {{std::move(key)}}; }

/// Keeps each request for the test to answer.
struct ScriptedHttp : IHttpClient {
  struct Call {
    HttpRequest request;
    std::function<void(const HttpResponse&)> onDone;
    bool isAbandoned = false;
  };

  // Captures the index rather than a reference, because a later request may make the vector move
  // its elements.
  Subscription Get(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
    calls.push_back({std::move(request), std::move(onDone)});
    return Subscription::OnDispose([this, index = calls.size() - 1] { calls[index].isAbandoned = true; });
  }
  // Does nothing: an answer arrives when a test calls onDone.
  void Poll() override {}

  std::vector<Call> calls;
};

class Delivery : public testing::Test {
 protected:
  Delivery() {
    content.ClearCatalog();
    content.AddText("local", "here", {"Texts"});
    content.AddText("far away?", "12345678", {"Texts"});
    content.MakeRemote("texts/far away?");
    content.AddSprite("box");
    content.AddTemplate("box",
                        R"({"position": [1, 2], "components": {"SpriteRenderer": {"Sprite": "box/box"}}})");
    rig.Project().Install<AssetDeliveryInstaller>();
  }

  IAssetDelivery& Service() { return rig.Get<IAssetDelivery>(); }
  void Answer() { http.calls.back().onDone({.status = 200, .body = "12345678"}); }
  // Bytes still to be fetched for the remote text, which is 0 once a valid copy is cached. The
  // frame lets the size operation finish.
  int64_t MissingBytes() {
    const auto size = Service().GetDownloadSize(kRemote);
    rig.Frames();
    return size.Result();
  }
  // Rethrowing is the way to reach the type inside an exception pointer. Success gives an empty
  // text, and a failure of another type escapes and fails the test.
  static std::string ErrorText(const AssetOperationHandle<>& handle) {
    try {
      if (handle.Failure()) std::rethrow_exception(handle.Failure());
    } catch (const RemoteDownloadFailure& failure) {
      return failure.ErrorText();
    }
    return "";
  }

  const KeySet kRemote = Key("far away?");
  // Declared before the rig, which holds a pointer to it; content comes last because it is built
  // on the rig.
  ScriptedHttp http;
  support::EngineRig rig{{.settings = {.remoteContentUrl = "https://content.test/v1"}, .http = &http}};
  support::FixtureContent content{rig};
};

TEST_F(Delivery, AnOperationStartedByAnotherOneCompletesAFrameLater) {
  const auto lookUp = Service().LoadResourceLocations(Key("box"), AssetClass::Of<Sprite>());
  AssetOperationHandle<AssetPtr> load;
  // Runs inside the first frame, as the lookup completes, so the load it starts has to wait for
  // the second.
  const Subscription next =
      lookUp.Completed().Subscribe([&] { load = Service().LoadAsset(lookUp.Result(), kAny); });
  EXPECT_FALSE(lookUp.IsDone());
  rig.Frames();
  EXPECT_EQ(lookUp.Result().size(), 1);
  EXPECT_FALSE(load.IsDone());
  rig.Frames();
  EXPECT_TRUE(AssetClass::Of<Sprite>().Includes(*load.Result()));
}

TEST_F(Delivery, FreesATextureWithItsLastHandle) {
  const auto sprite = Service().LoadAssetNow(Key("box"), AssetClass::Of<Sprite>());
  const AssetOperationHandle<> copy = sprite;
  auto source = Service().LoadAssetNow(Key("box"), AssetClass::Of<Template>());
  // Copies share one claim, so releasing this one invalidates sprite as well. The texture stays
  // because the template still refers to it.
  copy.Release();
  EXPECT_FALSE(sprite.IsValid());
  EXPECT_EQ(rig.ports.textures.LiveCount(), 1);
  source = {};
  EXPECT_EQ(rig.ports.textures.LiveCount(), 0);
  EXPECT_EQ(Service().LiveHandles(), 0);
}

TEST_F(Delivery, AnInstanceLivesUnderItsParentAsLongAsItsHandle) {
  Node& parent = rig.Spawn(R"({"position": [10, 0]})");
  const auto handle = Service().Instantiate(Key("box"), &parent);
  Node& doomed = rig.Spawn("{}");
  const auto orphan = Service().Instantiate(Key("box"), &doomed);
  // The parent goes before the frame that would have created the instance, so that operation fails
  // while the other one succeeds.
  doomed.Destroy();
  rig.Engine().GetStage().DestroyDoomed();
  rig.Frames();
  EXPECT_EQ(orphan.Status(), OperationStatus::Failed);

  const Ref<Node> instance = handle.Result();
  // The box's own 1, 2 is added to the parent's 10, 0.
  EXPECT_EQ(instance->Position(), Vec2(11, 2));
  handle.Release();
  rig.Frames();
  EXPECT_FALSE(instance);
}

TEST_F(Delivery, ADamagedCatalogIsLoggedAndCountsAsEmpty) {
  // Written after the installer ran and still noticed, so the catalog is not read before the first
  // load.
  rig.WriteContent("catalog.json", "{");
  EXPECT_EQ(Service().LoadAssetNow(Key("local"), kAny).Status(), OperationStatus::Failed);
  EXPECT_THAT(rig.log.errors, ElementsAre(HasSubstr("catalog.json")));
}

// Both operations need the remote text but cause a single request, which is abandoned when the
// second of them lets go. Its path is percent-encoded, with the slash between folder and name left
// alone.
TEST_F(Delivery, OperationsShareADownloadWhichEndsWithTheLastOfThem) {
  const auto first = Service().DownloadDependencies(kRemote);
  const auto second = Service().LoadAssets(Key("Texts"), kAny, {});
  ASSERT_EQ(http.calls.size(), 1);
  EXPECT_EQ(http.calls[0].request.url, "https://content.test/v1/texts/far%20away%3F");
  first.Release();
  EXPECT_FALSE(http.calls[0].isAbandoned);
  second.Release();
  EXPECT_TRUE(http.calls[0].isAbandoned);
}

TEST_F(Delivery, TransportFailuresCarryTheirErrorTexts) {
  using enum HttpFailure;
  for (const auto& [failure, text] : std::vector<std::pair<HttpFailure, std::string>>{
           {TimedOut, "Request timeout"},
           {CannotResolveHost, "Cannot resolve destination host"},
           {CertificateRefused, "SSL CA certificate error"},
           {TooManyRedirects, "Redirect limit exceeded"},
           {Other, "Unknown Error"}}) {
    const auto download = Service().DownloadDependencies(kRemote);
    EXPECT_GT(http.calls.back().request.stallSeconds, 0);
    http.calls.back().onDone({.failure = failure});
    rig.Frames();
    EXPECT_EQ(ErrorText(download), text);
  }

  // The transfer succeeds this time; storing the result is what fails.
  rig.folder.Write("data/cache", "a file where the folder should be");
  const auto download = Service().DownloadDependencies(kRemote);
  Answer();
  rig.Frames();
  EXPECT_EQ(ErrorText(download), "Unable to write data");
}

// An immediate load cannot wait for a download and fails. Once the answer is cached, the same call
// succeeds in the next run.
TEST_F(Delivery, TheCacheServesLaterRunsUnlessItIsDamaged) {
  EXPECT_EQ(Service().LoadAssetNow(kRemote, kAny).Status(), OperationStatus::Failed);
  const auto download = Service().DownloadDependencies(kRemote);
  Answer();

  const auto restart = [&] {
    rig.Restart();
    rig.Project().Install<AssetDeliveryInstaller>();
  };
  restart();
  EXPECT_EQ(MissingBytes(), 0);
  EXPECT_EQ(dynamic_cast<const TextAsset&>(*Service().LoadAssetNow(kRemote, kAny).Result()).text, "12345678");

  // Keeps the length of 8 and changes the last digit, so a check of the size alone would miss it.
  // The next run counts all 8 bytes as missing again.
  rig.folder.Write(rig.Engine().Content().PathOf("texts/far away?"), "12345679");
  restart();
  EXPECT_EQ(MissingBytes(), 8);
}

// 6 of 8 bytes give 0.75. The frame in which the operation completes adds no closing 1.
TEST_F(Delivery, AWaitReportsTheFractionEachFrameAndNothingAtTheEnd) {
  std::vector<float> progress;
  Started wait(rig.Project().Tasks(), AsAwaitable(Service().LoadAsset(kRemote, kAny),
                                                  [&](float value) { progress.push_back(value); }));
  rig.Frames();
  http.calls.back().request.onProgress(6);
  rig.Frames();
  Answer();
  rig.Frames(2);
  EXPECT_EQ(wait.Result()->name, "far away?");
  EXPECT_THAT(progress, ElementsAre(0, 0.75));
}

// The late receiver is started first but told second, since its phase comes after the update. It
// ends both waits, its own included, and then still reads its captured name, so the callable must
// outlive the clearing while it runs. The second frame therefore adds nothing.
TEST_F(Delivery, AReceiverIsToldInItsPhaseAndMayEndItsOwnWait) {
  std::vector<std::string> told;
  const auto handle = Service().LoadAsset(kRemote, kAny);
  runtime::TaskScope scope(rig.Project().Tasks());
  const auto late = [&, name = std::string("late")](float) {
    scope.Clear();
    told.push_back(name);
  };
  scope.Start(AsAwaitable(handle, late, PollTiming::AfterUpdate));
  scope.Start(AsAwaitable(handle, [&](float) { told.emplace_back("early"); }));
  rig.Frames(2);
  EXPECT_THAT(told, ElementsAre("early", "late"));
}

// Cancelling takes effect at the next frame. For the local key that is also the frame in which the
// load could finish, and the cancellation still wins.
TEST_F(Delivery, ACancelledWaitEndsCancelledAndLeavesItsOperationAlone) {
  for (const KeySet& key : {kRemote, Key("local")}) {
    CancellationTokenSource source;
    const auto load = Service().LoadAsset(key, kAny);
    const Started wait(rig.Project().Tasks(), WithCancellation(load, source.Token()));
    source.Cancel();
    EXPECT_FALSE(wait.IsDone());
    rig.Frames();
    EXPECT_EQ(wait.Error(), OperationCancelled().what());
    EXPECT_TRUE(load.IsValid());
  }
}

// Takes the handle by value, so the coroutine keeps its own while suspended.
Task<std::string> NameOf(AssetOperationHandle<AssetPtr> load) { co_return (co_await load)->name; }

// No frame is run here, so each result must be there at once. Awaiting an empty handle directly is
// an error, whereas the awaitable with progress simply ends.
TEST_F(Delivery, AFinishedOrEmptyHandleIsNotWaitedFor) {
  TaskScope& tasks = rig.Project().Tasks();
  EXPECT_EQ(Started(tasks, NameOf(Service().LoadAssetNow(Key("local"), kAny))).Result(), "local");
  EXPECT_EQ(Started(tasks, NameOf(Service().LoadAssetNow(Key("nothing"), kAny))).Error(),
            "The catalog has no Asset for \"nothing\"");
  EXPECT_EQ(Started(tasks, NameOf({})).Error(), "Attempting to use an invalid operation handle");
  EXPECT_NO_THROW(Started(tasks, AsAwaitable(AssetOperationHandle<>())).Result());
}

// Uses the real catalog instead of the fixture's. The intersection asks for assets that carry both
// keys, which leads to the clip named tap.
TEST(DeliveryOfTheBuiltContent, FindsWhatTheContentBuildListed) {
  support::EngineRig rig;
  rig.Project().Install<AssetDeliveryInstaller>();
  auto& delivery = rig.Get<IAssetDelivery>();
  const auto sprites = delivery.LoadAssets(Key("Common"), AssetClass::Of<Sprite>(), {});
  const auto sheet = delivery.LoadAsset(Key("Grandpa"), AssetClass::Of<SpriteSheet>());
  const auto clip = delivery.LoadAsset(KeySet{{"Sounds", "Common"}, MergeMode::Intersection}, kAny);
  rig.Frames();
  EXPECT_FALSE(sprites.Result().empty());
  EXPECT_EQ(sheet.Result()->name, "Grandpa");
  EXPECT_EQ(clip.Result()->name, "tap");
}

}  // namespace
}  // namespace engine
