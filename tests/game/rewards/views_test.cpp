/*
 * Spawns the reward and star templates in a started engine and reads back what they show. Each
 * test calls the setters of a view and then collects the pictures, texts or fill amounts from its
 * node tree. Hidden parts are expected to be missing from those lists, so the checks cover
 * visibility as well as content.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/components.h"
#include "game/rewards/reward_views.h"
#include "game/rewards/stars_view.h"
#include "support/assets/assets_rig.h"
#include "support/windows/window_services.h"

using namespace engine;
using namespace support;
using namespace testing;

namespace game::rewards {
namespace {

class RewardViews : public Test, public AssetsRig {
 protected:
  // The component types have to be known before a template that uses them is spawned.
  RewardViews() {
    RegisterComponents(Engine().Components());
    Engine().Start();
  }
};

TEST_F(RewardViews, EachKindShowsItsFirstRewardOrHides) {
  Load("trinket_key", assets::AssetType::Sprite);
  Node& row = Spawn(R"({"template": "kit/Rewards"})");
  // Collects the names in tree order, which is the order of the template and not that of the
  // rewards.
  const auto pictures = [&] {
    std::vector<std::string> names;
    for (const Image* image : row.GetComponentsInChildren<Image>()) names.push_back(image->GetSprite()->name);
    return names;
  };
  auto& view = row.RequireComponent<AmountableRewardsView>();

  // With `true` an amount of 1 goes without its text; below, with `false`, the trinket shows its
  // "1".
  view.Setup({Boosters(BoosterType::Magnet, 1)}, true);
  EXPECT_THAT(pictures(), ElementsAre("magnet"));
  EXPECT_THAT(ShownTexts(row), IsEmpty());

  // The null is skipped and the second coins are ignored, so the amount is 50 and not 57. No-ads
  // has a picture but no text.
  view.Setup({Boosters(BoosterType::Hint, 2), Coins(50), nullptr, Coins(7),
              std::make_shared<RewardNoAds>(true), std::make_shared<RewardCollectionItem>("trinket_key")},
             false);
  EXPECT_THAT(pictures(), ElementsAre("coin", "hint", "trinket_key", "no_ads"));
  EXPECT_THAT(ShownTexts(row), ElementsAre("50", "2", "1"));

  view.Setup({}, false);
  EXPECT_THAT(pictures(), IsEmpty());
}

TEST_F(RewardViews, StarsFillInProportionOrCountWhole) {
  auto& stars = Spawn(R"({"template": "kit/Stars"})").RequireComponent<StarsView>();
  // The value is spread from the left, at most 1 for each star: 2.25 gives 1, 1 and 0.25. Values
  // below 0 or above 5 are held at the ends.
  const std::pair<float, std::vector<float>> cases[] = {
      {-1, {0, 0, 0, 0, 0}}, {2.25f, {1, 1, 0.25f, 0, 0}}, {7.5f, {1, 1, 1, 1, 1}}};
  for (const auto& [value, fills] : cases) {
    stars.SetStars(value);
    for (size_t i = 0; i < fills.size(); ++i)
      EXPECT_EQ(stars.StarViews[i]->ActiveImage->FillAmount(), fills[i]) << value;
  }
  stars.SetStarsAsWholeNumbers(3);
  EXPECT_THAT(stars.GetNode().GetComponentsInChildren<StarView>(), SizeIs(3));
}

TEST_F(RewardViews, ThePercentageStandsOverItsStarUntilTheStarsChange) {
  auto& stars = Spawn(R"({"template": "kit/Stars"})").RequireComponent<StarsView>();
  // The percentage is cut, not rounded, so 0.456 reads 45%. Star 9 falls back to the last one, 4,
  // and 1.7 stops at 100%.
  const std::tuple<int, float, int, const char*> cases[] = {
      {1, 0.456f, 1, "45%"}, {9, 0.5f, 4, "50%"}, {0, 1.7f, 0, "100%"}};
  for (const auto& [asked, value, star, text] : cases) {
    stars.SetPercentageValueForStar(asked, value);
    Frames();
    EXPECT_THAT(ShownTexts(stars.GetNode()), ElementsAre(text));
    EXPECT_EQ(stars.TextValue->GetNode().Position() - stars.StarViews[star]->GetNode().Position(),
              Vec2(0, 105));
  }
  // Both ways of setting stars must remove the label, so it is shown once more before the second
  // is tried.
  stars.SetStars(1);
  EXPECT_THAT(ShownTexts(stars.GetNode()), IsEmpty());
  stars.SetPercentageValueForStar(0, 0);
  stars.SetStarsAsWholeNumbers(1);
  EXPECT_THAT(ShownTexts(stars.GetNode()), IsEmpty());
}

}  // namespace
}  // namespace game::rewards
