/*
 * Checks delayed scene loading by name and the loading overlay, both taken from the project
 * container of a running rig. Load starts a task that the tests move on by hand with Seconds and
 * Frames, while a callback notes the active scene. Overlay calls are judged by counting the
 * LoaderView components found in the scenes.
 */
#include <gmock/gmock.h>

#include "core/scenes/loader_overlay.h"
#include "core/scenes/scene_loader.h"
#include "support/core/core_services.h"
#include "support/runtime/started.h"

namespace core {
namespace {

using namespace testing;

class Scenes : public Test {
 protected:
  Scenes() {
    support::InstallCore(rig);
    rig.Project().Bind<AssetDeliverySceneLoader, ISceneLoader>();
    rig.Project().Bind<LoaderOverlayService, ILoaderOverlayService>();
    rig.Engine().Start();
    rig.WriteContent("scenes/Meadow.json", "{}");
  }

  support::Started<> Load(const std::string& name, float delay = 0) {
    // The name is read when the callback runs, so it also shows that the new scene is active by
    // then.
    const auto onLoaded = [this] { loaded.push_back(rig.Engine().Scenes().ActiveSceneName()); };
    return {rig.Project().Tasks(), rig.Get<ISceneLoader>().LoadScene(name, onLoaded, delay)};
  }
  ILoaderOverlayService& Overlay() { return rig.Get<ILoaderOverlayService>(); }
  size_t OverlaysShown() { return rig.Engine().Scenes().FindAll<LoaderView>().size(); }

  // Declared before rig so that it outlives the callbacks rig's tasks may still hold.
  std::vector<std::string> loaded;
  support::EngineRig rig;
};

TEST_F(Scenes, LoadAfterTheirDelayUnlessTheyAreActiveAlready) {
  const auto load = Load("Meadow", 0.5f);
  rig.Seconds(0.5);
  EXPECT_THAT(loaded, IsEmpty());
  rig.Frames(2);
  EXPECT_TRUE(load.IsDone());

  const runtime::Ref<engine::Node> root = rig.Engine().Scenes().Root();
  // Meadow is active by now, so the 9 seconds are skipped and the task ends without a frame. The
  // callback still runs, which gives the second "Meadow" below.
  EXPECT_TRUE(Load("Meadow", 9).IsDone());
  const auto missing = Load("Nowhere");
  rig.Frames(3);
  EXPECT_THAT(missing.Error(), Optional(HasSubstr("Nowhere")));
  // The root taken before both calls is still alive: neither the repeated nor the failed load
  // replaced the scene.
  EXPECT_TRUE(root);
  EXPECT_THAT(loaded, ElementsAre("Meadow", "Meadow"));
}

TEST_F(Scenes, AnOverlayThatCannotBeMadeIsLoggedAndTheGameGoesOn) {
  rig.WriteContent("resources/Prefabs/Loader.json", "{");
  Overlay().Show();
  // Nothing was made to hide, and this call must not log a second error.
  Overlay().Hide();
  EXPECT_THAT(rig.log.errors, ElementsAre(HasSubstr("Prefabs/Loader")));
}

TEST_F(Scenes, TheOverlayIsMadeOnceAndOutlastsThem) {
  rig.WriteContent("resources/Prefabs/Loader.json", R"({"components": {"LoaderView": {}}})");
  // Hiding before the first Show must leave the later calls working.
  Overlay().Hide();
  Overlay().Show();
  Overlay().Show();
  const auto load = Load("Meadow");
  rig.Frames(3);
  EXPECT_EQ(OverlaysShown(), 1);
  Overlay().Hide();
  EXPECT_EQ(OverlaysShown(), 0);
  Overlay().Show();
  EXPECT_EQ(OverlaysShown(), 1);
}

}  // namespace
}  // namespace core
