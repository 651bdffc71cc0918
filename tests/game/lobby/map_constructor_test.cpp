/*
 * Has LobbyMapConstructor write the season areas of a small map to a JSON file and reads that file
 * back through LobbySeasonAreasSchemesProvider, so that writer and reader are held to one format.
 * The file is written below Assets and has to be copied to the resources path before the provider
 * is created.
 */
#include "game/lobby/map_constructor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/lobby/components.h"
#include "game/lobby/season_areas.h"
#include "support/engine/engine_rig.h"

namespace {

using namespace game::lobby;

TEST(LobbyMapConstructor, WritesALayoutThatTheGameReadsBackInOrder) {
  support::EngineRig rig;
  game::lobby::RegisterComponents(rig.Engine().Components());
  // Pin A gives the default position and pin B the unique one, both relative to the area at (x,
  // 10).
  const auto area = [](const std::string& season, float x) {
    return fmt::format(
        R"({{"name": "Area", "position": [{}, 10], "components": {{"SeasonAreaSchemeView": {{"SeasonID": "{}"}}}},
      "children": [{{"name": "A", "position": [0.0625, 1.23456], "components": {{"StandardEpisodePinView": {{}}}}}},
                   {{"name": "B", "position": [3, 0], "components": {{"StandardEpisodePinViewUnique": {{}}}}}}]}})",
        x, season);
  };
  const auto map = rig.ReadTemplate(
      fmt::format(R"({{"components": {{"LobbyMapConstructor": {{}}}}, "children": [{}, {}, {}]}})",
                  area("Winter", 1), area("Autumn", 2), area("Winter", 9)));

  map->Root().RequireComponent<LobbyMapConstructor>().WriteSeasonAreas(rig.folder.Path());
  rig.WriteContent("resources/LobbyMapConfig/season_areas.json",
                   rig.folder.Read("Assets/Balance/Resources/LobbyMapConfig/season_areas.json"));

  LobbySeasonAreasSchemesProvider areas(rig.Engine().Content());
  // Winter occurs twice but is listed once, in the place of its first area.
  ASSERT_THAT(areas.AllSeasonsSchemes(),
              testing::ElementsAre(testing::Key("Winter"), testing::Key("Autumn")));
  // The first Winter area counts: 1 + 0.0625 and 10 + 1.23456, kept to three decimals. The area at
  // 9 would give 9.062.
  EXPECT_EQ(areas.GetSeasonAreaSchemeFor("Winter").PositionLocationDefaultVector2(),
            engine::Vec2(1.062f, 11.235f));
  EXPECT_EQ(areas.GetSeasonAreaSchemeFor("Autumn").PositionLocationUniqueVector2(), engine::Vec2(5, 10));
  EXPECT_THROW(areas.GetSeasonAreaSchemeFor("Spring"), std::out_of_range);
}

}  // namespace
