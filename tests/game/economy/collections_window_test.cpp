// Collections are tested from here, where the real reward receiver is.
#include "engine/ui/image.h"
#include "game/collections/item_view.h"
#include "game/collections/tooltip.h"
#include "game/collections/window_collections.h"
#include "game/economy/economy_test.h"
#include "game/rewards/reward_receiver.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace game::collections {
namespace {

// Items arrive as rewards, and results are read from the nodes the window really shows. A test
// that wants the small table installs it before `Launch`, and again after `Quit`, since that
// leaves a fresh engine.
class CollectionsWindow : public economy::EconomyTest {
 protected:
  // Both collections list the key, so a single find could belong to either. Box has rewards to
  // claim, Kit has none.
  void UseSmallTable() {
    InstallTable<CollectionConfig>(*this, R"({
      "Box": {"ID": "Box", "ItemMain": "collection_music_box", "Items": ["trinket_key", "trinket_bell"],
              "rewards": [{"CurrencyType": 0, "Value": 200}, {"BoosterType": 2, "Value": 1}]},
      "Kit": {"ID": "Kit", "ItemMain": "collection_explorers_kit", "Items": ["trinket_map", "trinket_key"]}})");
  }
  void Grant(const std::string& item) {
    Get<rewards::IRewardReceiver>().Receive(std::make_shared<rewards::RewardCollectionItem>(item));
  }
  void Open() { TapAndSettle(Place("ButtonCollections")); }
  Node& Panel(size_t index) { return WindowNode(*this, "Content").Child(index); }
  Node& Claim(size_t panel) { return *Panel(panel).Find("ClaimButton"); }
  std::string FaceOfClaim(size_t panel) { return Claim(panel).RequireComponent<Image>().ShownSprite()->name; }
  /// Each item as its opacity and its mark, the main item first.
  std::vector<std::pair<float, bool>> Items(size_t panel) {
    // A found item is fully opaque and a missing one has opacity 0.6. The main item is opaque from
    // the start.
    std::vector<std::pair<float, bool>> items;
    for (const auto* view : Panel(panel).GetComponentsInChildren<CollectionItemView>())
      items.emplace_back(view->IconImage->Alpha(), view->Alert->IsActive());
    return items;
  }
  std::vector<std::string> TooltipText() {
    const auto* tooltip = UI().GetComponentInChildren<UITooltipView>();
    return tooltip ? ShownTexts(tooltip->GetNode()) : std::vector<std::string>();
  }
};

TEST_F(CollectionsWindow, AFoundItemIsMarkedOnTheButtonAndThenOnceInTheWindow) {
  UseSmallTable();
  Launch();
  const Node& button = Place("ButtonCollections");
  EXPECT_FALSE(button.Find("Alert")->IsActive());
  Grant("trinket_key");
  EXPECT_TRUE(button.Find("Alert")->IsActive());

  TapAndSettle(button);
  EXPECT_FALSE(button.Find("Alert")->IsActive());
  EXPECT_EQ(&WindowNode(*this, ".").RequireComponent<WindowCollections>().FirstPanel->GetNode(), &Panel(0));
  EXPECT_THAT(Items(0), ElementsAre(Pair(1, false), Pair(1, true), Pair(0.6f, false)));
  // The key went to Box alone: Kit lists it as its second item, which still counts as missing.
  EXPECT_THAT(Items(1), ElementsAre(Pair(1, false), Pair(0.6f, false), Pair(0.6f, false)));
  // Showing the mark is itself saved, which is why it appears only once.
  EXPECT_THAT(StoredSavedData(*this, "CollectionsUserData"),
              HasSubstr(R"("IsShownAsFoundInWindow":{"Value":true)"));

  // An item found while the window is open becomes opaque at once, but its mark waits for the next
  // opening. By then the key's mark is gone.
  Grant("trinket_bell");
  EXPECT_THAT(Items(0).back(), Pair(1, false));
  TapAndSettle(WindowNode(*this, "Close"));
  TapAndSettle(button);
  EXPECT_THAT(Items(0), ElementsAre(Pair(1, false), Pair(1, false), Pair(1, true)));
}

TEST_F(CollectionsWindow, TheMarkForAnItemFoundAgainStaysOutAfterARestart) {
  UseSmallTable();
  Launch();
  const Node& button = Place("ButtonCollections");
  // The second round grants a key that is already found, and the window is opened and closed after
  // each grant, so nothing is left to announce when the game restarts.
  for (int finds = 0; finds < 2; ++finds) {
    Grant("trinket_key");
    Frames(2);
    TapAndSettle(button);
    TapAndSettle(WindowNode(*this, "Close"));
  }
  Quit();
  UseSmallTable();
  Launch();
  EXPECT_FALSE(Place("ButtonCollections").Find("Alert")->IsActive());
}

TEST_F(CollectionsWindow, ACompleteCollectionIsClaimedOnceAndOnlyOnce) {
  UseSmallTable();
  Launch();
  Grant("trinket_key");
  Open();
  // The collection is one item short, so this tap must change nothing. The reward amounts are not
  // listed yet either; they appear once the bell is found.
  Tap(Claim(0));
  EXPECT_THAT(ShownTexts(Panel(0)), ElementsAre("Mr. Tavrin’s Music Box", "Get Reward"));
  EXPECT_EQ(FaceOfClaim(0), "button_grey");

  Grant("trinket_bell");
  EXPECT_THAT(ShownTexts(Panel(0)), ElementsAre(_, "200", "1", "Get Reward"));
  EXPECT_EQ(FaceOfClaim(0), "button_orange");
  Tap(Claim(0));
  // The second tap must not pay again: 200 coins, not 400.
  Tap(Claim(0));
  EXPECT_EQ(Coins(), 200);

  Quit();
  UseSmallTable();
  Launch();
  Open();
  // The claim has to survive the restart, so one more tap on the completed collection leaves the
  // coins at 200 and the compass count at 1.
  Tap(Claim(0));
  EXPECT_THAT(ShownTexts(Panel(0)), ElementsAre(_, "Completed"));
  EXPECT_EQ(FaceOfClaim(0), "button_green_pale");
  EXPECT_TRUE(Panel(0).Find("Completed")->IsActive());
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Count(rewards::BoosterType::Compass), 1);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(CollectionsWindow, ASaveThatDisagreesWithTheTableLosesAndGainsNothing) {
  // The save has to be stored before `Launch` for the game to start from it. Its only collection
  // has no row in the table.
  StoreSavedData(*this, "CollectionsUserData", R"({"Collections": {"Old": {"CollectionID": "Old"}}})");
  UseSmallTable();
  Launch();
  Grant("trinket_map");
  Grant("stray");
  Open();

  // The only panel is Kit's, with the map found and the key missing. Old gets a warning and no
  // panel, but its entry stays in the save; the unknown "stray" is logged as an error and is not
  // saved.
  EXPECT_EQ(WindowNode(*this, "Content").ChildCount(), 1u);
  EXPECT_THAT(Items(0), ElementsAre(_, Pair(1, true), Pair(0.6f, false)));
  EXPECT_EQ(FaceOfClaim(0), "button_grey");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("stray")));
  EXPECT_THAT(log.warnings, Contains(HasSubstr("collection Old")));
  EXPECT_THAT(StoredSavedData(*this, "CollectionsUserData"),
              AllOf(HasSubstr("Old"), Not(HasSubstr("stray"))));
  TapAndSettle(WindowNode(*this, "Close"));
  EXPECT_THAT(OpenWindowNames(*this), IsEmpty());
}

TEST_F(CollectionsWindow, ATappedItemIsNamedUntilTheNextPress) {
  UseSmallTable();
  InstallTable<CollectionItemConfig>(*this,
                                     R"({"trinket_key": {"ID": "trinket_key", "Localization": "Key"}})");
  Launch();
  Grant("trinket_key");
  Open();
  const Node& key = Panel(0).Find("Items")->Child(0);
  Tap(key);
  EXPECT_THAT(TooltipText(), ElementsAre("Key"));
  // The tap also puts out the mark the key had when the window opened.
  EXPECT_THAT(Items(0), Each(Pair(_, false)));
  // The tooltip sits at the point (0.5, 1) of the item's bounds, to within one unit.
  EXPECT_LT(glm::distance(UI().Find("UITooltipView")->Position(), key.Rect().WorldBounds().At({0.5f, 1})), 1);

  // The bell has no row in the item table, so this press closes the key's tooltip, logs an error
  // and opens no new one.
  Tap(Panel(0).Find("Items")->Child(1));
  EXPECT_THAT(TooltipText(), IsEmpty());
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("trinket_bell")));

  Tap(key);
  // Going back closes the tooltip just as a press does.
  Engine().GetInput().Back();
  Frames();
  EXPECT_THAT(TooltipText(), IsEmpty());
}

TEST_F(CollectionsWindow, TheGamesOwnCollectionsFitTheScreenAndScrollToTheLast) {
  // No small table is installed here, so the game's own collections are used, and granting each of
  // their items completes them.
  Launch();
  for (const auto* config : Get<ICollectionConfigProvider>().AllConfigs())
    for (const std::string& item : config->Items) Grant(item);
  Open();
  const size_t last = Collections().Collections.size() - 1;
  const Vec2 middle = ScreenPointOf(WindowNode(*this, "List"));
  // The drag covers 1200 units in two moves, and the wait lets the list come to rest before the
  // last button is tapped.
  Press(middle - Vec2(0, 600));
  Move(middle);
  Move(middle + Vec2(0, 600));
  Release(middle + Vec2(0, 600));
  Seconds(2);
  Tap(Claim(last));
  // The text proves that the tap reached the button, and so that the last panel was scrolled into
  // reach.
  EXPECT_THAT(ShownTexts(Claim(last)), ElementsAre("Completed"));

  for (const auto* item : Panel(last).GetComponentsInChildren<CollectionItemView>()) {
    Tap(item->GetNode());
    EXPECT_THAT(TooltipText(), SizeIs(1));
    // Checked for each item in turn, as the place and the text of the tooltip differ.
    EXPECT_THAT(LayoutFaults(*this, UI()), IsEmpty());
  }
  // This press closes the last tooltip, so the sizes are checked with the window alone.
  Press(middle);
  ExpectSoundLayoutAtEverySize();
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace game::collections
