/*
 * Checks the booster buttons of the HUD panel, from a tap to what is shown, spent and saved. A
 * test sets up the saved state with Give, spawns the panel with ShowHud, then taps with Press and
 * reads the button back with LookOf. The episode is replaced by a small double that can refuse a
 * use, while the store, the saved data and the shop window are the rig's own. A use draws on the
 * free one first, then on the amount in store, and with nothing left the press opens the shop.
 */
#include "game/boosters/booster_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/boosters/components.h"
#include "support/game/economy/economy_rig.h"
#include "support/windows/window_services.h"

namespace game::boosters {
namespace {

using namespace support;
using namespace testing;
using rewards::BoosterType;
using enum BoosterType;

/// Stands in for the episode that the boosters would act on.
struct Episode final : IBoosterService, IBoosterInfinityModeProvider {
  bool TryExecute(BoosterType boosterType) override {
    // Only accepted uses are recorded, so the tests can tell a press that reached the episode from
    // one that went to the shop.
    if (accepts) used.push_back(boosterType);
    return accepts;
  }
  const runtime::ReactiveProperty<bool>* IsInfinityModeFor(BoosterType boosterType) const override {
    // Null stands for a booster without an infinite mode, so the Hint and Magnet buttons are also
    // tested without the property.
    return boosterType == Compass ? &isCompassInfinite : nullptr;
  }

  bool accepts = true;
  std::vector<BoosterType> used;
  runtime::ReactiveProperty<bool> isCompassInfinite;
};

class BoosterButton : public Test {
 protected:
  BoosterButton() {
    RegisterComponents(rig.Engine().Components());
    rig.Install<BoostersUnlockedUserData>();
    // One object serves both interfaces, and the tests later change and read that same object. The
    // bindings come before Start, which sets the project going with them.
    rig.Project().BindInstance<IBoosterService>(episode);
    rig.Project().BindInstance<IBoosterInfinityModeProvider>(episode);
    rig.Project().Bind<BoosterViewModel::Factory>();
    rig.Start();
  }

  void Give(BoosterType booster, int amount, int timesUsed) {
    Saved().Unlock(booster);
    rig.Boosters().ChangeAmount(booster, amount);
    // Records uses straight in the saved data, with no press and nothing taken from the store.
    // With timesUsed at 0 the free use is still there.
    for (int use = 0; use < timesUsed; ++use) Saved().HandleUsingBooster(booster);
  }
  void ShowHud() {
    hud = rig.Spawn(
        R"({"layer": "UI", "components": {"Canvas": {}}, "children": [{"template": "kit/BoostersPanel"}]})");
    rig.Frames();
  }
  BoosterView& ViewOf(BoosterType booster) {
    // Search::All also has to reach the inactive buttons, or LookOf could never report a hidden
    // one.
    const auto views = hud->GetComponentsInChildren<BoosterView>(engine::Node::Search::All);
    // The result of the search is used unchecked, so the panel must hold a view for the booster
    // asked for.
    return **std::ranges::find(views, booster, &BoosterView::BoosterType);
  }
  void Press(BoosterType booster) {
    rig.Tap(ViewOf(booster).GetNode());
    rig.Frames(2);
  }
  /// "hidden", "plus", or its label.
  std::string LookOf(BoosterType booster) {
    const BoosterView& view = ViewOf(booster);
    if (!view.GetNode().IsActive()) return "hidden";
    if (view.Plus->IsActive()) return "plus";
    const auto texts = ShownTexts(view.GetNode());
    // A button with several texts, or none, gives the whole list, so a wrong look is readable in
    // the failure.
    return texts.size() == 1 ? texts.front() : PrintToString(texts);
  }
  BoostersUnlockedUserModel& Saved() { return rig.Get<BoostersUnlockedUserData>().Data(); }

  // Declared before the rig and so destroyed after it, because the rig's container refers to this
  // object.
  Episode episode;
  EconomyRig rig;
  runtime::Ref<engine::Node> hud;
};

TEST_F(BoosterButton, AppearsTheMomentItsOwnBoosterIsUnlocked) {
  ShowHud();
  EXPECT_EQ(LookOf(Magnet), "hidden");
  Saved().Unlock(Magnet);
  // No frame runs after the unlock: the button must react to the change itself.
  EXPECT_THAT((std::vector{LookOf(Hint), LookOf(Magnet), LookOf(Compass)}),
              ElementsAre("hidden", "Free", "hidden"));
}

TEST_F(BoosterButton, IsFreeOnceThenCostsOneThenOpensTheShop) {
  Give(Hint, 2, 0);
  ShowHud();
  // The first press is free and leaves 2, the second leaves 1, and the third takes the last one.
  // All three count as uses, hence the 3 saved under key 0, which is Hint.
  for (const char* look : {"2", "1", "plus"}) {
    Press(Hint);
    EXPECT_EQ(LookOf(Hint), look);
  }
  EXPECT_THAT(StoredSavedData(rig, "BoostersUnlockedUserData"), HasSubstr(R"("0":{"Value":3,)"));
  EXPECT_THAT(OpenWindowNames(rig), IsEmpty());

  Press(Hint);
  SettleWindows(rig);
  EXPECT_THAT(OpenWindowNames(rig), ElementsAre("WindowShop"));
  EXPECT_THAT(episode.used, ElementsAre(Hint, Hint, Hint));
  // A new amount replaces the plus with the number, again without a frame in between.
  rig.Boosters().ChangeAmount(Hint, 12);
  EXPECT_EQ(LookOf(Hint), "12");
}

TEST_F(BoosterButton, TheFreeUseNeedsNoneInStore) {
  Give(Magnet, 0, 0);
  ShowHud();
  EXPECT_EQ(LookOf(Magnet), "Free");
  Press(Magnet);
  // Here the label turns to 0 and not to a plus, but the next press opens the shop just the same.
  EXPECT_EQ(LookOf(Magnet), "0");
  Press(Magnet);
  SettleWindows(rig);
  EXPECT_THAT(episode.used, ElementsAre(Magnet));
  EXPECT_THAT(OpenWindowNames(rig), ElementsAre("WindowShop"));
}

TEST_F(BoosterButton, ARefusedUseCostsNeitherABoosterNorTheFreeUse) {
  Give(Hint, 2, 5);
  Give(Magnet, 2, 0);
  ShowHud();
  episode.accepts = false;
  Press(Hint);
  Press(Magnet);
  EXPECT_EQ(LookOf(Hint), "2");
  EXPECT_EQ(Saved().UsedTimes(Hint).Value(), 5);
  EXPECT_EQ(LookOf(Magnet), "Free");
}

TEST_F(BoosterButton, CostsNothingInInfiniteMode) {
  Give(Compass, 0, 1);
  ShowHud();
  EXPECT_EQ(LookOf(Compass), "plus");
  episode.isCompassInfinite.Set(true);
  Press(Compass);
  // The first press had nothing in store and the second has one, so both cases are covered. The 1
  // must still be there afterwards.
  rig.Boosters().ChangeAmount(Compass, 1);
  Press(Compass);
  EXPECT_EQ(LookOf(Compass), "∞");
  EXPECT_THAT(episode.used, SizeIs(2));
  EXPECT_EQ(rig.Boosters().GetAmount(Compass), 1);
}

TEST_F(BoosterButton, EveryLookFitsEveryScreen) {
  // Puts three looks side by side: a three-digit number, a plus and the free label.
  Give(Hint, 128, 1);
  Give(Magnet, 0, 1);
  Give(Compass, 0, 0);
  ShowHud();
  for (const engine::Vec2 size : kScreenSizes) {
    rig.Engine().GetScreen().size = size;
    rig.Frames(2);
    EXPECT_THAT(LayoutFaults(rig, *hud), IsEmpty());
  }
}

}  // namespace
}  // namespace game::boosters
