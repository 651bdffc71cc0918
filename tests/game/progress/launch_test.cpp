/*
 * Follows an episode from the launcher's choice to the model it is played with. The launcher picks
 * settings from the progress and enters the preload state, the factory turns settings and a scene
 * into a user model, and the validator decides whether saved items still fit that scene. Scenes
 * are spawned from JSON in which Holder stands in for the game's item views, so each test lists
 * just the items it needs.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/settings.h"
#include "game/progress/episode_launcher.h"
#include "game/progress/episode_user_model_factory.h"
#include "game/progress/items/episode_items_validator.h"
#include "game/progress/progress_fixture.h"

namespace game::progress {
namespace {

using flow::EpisodeSettingsNarrative;
using flow::EpisodeSettingsStandard;

/// A single item, or with a producer's ID a producer of `Count` items.
class Holder final : public engine::Component, public IItemHolderView {
 public:
  IItemHolderConfig CreateConfigFromView() const override {
    // Item leaves out the Producer setting, and the empty field marks a single item.
    if (_producer.empty()) return SearchedItemConfig{_item};
    return ProducerConfig(_producer, _item, ProducingType::MoveToPoint, _count, UserInteractionType::Click);
  }

 private:
  void Describe(engine::Settings& setting) override {
    setting("Item", _item);
    setting("Producer", _producer);
    setting("Count", _count);
  }

  std::string _item;
  std::string _producer;
  int _count = 0;
};

std::string Item(std::string_view id) {
  return fmt::format(R"({{"components": {{"Holder": {{"Item": "{}"}} }} }})", id);
}

// The producer's node also has a child that is an item of its own. Such a child must not be
// counted as a single item of the scene, which the grouping test would show.
std::string Producer(std::string_view id, std::string_view item, int count) {
  return fmt::format(
      R"({{"components": {{"Holder": {{"Producer": "{}", "Item": "{}", "Count": {}}} }}, "children": [{}]}})",
      id, item, count, Item(item));
}

class Launch : public ProgressFixture {
 protected:
  Launch() { Start(); }

  EpisodeItemsConfig Scene(const std::vector<std::string>& children) {
    // Holder has to be known before Spawn reads JSON that names it.
    rig.Engine().Components().Add<Holder>();
    return EpisodeItemsConfig(rig.Spawn(fmt::format(R"({{"children": [{}]}})", fmt::join(children, ","))));
  }
  EpisodeUserModel& Play(const flow::IEpisodeSettings& settings, const std::vector<std::string>& scene) {
    return rig.Get<IEpisodeUserModelFactory>().CreateEpisodeUserModel(settings, Scene(scene));
  }
  IEpisodeLauncher& Launcher() { return rig.Get<IEpisodeLauncher>(); }

  const EpisodeSettingsNarrative story{"1", "Farm", 1};
};

TEST_F(Launch, EntersThePreloadOnlyWhenThereIsSomethingToPlay) {
  // Coast has neither a story episode nor a unique one to offer, so both calls leave the state
  // unentered. An unknown season throws instead.
  Launcher().LaunchNarrative("Coast");
  Launcher().LaunchStandard("Coast", true);
  EXPECT_THROW(Launcher().LaunchStandard("Moon", false), std::out_of_range);
  EXPECT_TRUE(states->game.entered.empty());
  // The season is unlocked even though nothing was launched.
  EXPECT_TRUE(Progress().IsSeasonUnlocked("Coast"));
  EXPECT_EQ(Launcher().EpisodeSettingsNarrative("Coast"), EpisodeSettingsNarrative());

  Launcher().LaunchNarrative("Farm");
  Launcher().LaunchStandard("Coast", false);
  ASSERT_EQ(states->game.entered.size(), 2u);
  EXPECT_EQ(states->game.entered[0].EpisodeSettings, story);
  EXPECT_EQ(states->game.entered[1].EpisodeSettings, (EpisodeSettingsStandard{"Coast", 1, 0, false}));
}

// The unique pool is asked for both times. At 4.9 stars the number still comes from the ordinary
// counter, 7, with the star level cut to 4 and the unique flag kept; at 5 it comes from the unique
// counter, 2.
TEST_F(Launch, TheUniquePoolCountsFromFiveStarsOn) {
  SeasonUserModel& farm = Progress().GetOrUnlockSeasonUserModel("Farm");
  farm.StandardEpisodeUserModel.Number = 7;
  farm.StandardEpisodeUserModelUnique.Number = 2;
  farm.SetStarLevel(4.9f);
  EXPECT_EQ(Launcher().EpisodeSettingsStandard("Farm", true), (EpisodeSettingsStandard{"Farm", 7, 4, true}));
  farm.SetStarLevel(5);
  EXPECT_EQ(Launcher().EpisodeSettingsStandard("Farm", true), (EpisodeSettingsStandard{"Farm", 2, 5, true}));
  // Addresses are compared because the factory must hand out the model stored in the progress:
  // points added to a copy would be lost. The flag selects the model, not the star level alone.
  EXPECT_EQ(&Play(EpisodeSettingsStandard{"Farm", 2, 5, true}, {}), &farm.StandardEpisodeUserModelUnique);
  EXPECT_EQ(&Play(EpisodeSettingsStandard{"Farm", 7, 5, false}, {}), &farm.StandardEpisodeUserModel);
}

TEST_F(Launch, ItemsAreThoseOfTheSceneGroupedInItsOrder) {
  const std::string hidden = R"({"active": false, "children": [)" + Item("ghost") + "]}";
  const std::string nested = R"({"children": [)" + Item("a") + "]}";
  const std::vector scene{Item("a"),
                          Item("b"),
                          Producer("box", "c", 2),
                          hidden,
                          nested,
                          Producer("pot", "b", 1),
                          Producer("bag", "c", 1)};
  // Each ID comes once, as if the producers' items were taken first and the single ones after. The
  // ghost is missing because its parent is inactive.
  EXPECT_EQ(Scene(scene).AllSearchedItemIDs(), (std::vector<std::string>{"c", "b", "a"}));

  const EpisodeItemsUserModel& items = *Play(story, scene).Items;
  std::string made;
  for (const SearchedItemPtr& item : items.SingleSearchedItemModels)
    made += fmt::format("{}{} ", item->ID(), item->IndexInGroupWithSameID());
  for (const ProducerPtr& producer : items.ProducerModels)
    made +=
        fmt::format("{}{}x{} ", producer->ID(), producer->IndexInGroupWithSameID(), producer->TotalCount());
  // Single items are grouped by ID, so the nested a moves up beside the first one. Producers are
  // grouped by the item they release: bag gives c as box does, and so becomes number 1 of that
  // group, ahead of pot.
  EXPECT_EQ(made, "a0 a1 b0 box0x2 bag1x1 pot0x1 ");
}

// Items may move around the scene as long as each group keeps its size. Producers of one group are
// compared in order: big and small hold 2 and 1, so swapping them fails, while "moved" keeps big
// before small and fits.
TEST_F(Launch, SavedItemsFitWhileTheCountsOfTheSceneAreTheSame) {
  const std::string a = Item("a"), b = Item("b"), big = Producer("box", "c", 2),
                    small = Producer("box", "c", 1);
  const auto saved = Play(story, {a, a, b, big, small}).Items;
  const struct {
    const char* change;
    std::vector<std::string> scene;
    bool fits;
  } cases[] = {
      {"moved", {big, b, a, small, a}, true},
      {"item lost", {a, b, big, small}, false},
      {"item gained", {a, a, b, Item("z"), big, small}, false},
      {"item replaced", {a, a, Item("z"), big, small}, false},
      {"producer lost", {a, a, b, big}, false},
      {"producer replaced", {a, a, b, big, Producer("pot", "c", 1)}, false},
      {"producer refilled", {a, a, b, big, Producer("box", "z", 1)}, false},
      {"producers swapped", {a, a, b, small, big}, false},
  };
  const auto& validator = rig.Get<IEpisodeUserModelWithConfigValidator>();
  for (const auto& [change, scene, fits] : cases)
    EXPECT_EQ(validator.IsValid(Scene(scene), *saved), fits) << change;
  // A scene without items fits a model without items.
  EXPECT_TRUE(validator.IsValid(Scene({}), {}));
}

// Each case plays an episode partly, starts the game again and plays the same settings on the
// later scene. Farm 5 is timed and starts afresh although its scene is the same; the last case
// fails because the box now holds 3 items instead of 2.
TEST_F(Launch, AnInterruptedEpisodeResumesUnlessItIsTimedOrItsSceneChanged) {
  const std::vector scene{Item("a"), Producer("box", "c", 2)};
  const struct {
    flow::IEpisodeSettings settings;
    std::vector<std::string> later;
    bool resumes;
  } cases[] = {
      {story, scene, true},
      {EpisodeSettingsStandard{"Farm", 4}, scene, true},
      {EpisodeSettingsStandard{"Farm", 5}, scene, false},
      {story, {Item("a"), Producer("box", "c", 3)}, false},
  };
  for (const auto& [settings, later, resumes] : cases) {
    // The empty save keeps the cases apart, while the later Start without an argument must carry
    // on from the progress made here.
    Start("{}");
    EpisodeUserModel& first = Play(settings, scene);
    first.Items->SingleSearchedItemModels[0]->Find();
    first.Items->ProducerModels[0]->Produce();
    first.Points = 100;

    Start();
    const EpisodeUserModel& second = Play(settings, later);
    EXPECT_EQ(second.Items->SingleSearchedItemModels[0]->IsSearchedItemFound().Value(), resumes);
    // The one item released before the restart is still out if the episode resumes; a fresh one
    // has all of them inside.
    EXPECT_EQ(second.Items->ProducedNotFoundSearchedItems().size(), resumes ? 1u : 0u);
    // Points are kept in every case, even where the items are made anew.
    EXPECT_EQ(second.Points, 100);
  }
}

}  // namespace
}  // namespace game::progress
