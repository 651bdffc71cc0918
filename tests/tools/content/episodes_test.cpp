/*
 * Composes locations and episodes from short texts and checks the rules that keep an episode fair:
 * items can be seen and tapped, filler does not pass for a goal, and impossible requests are
 * refused with the row at fault. A text becomes a Location, and a Location with an episode row
 * becomes a Stage, whose pieces the tests inspect. Most checks are limits rather than fixed
 * positions, since the placing varies with the seed or address. The pictures come from the real
 * content folder and art set, so changes there can move the results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <span>

#include "build_paths.h"
#include "content/episodes/episode.h"
#include "content/episodes/episode_steps.h"

namespace content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Dense enough that careless placing would bury items, with a river down the middle of the right half.
constexpr const char* kMeadow = R"(goals red-apple key snail
clutter tomato bell
containers chest
heaps haystack
floors grass
prop cow size=1.5 sound=cow
ground grass A8D672
path water 6CC4EC width=3 5,22 5,-22
scatter oak count=45 on=grass
scatter cow count=25 on=grass
scatter bush count=90 on=grass
)";

class Episodes : public testing::Test {
 protected:
  // The file name given here is the one that the expected messages begin with, followed by the
  // row.
  Location Compose(const std::string& text) { return ComposeLocation(ParseRows("meadow.txt", text), _props); }
  static EpisodeRow Episode(const std::string& text) {
    return EpisodeRow(Row("episodes.txt:7", "episode " + text));
  }

  // Has to stay above _props, which is built from it: members are constructed in the order of
  // their declaration.
  Workshop _workshop{SourceTree(std::filesystem::path(kSourceDir) / "content"), ArtSet(kArtSetFile), {}};
  PropLibrary _props{_workshop};
};

/// Each item where it can be found, with the piece it is drawn as part of.
std::vector<std::pair<Piece, const Piece*>> Finds(const Stage& stage) {
  std::vector<std::pair<Piece, const Piece*>> finds;
  for (const Piece& piece : stage.pieces) {
    if (piece.role == Role::Item) finds.emplace_back(piece, &piece);
    // A piece with landings holds something, and each landing counts as one find: the held prop,
    // moved to that spot. It is paired with the holder, because the holder's place in the drawing
    // order decides what can cover it.
    for (const glm::vec2 landing : piece.landings) {
      finds.emplace_back(Piece::At(*piece.held, {}), &piece);
      finds.back().first.centre = landing;
    }
  }
  return finds;
}

TEST_F(Episodes, ItemsAreFairOnceEverythingIsInPlace) {
  const Location meadow = Compose(kMeadow);
  for (const char* seed : {"a", "b", "c"}) {
    const Stage stage = ComposeEpisode(
        meadow,
        Episode(std::string("Spring_1_s meadow goals=3 items=40 level=5 containers=3 heaps=3 seed=") + seed));
    const std::vector<const Piece*> order = stage.DrawingOrder();
    const auto finds = Finds(stage);
    // Loose items and those in containers and heaps add up to the number that the row asks for.
    ASSERT_EQ(finds.size(), 40);

    for (const auto& [item, drawnWith] : finds) {
      // The order runs from back to front, so the span holds just the pieces drawn after this one,
      // which are those that can cover it.
      const std::span inFront(std::ranges::find(order, drawnWith) + 1, order.end());
      const std::vector<glm::vec2> samples = item.Samples();
      const auto hidden = std::ranges::count_if(samples, [&](glm::vec2 point) {
        return std::ranges::any_of(inFront, [&](const Piece* other) { return other->Covers(point); });
      });
      // Fewer than half of the sample points may be covered: of 20 points, 9 pass and 10 fail.
      EXPECT_LT(hidden * 2, std::ssize(samples)) << seed;
      EXPECT_LT(item.centre.y, 15) << "under the top bar";
      // Y grows upwards and the origin is the middle of the scene, so this is the lower right
      // corner.
      EXPECT_FALSE(item.centre.x > 0 && item.centre.y < -15) << "under the boosters";
      EXPECT_NE(stage.ground.SurfaceAt(item.Foot()), "water");
      // A thumb-sized box about the item must not touch the hit box of another tappable piece, or
      // a tap could go to the wrong one. The item's own piece, or its holder, is left out.
      for (const Piece& other : stage.pieces)
        EXPECT_FALSE(&other != drawnWith && other.IsTappable() &&
                     other.HitBox().Overlaps(Box::Around(item.centre, kThumb)));
    }
  }
}

TEST_F(Episodes, NothingIsLeftInTheOpenOrAgainstAnAnimal) {
  const Location meadow = Compose(std::string(kMeadow) + "row bunting -8,-15 -8,10 count=8\n");
  const Stage stage = ComposeEpisode(meadow, Episode("Spring_1_s meadow goals=2 items=30 level=5"));
  // The episode's stage begins with the location's pieces in their number and appends its own, so
  // skipping that many leaves the added ones.
  for (const Piece& added : std::span(stage.pieces).subspan(meadow.stage.pieces.size())) {
    // An added piece has to be within 0.3 of some scenery that is not alive. The check after it
    // allows no contact with anything alive, but asks for no margin.
    EXPECT_TRUE(std::ranges::any_of(meadow.stage.pieces, [&](const Piece& other) {
      return !other.prop->alive && other.Reaches(added.Bounds().Grown(0.3f));
    })) << added.prop->name;
    EXPECT_TRUE(std::ranges::none_of(meadow.stage.pieces, [&](const Piece& other) {
      return other.prop->alive && other.Reaches(added.Bounds());
    })) << added.prop->name;
  }
}

TEST_F(Episodes, ClutterNeverLooksLikeAGoal) {
  // Seeking the key makes all five items keys. The snail is a goal of the location too, but is not
  // sought here, so it may serve as filler.
  const Stage stage =
      ComposeEpisode(Compose(kMeadow), Episode("Spring_1_s meadow goals=1 items=5 level=5 seek=key"));
  const auto count = [&](const char* name, Role role) {
    return std::ranges::count_if(
        stage.pieces, [&](const Piece& piece) { return piece.prop->name == name && piece.role == role; });
  };
  EXPECT_EQ(count("key", Role::Item), 5);
  EXPECT_EQ(count("key", Role::Filler), 0);
  EXPECT_GT(count("snail", Role::Filler), 0);
}

TEST_F(Episodes, TheItemLessonStartsWithTheNearestItemInTheOpen) {
  const Location meadow = Compose(kMeadow);
  const Stage stage =
      ComposeEpisode(meadow, Episode("Spring_1_n meadow goals=3 items=30 level=5 lesson=item"));
  // Distance is measured from the origin, the middle of the scene.
  const Piece nearest = std::ranges::min(Finds(stage), {}, [](const auto& find) {
                          return glm::length(find.first.centre);
                        }).first;
  EXPECT_LT(glm::length(nearest.centre), 3);
  // Measured against the location alone, without what the episode added: less than a tenth may be
  // hidden.
  EXPECT_LT(meadow.stage.OverlapOf(nearest).hidden, 0.1f);
}

TEST_F(Episodes, FillerKeepsToItsSurface) {
  const Location meadow = Compose(kMeadow);
  // The scatter rows ask for 160 pieces. Requiring more than 100 keeps the loop below from passing
  // on an almost empty meadow.
  EXPECT_GT(meadow.stage.pieces.size(), 100);
  // The river runs along x 5 and is 3 wide, so grass begins 1.5 to either side. The foot counts,
  // not the centre: a tree's crown may hang over the water.
  for (const Piece& piece : meadow.stage.pieces)
    EXPECT_GT(std::abs(piece.Foot().x - 5), 1.5f) << piece.prop->name;
}

TEST_F(Episodes, AFlippedSceneIsMirroredAndALiftedPropStaysInFrontOfItsTable) {
  const Location place =
      Compose("scene lunch\nput pie 0.5,-0.01 lift=0.6\nput table 0,0\nend\nput lunch 4,2 +flip scale=2");
  // The last piece in the order is the front one. The pie is written first and lifted, yet its
  // unlifted y of -0.01 is just below the table's 0, which puts it in front.
  const Piece& pie = *place.stage.DrawingOrder().back();
  EXPECT_EQ(pie.prop->name, "pie");
  // The flip mirrors the offset and the scale doubles it: 4 - 0.5 * 2 = 3.
  EXPECT_FLOAT_EQ(pie.centre.x, 3);
  // The lift is scaled along with the offset: 2 + (-0.01 + 0.6) * 2 = 3.18.
  EXPECT_NEAR(pie.Foot().y, 3.18f, 0.01f);
}

TEST_F(Episodes, FaultsInALocationNameTheirRow) {
  // Rows count from one and include blank lines and comments, so the unicycle is on row 3. A goal
  // that is also scenery is reported at the goals row, and a scene that contains itself at the row
  // inside it.
  for (const auto& [text, message] : std::initializer_list<std::pair<const char*, const char*>>{
           {"\n# a comment\nput unicycle 0,0", "meadow.txt:3: there is no picture \"unicycle\""},
           {"put oak:tartan 0,0", "meadow.txt:1: there is no palette"},
           {"put oak 0;0", "meadow.txt:1: \"0;0\" is not a point"},
           {"put oak 0,0 size=2", "meadow.txt:1: \"put\" has no option \"size\""},
           {"plant oak 0,0", "meadow.txt:1: \"plant\" is not a verb"},
           {"goals key\nput key 0,0", "meadow.txt:1: \"key\" is also in the scenery"},
           {"goals key\nprop lock picture=key size=2\nput lock 0,0",
            "meadow.txt:1: \"key\" is also in the scenery, as \"lock\""},
           {"prop cat sound=cat\nput cat 0,0 0.1,0\nput cat 0,0.1", "meadow.txt:3: three tappable things"},
           {"area grass 00FF00 0,0 4,4 4,0 0,5", "meadow.txt:1: the outline crosses itself"},
           {"scene loop\nput loop 0,0\nend\nput loop 0,0", "meadow.txt:2: a scene contains itself"}}) {
    EXPECT_THAT([&] { Compose(text); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST_F(Episodes, AnEpisodeThatCannotBeFairIsRefused) {
  const Location meadow = Compose(kMeadow);
  // The meadow lists three goals, so a row that asks for four cannot be met. The messages begin
  // with the place that the fixture gives to its episode rows.
  for (const auto& [text, message] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Spring_5_s meadow goals=3 items=16", "episodes.txt:7: a timed episode"},
           {"Spring_1_s meadow goals=4 items=9", "episodes.txt:7: 4 goals cannot be made"},
           {"Spring_1_s meadow goals=3 items=3 heaps=1", "episodes.txt:7: there are too few items"},
           {"Spring_2_n meadow goals=3 items=9 containers=1 heaps=1 lesson=container",
            "episodes.txt:7: the container lesson"}}) {
    EXPECT_THAT([&] { ComposeEpisode(meadow, Episode(text)); },
                ThrowsMessage<ContentError>(HasSubstr(message)));
  }
  // One boulder on bare snow gives not even a single item a fair place, so the refusal here comes
  // from the placing and names the prop.
  const Location snowfield = Compose("goals envelope\nfloors snow\nground snow E8E4F0\nput boulder 0,0");
  EXPECT_THAT([&] { ComposeEpisode(snowfield, Episode("Winter_1_s snowfield goals=1 items=1")); },
              ThrowsMessage<ContentError>(HasSubstr("no fair place left for \"envelope\"")));
}

TEST_F(Episodes, TheSameSourcesGiveTheSameBytesAndEachEpisodeItsOwnDeal) {
  const std::vector<Step> steps = PlanEpisodes(_workshop);
  const auto farm = std::ranges::find(steps, "locations/clover_farm.txt", &Step::name);
  // Stops the test here, since the next line dereferences the step.
  ASSERT_NE(farm, steps.end());
  // Runs the same step twice in one process, so state carried over from the first run would show
  // as a difference.
  EXPECT_TRUE(farm->run().files == farm->run().files);

  const Location meadow = Compose(kMeadow);
  // No seed is given and the rest of the row is the same, so the address alone has to make the two
  // deals differ.
  const auto firstFind = [&](const std::string& address) {
    return Finds(ComposeEpisode(meadow, Episode(address + " meadow goals=3 items=9"))).front().first.centre;
  };
  EXPECT_NE(firstFind("Spring_1_s"), firstFind("Spring_2_s"));
}

}  // namespace
}  // namespace content
