/*
 * Runs the delivery stack against an HTTP server on the same machine and checks what reaches the
 * cache, the status objects and the error listeners. The fixture writes a small catalog, serves
 * its remote files and starts the engine; a test then starts a task and pumps frames until it is
 * done. A fault is arranged on the server before the call that should meet it, and stays in force
 * until the server is told otherwise. Request lists, live handle counts and the cache folder serve
 * as evidence that nothing was fetched twice or left behind. The last two tests build their own
 * rigs, for HTTPS and for settings without a remote address.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/content/asset_mapper.h"
#include "assets/content/content_downloader.h"
#include "assets/gateway/exception_handler.h"
#include "assets/gateway/gateway.h"
#include "engine/world/box_collider.h"
#include "platform/http_client.h"
#include "support/assets/assets_rig.h"
#include "support/platform/loopback_server.h"
#include "support/runtime/started.h"

namespace assets {
namespace {

using namespace engine;
using namespace runtime;
using support::Started;
using testing::ElementsAre;
using testing::IsEmpty;
using Status = AssetLoadStatus::Status;
using ErrorType = AssetDeliveryErrorType;
using Keys = std::vector<std::string>;
using enum Status;

struct Holder : AssetsHolder {};

// Its content ID doubles as its single key. An entity with `inGame` false stands for content that
// the downloader must not report under its own name and must refuse to load.
struct Entity : IContentEntity {
  explicit Entity(std::string key, bool inGame = true) : key(std::move(key)), inGame(inGame) {}
  assets::ContentID ContentID() const override { return key; }
  std::vector<std::string> Keys() const override { return {key}; }
  bool InGame() const override { return inGame; }

  std::string key;
  bool inGame;
};

// Maps the key "story" to two fields of different types. The asset is a text, so `story` is filled
// and `mistaken`, which asks for a sprite, has to stay null without spoiling the other fields.
struct Event : IAssetsModel {
  void MappingAssets(const AssetMapper& mapper) override {
    mapper.Map("story", story);
    mapper.Map("Chest", chest);
    mapper.Map("ElfFace", face);
    mapper.Map("story", mistaken);
  }

  std::shared_ptr<const TextAsset> story;
  std::shared_ptr<const BoxCollider> chest;
  std::shared_ptr<const Sprite> face;
  std::shared_ptr<const Sprite> mistaken;
};

// A cache folder that was not yet created counts as empty. The existence test has to come first,
// because `is_empty` throws for a path that does not exist.
bool IsCacheEmpty(const support::AssetsRig& rig) {
  const auto cache = rig.folder.Path() / "data/cache";
  return !std::filesystem::exists(cache) || std::filesystem::is_empty(cache);
}

// Member order matters here: `rig` is built from the server's URL and a raw pointer to the HTTP
// client, so both stand above it. Being last, it is also destroyed first, while the client, the
// server and the vectors its callbacks write to are still alive.
class RemoteContent : public testing::Test {
 protected:
  // The label "Event" covers the story and the chest but not the gift, which lets tests combine
  // keys that overlap and keys that do not. The content is written and served before the engine
  // starts.
  RemoteContent() {
    rig.content.ClearCatalog();
    rig.content.AddText("story", story, {"Event"});
    rig.content.AddTemplate("Chest", R"({"components": {"BoxCollider": {}}})", {"Event"});
    rig.content.AddSheet("Elf", {"Face"});
    rig.content.AddSprite("gift");
    // The server is asked for paths with a leading slash, so "texts/story" is served as
    // "/texts/story". What `MakeRemote` returns becomes the body of the reply.
    for (const std::string file : {"texts/story", "atlases/Elf.pixels", "atlases/gift.pixels"})
      server.Serve("/" + file, rig.content.MakeRemote(file));
    rig.Engine().Start();
    // `published` gathers errors from the shared handler, while `errors` gathers those passed to a
    // caller's own callback. Keeping them apart lets a test prove that a failure reaches both.
    rig.Get<IAssetDeliveryExceptionHandler>().OnError().Subscribe(
        Tasks(), [this](ErrorType type) { published.push_back(type); });
  }

  TaskScope& Tasks() { return rig.Project().Tasks(); }
  IAssetDeliveryGateway& Gateway() { return rig.Get<IAssetDeliveryGateway>(); }
  IContentDownloader& Downloader() { return rig.Get<IContentDownloader>(); }

  // An ASSERT needs a function that returns void. When the condition is not met in time it leaves
  // this function alone, so the caller carries on with an unfinished task.
  void RunUntil(const std::function<bool()>& done) {
    ASSERT_TRUE(support::PumpUntil([&] { rig.Frames(); }, done));
  }
  template <class T>
  auto Await(Task<T> task) {
    // The task runs in the project's scope and advances while frames are pumped. An error that
    // escapes it fails the test here, so tests that expect one use `Started` directly.
    Started<T> started(Tasks(), std::move(task));
    RunUntil([&] { return started.IsDone(); });
    EXPECT_EQ(started.Error(), std::nullopt);
    return started.Result();
  }
  DownloadErrorCallback NoteError() {
    return [this](ErrorType type) { errors.push_back(type); };
  }
  // Returns the status as it stands when the task is done. A failed download is therefore seen as
  // NotLoaded plus an entry in `errors`, not as an exception.
  Status Download(const std::string& key) {
    return Await(Gateway().LoadAndCacheBundles(key, {}, {}, NoteError()))->LoadStatus().Value();
  }

  // One repeated letter makes a known size of 200,000 bytes and lets the fault table change a byte
  // or the length at will.
  const std::string story = std::string(200'000, 's');
  support::LoopbackServer server;
  std::shared_ptr<IHttpClient> http = platform::MakeHttpClient();
  std::vector<ErrorType> errors;
  std::vector<ErrorType> published;
  Holder holder;
  support::AssetsRig rig{{.settings = {.remoteContentUrl = server.Url()}, .http = http.get()}};
};

// The size of "Event" equals that of the story alone, so the chest under the same label adds
// nothing to download. At the end one handle is alive although two downloads and a load have run,
// so finished downloads hold none.
TEST_F(RemoteContent, IsSizedDownloadedOnceAndThenLoadedFromTheCache) {
  const auto before = Await(Gateway().IsAssetsLoaded(Keys{"Event"}, {}));
  EXPECT_EQ(before->DownloadSize(), std::ssize(story));
  EXPECT_EQ(before->LoadStatus().Value(), NotLoaded);

  EXPECT_EQ(Download("Event"), Loaded);
  // From here on a connection would fail, so the second Loaded has to come from the cache. The
  // request list below confirms that the story was fetched once.
  server.Refuse();
  EXPECT_EQ(Download("Event"), Loaded);
  rig.Load("story", AssetType::TextAsset);
  EXPECT_EQ(rig.Assets().GetAsset<TextAsset>("story")->text, story);
  EXPECT_THAT(server.Requests(), ElementsAre("/texts/story"));
  EXPECT_EQ(rig.Get<IAssetDelivery>().LiveHandles(), 1);
}

// No download is asked for beforehand: the sprite's pixels are still on the server when the
// preload begins, and the preload has to fetch them itself and finish at a progress of 1.
TEST_F(RemoteContent, APreloadDownloadsTheDependenciesItLacks) {
  float progress = 0;
  Await(PreloadAssetsAsync(
      rig.Assets(), holder,
      LoadRequest::CreateSinge("gift", AssetType::Sprite, [&](float value) { progress = value; })));
  EXPECT_TRUE(rig.Assets().HasAsset<Sprite>("gift"));
  EXPECT_EQ(progress, 1);
}

// The size must exceed the story's own 200,000 bytes because the gift's pixels are added to it.
// One status then speaks for both files, which arrive by two separate requests.
TEST_F(RemoteContent, AUnionOfKeysIsSizedAndDownloadedAsAUnion) {
  const auto status =
      Await(Gateway().LoadAndCacheBundles(Keys{"story", "gift"}, MergeMode::Union, {}, {}, {}));
  EXPECT_GT(status->DownloadSize(), std::ssize(story));
  EXPECT_EQ(status->LoadStatus().Value(), Loaded);
  EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(RemoteContent, AFailedDownloadNamesItsErrorLeavesNothingAndCanBeRetried) {
  const std::string path = "/texts/story";
  // The three DataProcessingError rows differ from the true file in one way each: a changed first
  // byte at equal length, 199,999 bytes, and 200,004 bytes. The refusal comes last because it
  // would hide the faults of rows placed after it.
  const std::vector<std::pair<std::function<void()>, ErrorType>> faults = {
      {[&] { server.Truncate(path, story); }, ErrorType::FailedToReceiveData},
      {[&] { server.Serve(path, "x" + story.substr(1)); }, ErrorType::DataProcessingError},
      {[&] { server.Serve(path, story.substr(1)); }, ErrorType::DataProcessingError},
      {[&] { server.Serve(path, story + "more"); }, ErrorType::DataProcessingError},
      {[&] { server.Serve(path, story, 404); }, ErrorType::UnknownError},
      {[&] { server.Refuse(); }, ErrorType::CannotConnectToHost},
  };
  for (const auto& [arrange, expected] : faults) {
    arrange();
    EXPECT_EQ(Download("story"), NotLoaded);
    // Exchanging with an empty list clears it for the next row, so that a row sees its own error
    // and not those before it. Exactly one entry is expected in each list.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(expected));
    EXPECT_THAT(std::exchange(published, {}), ElementsAre(expected));
    EXPECT_TRUE(IsCacheEmpty(rig));
  }
  // Both steps are needed before the retry: the last row left the server refusing connections, and
  // the row before it left a 404 for this path.
  server.Accept();
  server.Serve(path, story);
  EXPECT_EQ(Download("story"), Loaded);
}

// Covers two ways to end a load that hangs midway: cancelling its token, and destroying the
// `Started` that owns it. Both must give back the handles, the partial file and the status, so
// that the same model can be loaded afterwards.
TEST_F(RemoteContent, AStalledDownloadThatIsCancelledOrAbandonedLeavesNothingAndCanBeRetried) {
  server.Stall("/texts/story", story);
  const auto model = Await(rig.Assets().CreateContentModel("event", ContentKeys({"Event"})));
  for (const bool cancel : {true, false}) {
    {
      CancellationTokenSource source;
      // In the pass without a cancel, the end of this inner block is what abandons the load. The
      // checks that follow the block depend on `load` being gone.
      const Started load(Tasks(), rig.Assets().LoadContentAsync(holder, model, ContentLoadType::General,
                                                                NoteError(), source.Token()));
      // Waits until the download is truly under way, so that there is partial data to clean up.
      // The exact comparison works because 0.5 has an exact binary form.
      RunUntil([&] { return model->General.Progress().Value() == 0.5f; });
      EXPECT_EQ(model->General.LoadStatus().Value(), Loading);
      if (cancel) source.Cancel();
      rig.Frames();
      // One round of frames is enough for a cancelled load to end, while one that was not
      // cancelled must still be waiting for the server. Hence the result equals `cancel` in both
      // passes.
      EXPECT_EQ(load.IsDone(), cancel);
    }
    EXPECT_EQ(model->General.LoadStatus().Value(), NotLoaded);
    EXPECT_EQ(rig.Get<IAssetDelivery>().LiveHandles(), 0);
    EXPECT_TRUE(IsCacheEmpty(rig));
  }
  EXPECT_THAT(errors, IsEmpty());

  server.Serve("/texts/story", story);
  // A Remote load stops once the files have arrived: the remote part becomes Loaded and the local
  // part stays NotLoaded.
  Await(rig.Assets().LoadContentAsync(holder, model, ContentLoadType::Remote));
  EXPECT_EQ(model->Remote()->LoadStatus().Value(), Loaded);
  EXPECT_EQ(model->Local.LoadStatus().Value(), NotLoaded);
}

TEST_F(RemoteContent, TheGatewayTurnsFailuresAndCancellationsIntoResults) {
  int failures = 0;
  const auto counting = Gateway().ExceptionEvent().Subscribe([&] { ++failures; });
  constexpr AssetClass kAny = AssetClass::Of<Asset>();

  // Three different calls fail here, and each must raise the event once: an unknown key, a
  // synchronous load of a story that is not in the cache yet, and the size of an unknown key.
  EXPECT_FALSE(Await(Gateway().LoadAssetAsync("unknown", kAny, {}, {})).IsLoaded);
  EXPECT_FALSE(Gateway().LoadAsset("story", kAny).Handler.IsValid());
  EXPECT_EQ(Await(Gateway().IsAssetsLoaded("unknown", {}))->DownloadSize(), -1);
  EXPECT_EQ(failures, 3);

  CancellationTokenSource cancelled;
  // The token is cancelled before the calls are made. They still return ordinary results, and the
  // failure count stays at 3, because a cancellation is not reported as a failure.
  cancelled.Cancel();
  EXPECT_EQ(Await(Gateway().LoadAndCacheBundles("story", {}, cancelled.Token(), NoteError()))->ErrorMessage(),
            "Canceled");
  EXPECT_THAT(Await(Gateway().LoadResourceLocations("story", kAny, cancelled.Token())), IsEmpty());
  EXPECT_FALSE(Await(Gateway().InstantiateAsync("Chest", nullptr, cancelled.Token())).IsLoaded);
  EXPECT_EQ(failures, 3);
  EXPECT_THAT(published, IsEmpty());
  EXPECT_EQ(rig.Get<IAssetDelivery>().LiveHandles(), 0);

  Keys names;
  // One call loads both assets under the label and hands them to the callback one by one. They
  // share a single handler, so one release brings the live handles back to 0.
  const auto all = Await(Gateway().LoadAssetsAsync(
      "Event", kAny, [&](const AssetPtr& asset) { names.push_back(asset->name); }, {}));
  EXPECT_THAT(names, ElementsAre("story", "Chest"));
  Gateway().Release(all.Handler);
  EXPECT_EQ(rig.Get<IAssetDelivery>().LiveHandles(), 0);
}

TEST_F(RemoteContent, KeysThatTheCatalogLacksFailAsASingleUnknownKeyDoes) {
  // A failed lookup is told by three signs together: a size of -1, which differs from the 0 of
  // content with nothing to fetch, a message with the keys joined by commas, and the status
  // NotLoaded.
  const auto expectMissing = [](const AssetLoadStatus& status, const std::string& keys) {
    EXPECT_EQ(status.DownloadSize(), -1) << keys;
    EXPECT_EQ(status.ErrorMessage(), "The catalog has no Asset for \"" + keys + "\"");
    EXPECT_EQ(status.LoadStatus().Value(), NotLoaded) << keys;
  };
  expectMissing(*Await(Gateway().IsAssetsLoaded("nowhere", {})), "nowhere");
  expectMissing(*Await(Gateway().IsAssetsLoaded(Keys{"nowhere"}, {})), "nowhere");
  // Both keys exist, but without a merge mode an asset has to match all of them, and the gift does
  // not carry "Event". The pair "story" and "Event" below does have a common asset, the story.
  expectMissing(*Await(Gateway().IsAssetsLoaded(Keys{"gift", "Event"}, {})), "gift,Event");
  expectMissing(*Await(Gateway().LoadAndCacheBundles(Keys{"nowhere", "elsewhere"}, MergeMode::Union, {}, {},
                                                     NoteError())),
                "nowhere,elsewhere");
  EXPECT_EQ(Await(Gateway().IsAssetsLoaded(Keys{"story", "Event"}, {}))->DownloadSize(), std::ssize(story));

  // The first model has a single key set that matches nothing, the second a good set followed by a
  // bad one. In both the failing set is the last, which is why the message is compared with
  // `keys.back()`.
  const std::vector<std::vector<ContentKeys>> models = {
      {ContentKeys(MergeMode::Union, {"nowhere", "elsewhere"})},
      {ContentKeys({"Event"}), ContentKeys({"gift", "Event"})},
  };
  for (const std::vector<ContentKeys>& keys : models) {
    const auto model =
        Await(rig.Assets().CreateContentModel(fmt::format("lost{}", keys.size()), keys.front(),
                                              std::vector<ContentKeys>(keys.begin() + 1, keys.end())));
    expectMissing(*model->Remote(), fmt::to_string(fmt::join(keys.back().Keys, ",")));
    const auto expectNothingLoaded = [&](const char* when) {
      const std::vector<const IAssetsStatus*> statuses = {model->Remote().get(), &model->Local,
                                                          &model->General};
      for (const IAssetsStatus* status : statuses) {
        EXPECT_EQ(status->LoadStatus().Value(), NotLoaded) << keys.size() << " key sets, " << when;
        EXPECT_EQ(status->Progress().Value(), 0) << keys.size() << " key sets, " << when;
      }
    };
    expectNothingLoaded("made");
    // Loading such a model must end without an exception and leave its three statuses untouched.
    // Even the good "Event" set of the second model is not fetched, as the empty request list
    // shows further down.
    Await(rig.Assets().LoadContentAsync(holder, model, ContentLoadType::General, NoteError()));
    expectNothingLoaded("loaded");
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(errors, IsEmpty()) << "nothing was downloaded, so nothing failed to arrive";
}

TEST_F(RemoteContent, AModelGetsItsAssetsAndFallsBackWhenItsHolderHasReleasedThemAll) {
  const auto model = Await(rig.Assets().CreateContentModel(
      "event", std::make_shared<Event>(), ContentKeys({"Event"}), {SpriteSheetContentKeys({"Elf"})}));
  // A Local load does not turn to the server for what the cache lacks. It finishes without an
  // error, and the General load later on still has the download to do.
  Await(rig.Assets().LoadContentAsync(holder, model, ContentLoadType::Local));
  EXPECT_THAT(server.Requests(), IsEmpty());
  // No frame runs between the start and the check, so an unsupported load type has to fail at
  // once.
  EXPECT_TRUE(Started(Tasks(), rig.Assets().LoadContentAsync(holder, model, ContentLoadType{3})).Error());

  std::vector<Status> local;
  const auto watching = model->Local.LoadStatus().Subscribe([&](Status status) { local.push_back(status); });
  Await(rig.Assets().LoadContentAsync(holder, model, ContentLoadType::General));
  const Event& event = *model->AssetsModel;
  EXPECT_TRUE(event.story && event.chest && event.face && !event.mistaken);
  EXPECT_EQ(model->General.LoadStatus().Value(), Loaded);

  // A second model with the same ID shares the first one's remote status object, and its local
  // part starts as Loaded because the holder already has the assets.
  const auto again = Await(rig.Assets().CreateContentModel("event", ContentKeys({"Event"})));
  EXPECT_EQ(again->Remote(), model->Remote());
  EXPECT_EQ(again->Local.LoadStatus().Value(), Loaded);

  // Releasing one of the model's assets is not enough to change its status. It falls back to
  // NotLoaded when the holder has let go of them all, and the recorded list shows that this
  // happens once.
  rig.Assets().Release(holder, LoadRequest::CreateSinge("Elf", AssetType::SpriteSheet));
  EXPECT_EQ(local.back(), Loaded);
  rig.Assets().ReleaseAll(holder);
  EXPECT_THAT(local, ElementsAre(NotLoaded, Loading, Loaded, NotLoaded));
}

TEST_F(RemoteContent, TheDownloaderReportsEachEntityByItself) {
  std::vector<ContentChangeStatus> changes;
  const auto watching = Downloader().OnContentStatusChanged().Subscribe(
      [&](const ContentChangeStatus& change) { changes.push_back(change); });
  const std::vector<ContentEntityPtr> content = {std::make_shared<Entity>("story"),
                                                 std::make_shared<Entity>("gift")};
  const ContentEntityPtr absent = std::make_shared<Entity>("Elf", false);
  // The absent entity stands between the two others, which shows that it neither stops the update
  // nor appears in the changes as "Elf".
  Await(Downloader().UpdateLoadStatuses({content[0], absent, content[1]}, {}));
  using Change = ContentChangeStatus;
  EXPECT_THAT(changes,
              ElementsAre(Change{"story", NotLoaded}, Change{"story", NotLoaded}, Change{"gift", NotLoaded}));
  EXPECT_TRUE(Started(Tasks(), Downloader().LoadContentAssets(absent, {}, {})).Error());

  // With the server refusing, the failure of the first entity must not keep the second from being
  // tried, so two errors are expected.
  server.Refuse();
  Await(Downloader().LoadContentAssets(content, {}, NoteError()));
  EXPECT_EQ(errors.size(), 2);

  server.Accept();
  changes.clear();
  const Started download(Tasks(), Downloader().LoadContentAssets(content[1], {}, {}));
  // The same entity is asked for again while its download is running. The second call is done
  // immediately and adds no changes of its own, so one Loading and one Loaded remain.
  EXPECT_TRUE(Started(Tasks(), Downloader().LoadContentAssets(content[1], {}, {})).IsDone());
  RunUntil([&] { return download.IsDone(); });
  EXPECT_THAT(changes, ElementsAre(Change{"gift", Loading}, Change{"gift", Loaded}));
}

TEST(RemoteContentOverHttps, ComesOnlyFromAServerWithATrustedCertificate) {
  // Each pass builds its own server, client and rig. The client is given the server's certificate
  // in the second pass alone, so in the first the connection must fail and the cache must stay
  // empty.
  for (const bool trusted : {false, true}) {
    support::LoopbackServer server(support::LoopbackServer::Scheme::Https);
    const std::shared_ptr<IHttpClient> http =
        trusted ? platform::MakeHttpClient(server.CertificateFile()) : platform::MakeHttpClient();
    support::AssetsRig rig({.settings = {.remoteContentUrl = server.Url()}, .http = http.get()});
    rig.content.AddText("story", "once upon a time");
    server.Serve("/texts/story", rig.content.MakeRemote("texts/story"));
    rig.Engine().Start();
    std::vector<ErrorType> errors;
    Started download(rig.Project().Tasks(),
                     rig.Get<IAssetDeliveryGateway>().LoadAndCacheBundles(
                         "story", {}, {}, [&](ErrorType type) { errors.push_back(type); }));
    ASSERT_TRUE(support::PumpUntil([&] { rig.Frames(); }, [&] { return download.IsDone(); }));

    EXPECT_EQ(download.Result()->LoadStatus().Value(), trusted ? Loaded : NotLoaded);
    EXPECT_EQ(errors, trusted ? std::vector<ErrorType>() : std::vector{ErrorType::SslCaCertificateError});
    EXPECT_NE(IsCacheEmpty(rig), trusted);
  }
}

// The rig is given no remote address, so the story marked as remote has nowhere to come from. The
// delivery must fail with MalformedUrl before a URL reaches the HTTP port.
TEST(RemoteContentWithoutAHost, FailsWithoutSendingAnything) {
  support::AssetsRig rig;
  rig.content.AddText("story", "once");
  rig.content.MakeRemote("texts/story");
  const auto download = rig.Get<IAssetDelivery>().DownloadDependencies(KeySet{{"story"}});
  rig.Frames();
  EXPECT_EQ(AssetDeliveryError::TryGetDownloadError(download), ErrorType::MalformedUrl);
  EXPECT_THAT(rig.ports.http.requestedUrls, IsEmpty());
}

}  // namespace
}  // namespace assets
