/*
 * Checks which part of its rectangle an image draws and where it can be touched. The drawing tests
 * read the vertices of the shown screen, mostly reduced by Columns to distinct x positions around
 * the middle, and compare them with numbers worked out from the rectangle and sprite. The touch
 * test asks the raycast instead.
 */
#include "engine/ui/image.h"

#include <set>

#include "ui_fixture.h"

namespace engine {
namespace {

struct Images : UiFixture {
  /// The distinct x of what is drawn, from the screen's middle.
  std::set<float> Columns() {
    std::set<float> columns;
    // Rounding makes vertices that differ by a fraction of a pixel fall together in the set.
    for (const Vertex& vertex : Vertices()) columns.insert(std::round(vertex.position.x - kMiddle.x));
    return columns;
  }
};

TEST_F(Images, CoverWhatTheirSettingsSay) {
  // The rectangle runs from -200 to 200, so a quarter fill ends at -100. The square coin is
  // limited by the height of 100. Rounded has borders of 36, giving -164 and 164, and half filled
  // it keeps its left border and ends at 0.
  const std::pair<std::string, std::set<float>> cases[] = {
      {R"({})", {-200, 200}},
      {R"({"Type": "Filled", "FillAmount": 0.25})", {-200, -100}},
      {R"({"Sprite": "ui/coin", "PreserveAspect": true})", {-50, 50}},
      {R"({"Sprite": "ui/coin", "Type": "Filled", "FillAmount": 0})", {}},
      {R"({"Sprite": "ui/coin", "Type": "Filled", "FillMethod": "Vertical", "FillAmount": 0.5})",
       {-200, 200}},
      {R"({"Sprite": "ui/rounded", "Type": "Sliced"})", {-200, -164, 164, 200}},
      {R"({"Sprite": "ui/rounded", "Type": "Filled", "FillAmount": 0.5})", {-200, -164, 0}}};
  for (const auto& [settings, columns] : cases) {
    Node& node = Show(R"({"rect": {"size": [400, 100]}, "components": {"Image": )" + settings + "}}");
    EXPECT_EQ(Columns(), columns) << settings;
    // Removed so that the next case's vertices are not mixed with these.
    node.Destroy();
  }
}

TEST_F(Images, KeepTheirCornersRoundWhenTooLowForThem) {
  Show(
      R"({"rect": {"size": [400, 36]}, "components": {"Image": {"Sprite": "ui/rounded", "Type": "Sliced"}}})");
  // Two borders of 36 do not fit into a height of 36, so both shrink to 18, across the width too:
  // -200 + 18 = -182.
  EXPECT_EQ(Columns(), (std::set<float>{-200, -182, 182, 200}));
}

TEST_F(Images, CutTheirSpriteRatherThanSqueezeItWhenFilled) {
  auto& image =
      Show<Image>(R"({"rect": {}, "components": {"Image": {"Sprite": "ui/star_full", "Type": "Filled"}}})");
  const auto whole = Vertices();
  image.SetFillAmount(0.4f);
  // At 0.4 the right edge must also sit at 0.4 of the texture range; a squeezed sprite would still
  // reach its full end.
  EXPECT_NEAR(Vertices().at(1).uv.x, std::lerp(whole.at(0).uv.x, whole.at(1).uv.x, 0.4f), 1e-6);
}

TEST_F(Images, CatchTouchesInTheirPaddingUnlessToldNotTo) {
  auto& image = Show<Image>(
      R"({"rect": {}, "components": {"Image": {"Color": "#00000000", "TouchPadding": [0, 30, 0, 0]}}})");
  // The rectangle reaches 50 from the middle and the padding adds 30 at the top only, so 75 hits
  // above and misses below. Full transparency does not prevent the hit.
  EXPECT_EQ(rig.Engine().Raycast(kMiddle + Vec2(0, 75)).size(), 1u);
  EXPECT_TRUE(rig.Engine().Raycast(kMiddle - Vec2(0, 75)).empty());
  image.SetRaycastTarget(false);
  EXPECT_TRUE(rig.Engine().Raycast(kMiddle).empty());
}

}  // namespace
}  // namespace engine
