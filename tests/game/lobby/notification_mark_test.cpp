/*
 * Runs the attention mark of a navigation button through its life: it pops in, bounces at
 * intervals, can be hidden and shown again, and shrinks away when destroyed. The fixture spawns
 * the view with its picture as a child, and the tests move time and read the picture's scale and
 * height.
 */
#include "game/lobby/notification_mark.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/lobby/components.h"
#include "support/engine/engine_rig.h"

namespace {

using namespace engine;
using game::lobby::UINavigationButtonAlertView;

class AttentionMark : public testing::Test {
 protected:
  AttentionMark() {
    game::lobby::RegisterComponents(rig.Engine().Components());
    rig.Engine().Start();
    Node& node = rig.Spawn(R"({"components": {"UINavigationButtonAlertView": {"alertImage": "Mark"}},
                               "children": [{"name": "Mark", "position": [0, 5]}]})");
    mark = node.GetComponent<UINavigationButtonAlertView>();
    picture = node.Find("Mark");
  }
  ~AttentionMark() override { EXPECT_THAT(rig.log.errors, testing::IsEmpty()); }

  // The picture is spawned at y = 5, so this is zero at rest.
  float Height() const { return picture->LocalPosition().y - 5; }

  support::EngineRig rig;
  runtime::Ref<UINavigationButtonAlertView> mark;
  runtime::Ref<Node> picture;
};

TEST_F(AttentionMark, PopsInThenBouncesAfterASecondAndEveryThreeFromThere) {
  EXPECT_EQ(picture->LocalScale().x, 0);
  rig.Seconds(.2);
  EXPECT_GT(picture->LocalScale().x, 1);
  rig.Seconds(.75);
  EXPECT_EQ(picture->LocalScale().x, 1);
  EXPECT_EQ(Height(), 0);
  // The loop starts 0.95 seconds in, just before the first bounce. One pass takes 0.4 + 2.6 = 3
  // seconds, the time between bounces, so each pass meets the same phase.
  for (int bounce = 0; bounce < 2; ++bounce) {
    rig.Seconds(.4);
    EXPECT_NEAR(Height(), 30, .5);
    rig.Seconds(2.6);
    EXPECT_EQ(Height(), 0);
  }
}

TEST_F(AttentionMark, HiddenInMidAirItStaysThereUntilItsNextBounceEnds) {
  rig.Seconds(1.15);
  mark->SetActive(false);
  const float cutOffAt = Height();
  ASSERT_GT(cutOffAt, 10);
  rig.Seconds(5);

  // Shown again, the mark neither pops in anew nor drops: it keeps its height until a bounce
  // brings it down.
  mark->SetActive(true);
  rig.Seconds(.05);
  EXPECT_EQ(picture->LocalScale().x, 1);
  EXPECT_EQ(Height(), cutOffAt);
  rig.Seconds(1.8);
  EXPECT_EQ(Height(), 0);
}

TEST_F(AttentionMark, DestroyedInMidAirItLandsShrinksAndGoes) {
  rig.Seconds(1.2);
  mark->Destroy();
  EXPECT_EQ(Height(), 0);
  rig.Seconds(.25);
  // The reference turns false once the node is gone, so the picture must outlive the view by 0.25
  // seconds but not by 0.35.
  ASSERT_TRUE(picture);
  EXPECT_LT(picture->LocalScale().x, .7f);
  rig.Seconds(.1);
  EXPECT_FALSE(picture);
}

}  // namespace
