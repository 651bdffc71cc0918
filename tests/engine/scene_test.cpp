/*
 * Checks the life of nodes, components, templates, scenes and pools by running them in a rig and
 * reading what they leave behind. Probe writes its hooks into a shared diary, which the fixture
 * binds in the project container, and the tests compare that diary with an exact list, so a
 * missing, extra or misplaced call fails. Time moves only when a test asks the rig for frames or
 * seconds, which is why many checks come in pairs, before and after such a call.
 */
#include <gmock/gmock.h>

#include "engine/scene/object_pool.h"
#include "engine/scene/settings.h"
#include "engine/tweens.h"
#include "engine/ui/rect_transform.h"
#include "runtime/scope_exit.h"
#include "runtime/waits.h"
#include "support/engine/engine_rig.h"

namespace engine {
namespace {

using namespace runtime;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

// Its two members can be set from a template under the names given in Describe. The diary is not
// among them: it is injected, so a Probe needs a container that has one bound.
struct Probe : Component, ITickable {
  void Describe(Settings& setting) override {
    setting("Friend", companion);
    setting("Number", number);
  }
  void OnInit() override { Note("init"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void Tick() override { Note("tick"); }
  void OnDisable() override { Note("disable"); }
  // Tests the reference at the moment of teardown, so the entry tells whether the companion was
  // still alive then.
  void OnTeardown() override { Note(companion ? "teardown with friend" : "teardown"); }
  void Note(const char* what) { diary->push_back(GetNode().Name() + " " + what); }

  Injected<Diary> diary{this};
  Ref<Probe> companion;
  int number = 0;
};

// Dispose and the destructor write separate entries, so the diary shows that disposal comes first.
// The diary is held by reference and must outlive the service.
struct SceneService : IDisposable {
  explicit SceneService(Diary& diary) : diary(diary) {}
  ~SceneService() override { diary.emplace_back("service freed"); }
  void Dispose() override { diary.emplace_back("service disposed"); }
  Diary& diary;
};

// The condition never holds, so the routine cannot finish by itself. Its ScopeExit entry appears
// only when the suspended coroutine is destroyed.
Task<> WaitForEver(Diary* diary) {
  const ScopeExit end([diary] { diary->emplace_back("routine destroyed"); });
  co_await WaitUntil([] { return false; });
}

struct Scenes : testing::Test {
  Scenes() {
    // Probe has to be registered before a template that names it is read; an unregistered name is
    // an error.
    rig.Engine().Components().Add<Probe>();
    rig.Project().BindInstance(diary);
  }

  // The two nodes refer to each other, a to its child and b to its parent. Node b starts inactive,
  // so it gets init and teardown but no enable, start, tick or disable.
  static constexpr const char* kPair = R"({"name": "a", "components": {"Probe": {"Friend": "b"}},
      "children": [{"name": "b", "active": false, "components": {"Probe": {"Friend": "a"}}}]})";
  // Declared before the rig and so destroyed after it: hooks that run while the rig goes down
  // still have a diary to write to.
  Diary diary;
  support::EngineRig rig;
};

TEST_F(Scenes, HooksRunInTheirOrderAndTeardownSeesTheWholeSubtree) {
  const Ref<Node> node = rig.Spawn(kPair);
  rig.Frames();
  node->Destroy();
  // Destroy takes effect later, within the following frames, so the reference still holds here.
  // Afterwards it turns false, and using it throws.
  EXPECT_TRUE(node);
  rig.Frames();
  EXPECT_FALSE(node);
  EXPECT_THROW(node->Name(), std::logic_error);
  // Node a is torn down before b, yet b still sees its friend. Nodes are therefore freed only once
  // the teardown hooks of the whole subtree have run.
  EXPECT_THAT(diary, ElementsAre("a init", "a enable", "b init", "a start", "a tick", "a tick", "a disable",
                                 "a teardown with friend", "b teardown with friend"));
}

TEST_F(Scenes, ACopyOfALiveNodeHasItsValuesAndItsOwnInnerReferences) {
  auto& original = rig.Spawn(kPair).RequireComponent<Probe>();
  original.number = 7;
  const Probe& copy = rig.Get<Instantiator>().Instantiate(original);
  EXPECT_EQ(copy.number, 7);
  // The companion lies inside the copied subtree, so the reference now leads to the copy's own
  // child.
  EXPECT_EQ(copy.companion->GetNode().Parent(), &copy.GetNode());

  // Here only b is copied. Its companion a lies outside the copied subtree, so the reference goes
  // on pointing to the original.
  const Probe& innerCopy = rig.Get<Instantiator>().Instantiate(*original.companion);
  EXPECT_EQ(innerCopy.companion.Get(), &original);
}

TEST_F(Scenes, TemplatesIncludeAndOverrideEachOther) {
  rig.WriteContent("kit/Pair.json", kPair);
  const TemplatePtr two = rig.ReadTemplate(R"({"layer": "UI", "children": [{"template": "kit/Pair"},
      {"template": "kit/Pair", "position": [1, 2], "overrides": {"b": {"components": {"Probe": {"Number": 3}}}},
       "children": [{"name": "c"}]}]})");
  // The second inclusion gets its own position, an override addressed to the inner node b, and an
  // extra child c, which takes the UI layer from the outermost root.
  const Node& second = two->Root().Child(1);
  EXPECT_EQ(second.RequireComponent<Probe>().companion->number, 3);
  EXPECT_EQ(second.Position(), Vec2(1, 2));
  EXPECT_EQ(second.Find("c")->Layer(), RenderLayer::UI);
  // The override belongs to one inclusion: the first, from the same file, keeps the default 0. The
  // empty diary shows that reading a template runs no hooks.
  EXPECT_EQ(two->Root().Child(0).RequireComponent<Probe>().companion->number, 0);
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Scenes, AMalformedTemplateNamesItsFileAndNode) {
  rig.WriteContent("kit/Loop.json", R"({"children": [{"template": "kit/Loop"}]})");
  // The members go into a node x below the root, hence the paths starting with Fixture/x. The name
  // Fixture does lead to a node, the root, but that one carries no Probe, so its message differs
  // from that for the unknown y.
  for (auto [members, message] :
       {std::pair{R"("components": {"Nope": {}})", "Fixture/x: unknown component \"Nope\""},
        {R"("components": {"Probe": {"Numbr": 1}})", "Fixture/x: Probe: unknown member \"Numbr\""},
        {R"("components": {"Probe": {"Friend": "y"}})", "Fixture/x: Probe at /Friend: there is no node"},
        {R"("components": {"Probe": {"Friend": "Fixture"}})", "has no Probe"},
        {R"("rect": {"size": [1]})", "Fixture/x"},
        {R"("template": "kit/Loop")", "includes itself"}}) {
    EXPECT_THAT(
        [&] { rig.ReadTemplate(fmt::format(R"({{"children": [{{"name": "x", {}}}]}})", members)); },
        testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Fixture.json"), HasSubstr(message))));
  }
}

TEST_F(Scenes, ASceneUnloadsInOrderWithAWaitATweenAndASubscriptionPending) {
  Node& persistent = rig.Spawn("{}");
  persistent.KeepAcrossScenes();
  rig.WriteContent("scenes/Next.json", "{}");
  rig.LoadScene(R"({"children": [{"name": "prop", "components": {"Probe": {}}}]})",
                [](Container& scene) { scene.Bind<SceneService>(); });
  Probe& window =
      rig.Spawn(R"({"name": "window", "components": {"Probe": {}}})", &persistent).RequireComponent<Probe>();
  // The diary is matched exactly at the end, so a single call of this from the subscription or the
  // tween fails the test.
  const auto forbidden = [&] { diary.emplace_back("forbidden"); };
  Subject<> signal;
  signal.Subscribe(window.Scope(), forbidden);
  rig.Get<TaskScope>().Start(WaitForEver(&diary));
  TweenMove(rig.Project().Tasks(), window.GetNode(), {1, 1}, 1).OnComplete(forbidden).OnKill(forbidden);

  // The load runs on the project's tasks, since the routine started in the scene is destroyed
  // during the change. After the first frames the old scene is still the active one.
  rig.Project().Tasks().Start(rig.Engine().Scenes().LoadScene("Next"));
  rig.Frames();
  EXPECT_EQ(rig.Engine().Scenes().ActiveSceneName(), "Fixture");
  // Drops the entries of the start-up, so that only the unloading is compared. No tick follows,
  // although both probes are still alive here.
  diary.clear();
  rig.Seconds(2);
  signal.Emit();

  EXPECT_EQ(rig.Engine().Scenes().ActiveSceneName(), "Next");
  // The window hung below a node that is kept, but it was spawned for the old scene and goes with
  // it.
  EXPECT_EQ(persistent.ChildCount(), 0);
  EXPECT_THAT(diary, ElementsAre("routine destroyed", "window disable", "window teardown", "prop disable",
                                 "prop teardown", "service disposed", "service freed"));
  EXPECT_THAT(rig.log.errors, IsEmpty());
}

TEST_F(Scenes, ASceneThatCannotBeReadLeavesTheOldOneAndARetiredOneDoesNothing) {
  rig.LoadScene(kPair);
  rig.Project().Tasks().Start(rig.Engine().Scenes().LoadScene("Missing"));
  rig.Frames(2);
  EXPECT_THAT(rig.log.errors, ElementsAre(HasSubstr("Missing")));

  rig.Spawn(kPair, &rig.Engine().Scenes().PersistentRoot());
  rig.Frames();
  diary.clear();
  // The callbacks are due in the next frame, but the scene is retired first. Neither they nor a
  // tick or a teardown may reach the diary.
  for (Probe* probe : rig.Engine().Scenes().FindAll<Probe>())
    probe->Scope().NextFrame([&] { diary.emplace_back("timer"); });
  rig.Engine().Scenes().RetireActiveScene();
  rig.Frames(2);
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Scenes, RectanglesFollowTheirParentAndReparentingCanKeepThePlace) {
  Node& panel = rig.Spawn(R"({"position": [10, 0], "scale": 2, "rect": {"size": [200, 100]}, "children": [
      {"name": "inset", "rect": {"anchor": "stretch", "margins": [10, 20, 30, 40]}},
      {"name": "corner", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [20, 20], "position": [-5, -5]}}]})");
  panel.Rect().SetSizeDelta({400, 100});
  // The panel is centred at x 10 and, at scale 2, now 800 by 200, so it spans -390 to 410 and -100
  // to 100. Margins run left, top, right, bottom and are scaled too: -390 + 20 = -370, 100 - 40 =
  // 60, 410 - 60 = 350, -100 + 80 = -20.
  EXPECT_EQ(panel.Find("inset")->Rect().WorldBounds(), (Bounds{{-370, -20}, {350, 60}}));
  Node& corner = *panel.Find("corner");
  const Bounds before = corner.Rect().WorldBounds();
  EXPECT_EQ(before, (Bounds{{360, 50}, {400, 90}}));
  // The new parent lacks the panel's scale of 2, so keeping the world place means adapting the
  // scale as well as the position.
  corner.SetParent(*panel.Parent(), Node::Keep::World);
  EXPECT_EQ(corner.Rect().WorldBounds(), before);
}

TEST_F(Scenes, APoolReusesWhatCameBackAndForgetsWhatWasDestroyed) {
  ObjectPool<Probe> pool([&]() -> Probe& { return rig.Spawn(kPair).RequireComponent<Probe>(); });
  const Ref<Probe> first = pool.Rent();
  pool.Return(*first);
  EXPECT_FALSE(first->GetNode().IsActive());
  EXPECT_EQ(&pool.Rent(), first.Get());
  pool.Return(*first);
  // Destroyed while lying in the pool. The next Rent must pass over the dead entry and call the
  // factory again.
  first->GetNode().Destroy();
  rig.Frames();
  EXPECT_TRUE(pool.Rent().GetNode().IsActive());
}

}  // namespace
}  // namespace engine
