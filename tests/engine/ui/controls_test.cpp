/*
 * Drives buttons, toggles, sliders and scroll views with simulated touches at screen points. Show
 * puts a control on the screen, the rig presses, moves and releases, and the tests read back
 * values, sprites, offsets and the events counted by their subscriptions. Subscriptions are tied
 * to the control's own scope. Scrolling extends the fixture with a filled list for the tests that
 * need content taller than its view.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Controls = UiFixture;

TEST_F(Controls, AButtonClicksOnlyWhileInteractableAndShowsItsState) {
  auto& button = Show<Button>(R"({"template": "kit/Button"})");
  int clicks = 0;
  button.OnClick().Subscribe(button.Scope(), [&] { ++clicks; });
  const auto face = [&] { return button.TargetImage()->ShownSprite()->name; };
  const Text& label = *button.GetNode().GetComponentInChildren<Text>();

  button.SetSprite(rig.Engine().Content().LoadSprite("ui/button_orange"));
  // The outline was not set here: it follows from the sprite given to the button.
  EXPECT_EQ(label.Outline(), Color::Parse("#B45A0E"));
  rig.Press(kMiddle);
  EXPECT_EQ(face(), "button_orange_pressed");
  rig.Release(kMiddle);
  EXPECT_EQ(face(), "button_orange");
  EXPECT_EQ(clicks, 1);

  rig.Press(kMiddle);
  // Disabled in the middle of a press: the release that follows must not count as a click, and
  // neither must the later tap.
  button.SetInteractable(false);
  rig.Release(kMiddle);
  rig.Tap(kMiddle);
  EXPECT_EQ(face(), "button_grey");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AButtonRegainsItsShapeWhateverInterruptsThePress) {
  Node& button = Show(R"({"template": "kit/Button", "scale": 2})");
  const Vec2 labelPosition = button.Find("Label")->LocalPosition();
  rig.Press(kMiddle);
  rig.Seconds(0.2);
  // A held press shrinks the button below its own scale of 2, which is the state the interruption
  // has to undo.
  EXPECT_LT(button.LocalScale().x, 2);
  // The release arrives while the button is inactive and cannot be relied on to restore it, so the
  // shape must be back without it.
  button.SetActive(false);
  rig.Release(kMiddle);
  button.SetActive(true);
  EXPECT_EQ(button.LocalScale(), Vec2(2));
  EXPECT_EQ(button.Find("Label")->LocalPosition(), labelPosition);

  rig.Press(kMiddle);
  rig.Seconds(0.2);
  // A scale set from outside during the press wins: the release must not bring back the 2 from
  // before.
  button.SetLocalScale(Vec2(3));
  rig.Release(kMiddle);
  rig.Seconds(0.5);
  EXPECT_EQ(button.LocalScale(), Vec2(3));
}

TEST_F(Controls, AToggleFlipsAndReportsOnlyChanges) {
  auto& toggle = Show<Toggle>(R"({"template": "kit/Toggle"})");
  std::vector<bool> changes;
  toggle.OnValueChanged().Subscribe(toggle.Scope(), [&](bool on) { changes.push_back(on); });
  // The toggle is already on, so this reports nothing and the first reported change is the false
  // from the tap.
  toggle.SetOn(true);
  rig.Tap(kMiddle);
  EXPECT_FALSE(toggle.GetNode().Find("On")->IsActive());
  EXPECT_TRUE(toggle.GetNode().Find("Off")->IsActive());
  rig.Tap(kMiddle);
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(Controls, ASliderFollowsTapsAndDragsWithinItsRange) {
  // With the screen halved, touch points and layout units differ, so a slider that mixed them up
  // would miss the expected values. The middle is halved to match.
  rig.Engine().GetScreen().size /= 2;
  auto& slider = Show<Slider>(
      R"({"template": "kit/Slider", "components": {"Slider": {"Min": 1, "Max": 21, "WholeNumbers": true}}})");
  std::vector<float> values;
  slider.OnValueChanged().Subscribe(slider.Scope(), [&](float value) { values.push_back(value); });
  const Vec2 middle = kMiddle / 2.f;
  // Halfway between 1 and 21 lies 11. Three pixels are less than half a step, so the handle snaps
  // back to the exact middle.
  rig.Tap(middle + Vec2(3, 0));
  EXPECT_NEAR(rig.ScreenPointOf(*slider.GetNode().Find("Handle")).x, middle.x, 0.01);

  // Taken by its edge, the handle stays where it is.
  rig.Press(middle + Vec2(20, 0));
  // The drag counts from where the handle was taken: 31 pixels make two steps, from 11 to 13.
  rig.Move(middle + Vec2(20 + 31, 0));
  // The finger is now far below the slider and near the screen's right edge. The drag goes on
  // regardless, and the value stops at 21.
  rig.Move({539, 0});
  rig.Release({539, 0});
  slider.SetMaxValue(3);
  // A maximum below the minimum of 1 leaves the value at 1. Before that, the maximum of 3 pulled
  // it down from 21.
  slider.SetMaxValue(0);
  EXPECT_THAT(values, ElementsAre(11, 13, 21, 3, 1));
}

/// Ten buttons of 200 in a view of 600.
struct Scrolling : UiFixture {
  // The list is a member with an initializer, so it exists before this body fills it. The closing
  // frames let the layout size the content.
  Scrolling() {
    for (int i = 0; i < 10; ++i) {
      auto& button = rig.Spawn(R"({"template": "kit/Button", "rect": {"size": [0, 200]}})", &list.Content())
                         .RequireComponent<Button>();
      button.OnClick().Subscribe(button.Scope(), [this] { ++clicks; });
    }
    rig.Frames();
  }
  float Offset() { return list.Content().Rect().AnchoredPosition().y; }
  // Moves in four equal parts, then holds still before letting go. Forty resting frames let the
  // speed die down; with none, the release is a fling.
  void Drag(float distance, int restingFrames) {
    rig.Press(kMiddle);
    for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) rig.Move(kMiddle + Vec2(0, distance * share));
    rig.Frames(restingFrames);
    rig.Release(kMiddle + Vec2(0, distance));
  }

  // The furthest offset: 10 * 200 of content less the 600 in view.
  static constexpr float kEnd = 1400;
  int clicks = 0;
  ScrollRect& list =
      Show<ScrollRect>(R"({"template": "kit/ScrollList", "rect": {"anchor": [0.5, 0.5], "size": [600, 600]},
      "overrides": {"Content": {"components": {"VerticalLayoutGroup": {"Padding": 0, "Spacing": 0}}}}})");
};

TEST_F(Scrolling, FollowsAFingerWithoutPressingWhatIsUnderIt) {
  Drag(200, 40);
  rig.Seconds(1);
  EXPECT_NEAR(Offset(), 200, 1);
  EXPECT_EQ(clicks, 0);
  rig.Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, CoastsAfterAFlingAndSpringsBackFromEitherEnd) {
  Drag(-400, 40);
  // Pulled past its start, the content follows only in part, by less than 300 of the 400 dragged.
  EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  rig.Seconds(1);
  EXPECT_EQ(Offset(), 0);

  Drag(600, 0);
  rig.Seconds(3);
  // The drag itself accounts for 600; coasting covers the remaining 800 and ends exactly at the
  // limit.
  EXPECT_EQ(Offset(), kEnd);
  // Without entries there is nothing left to scroll, so the offset must return from 1400 to 0.
  for (Node* entry : list.Content().Children()) entry->Destroy();
  rig.Seconds(1);
  EXPECT_EQ(Offset(), 0);
}

TEST_F(Scrolling, AddsUpWheelNotchesAndFindsAChild) {
  rig.Move(kMiddle);
  for (int notch = 0; notch < 2; ++notch) {
    rig.Engine().GetInput().Wheel(-0.1f);
    rig.Frames();
  }
  rig.Seconds(0.5);
  // Each notch is worth 160. The second comes while the list may still be gliding and must add to
  // the target, not replace it.
  EXPECT_NEAR(Offset(), 320, 0.01);

  // Child 5 spans 1000 to 1200, so centring it takes an offset of 1100 - 300 = 800. Child 9 would
  // need 1600 and is held at 1400.
  list.ScrollTo(list.Content().Child(5));
  EXPECT_EQ(rig.ScreenPointOf(list.Content().Child(5)), kMiddle);
  list.ScrollTo(list.Content().Child(9), 0.2f);
  rig.Seconds(0.3);
  EXPECT_EQ(Offset(), kEnd);
}

TEST_F(Controls, ARowScrollsSidewaysOnly) {
  auto& row = Show<ScrollRect>(
      R"({"template": "kit/ScrollRow", "overrides": {"Content": {"children": [{"rect": {"size": [3000, 100]}}]}}})");
  rig.Press(kMiddle);
  rig.Move(kMiddle + Vec2(-300, 200));
  EXPECT_EQ(row.Content().Rect().AnchoredPosition(), Vec2(-300, 0));
}

TEST_F(Controls, OfTheKitSuitAThumb) {
  constexpr float kThumb = 110;
  for (const std::string name :
       {"Button", "ButtonBlue", "ButtonOrange", "ButtonRed", "ButtonGrey", "RoundButton", "SquareButton",
        "GlyphButton", "CloseButton", "Toggle", "Slider"}) {
    Node& control = Show(R"({"template": "kit/)" + name + R"("})");
    // The number is added to both coordinates, which probes two opposite corners of a 110 by 110
    // square, 55 from the middle. Contains accepts further nodes in the hit list.
    for (const float corner : {-kThumb / 2, kThumb / 2})
      EXPECT_THAT(rig.Engine().Raycast(kMiddle + corner), testing::Contains(runtime::Ref(control))) << name;
  }
}

}  // namespace
}  // namespace engine
