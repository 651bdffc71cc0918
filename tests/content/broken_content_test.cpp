/*
 * Damages a writable copy of the game content and checks that the content checks report the damage
 * in words that lead to its source. Table and catalog tests patch JSON files, read the result as
 * `GameContent` and search the list of faults. The episode test builds small scenes from JSON
 * snippets, writes them over a real episode and runs one `EpisodeCheck` on each. There fair scenes
 * stand beside unfair ones, so a check that is too strict fails as well as one that is too lax.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/checks.h"
#include "runtime/json.h"

// Each check is shown the built content with one thing broken, and has to say what and where.
namespace content_check {
namespace {

using namespace testing;
using engine::Vec2;
using runtime::Json;

// Changes add up: a later patch of the same file works on what earlier ones left. The rig lives as
// long as this object, so keep it alive while content read from it is in use.
class BrokenContent {
 public:
  /// `patch` is merged over the file's JSON; a null removes a member.
  void Patch(const std::string& file, const std::string& patch) {
    Json json = Json::parse(_rig.Engine().Content().ReadFile(file));
    // A merge patch joins objects member by member but replaces arrays whole, so a patch with
    // `"Items": ["lost"]` leaves that one item and no others.
    json.merge_patch(Json::parse(patch));
    _rig.WriteContent(file, json.dump());
  }
  void RemoveFromCatalog(const std::string& address) {
    Json catalog = Json::parse(_rig.Engine().Content().ReadFile("catalog.json"));
    // Erasing needs the array itself, not the JSON value around it. `get_ref` throws if "entries"
    // is not an array. The asset's file stays on disk; the catalog just no longer leads to it.
    std::erase_if(catalog["entries"].get_ref<Json::array_t&>(),
                  [&](const Json& entry) { return entry["address"] == address; });
    _rig.WriteContent("catalog.json", catalog.dump());
  }
  // Each node is raw JSON text and is pasted in as it is. The whole template is replaced, so
  // nothing of the real episode or of an earlier case remains.
  void ReplaceEpisode(const std::string& address, const std::vector<std::string>& nodes) {
    _rig.WriteContent(fmt::format("templates/episodes/{}.json", address),
                      fmt::format(R"({{"children": [{}]}})", fmt::join(nodes, ",")));
  }
  GameContent Read() { return GameContent(_rig.Get<engine::AppSettings>().contentDir); }

 private:
  support::EngineRig _rig;
};

// `patch` is merged over one row of the table and `fault` is a part of the expected message. A
// patch of `{}` changes nothing: it expects a further fault of a row that an earlier entry has
// already broken.
struct BrokenRow {
  std::string table;
  std::string row;
  std::string patch;
  std::string fault;
};

// All patches are applied before the check runs once, so the cases must not hide one another. Each
// needs a line that starts with its own table and row; other faults may be present too, since one
// broken row can cause several.
void ExpectFaults(Faults (*check)(GameContent&), const std::vector<BrokenRow>& cases) {
  BrokenContent broken;
  for (const auto& [table, row, patch, fault] : cases)
    broken.Patch(fmt::format("resources/Tables/{}.json", table),
                 fmt::format(R"({{"sheetData": {{"{}": {}}}}})", row, patch));
  GameContent content = broken.Read();
  const Faults faults = check(content);
  for (const auto& [table, row, patch, fault] : cases)
    EXPECT_THAT(faults.lines,
                Contains(AllOf(StartsWith(fmt::format("resources/Tables/{}.json: {}: ", table, row)),
                               HasSubstr(fault))));
}

// The narrative cases break a different row each, which keeps their messages apart. In the first,
// season Spring and episode 9 lead to the address "Spring_9_n". The rows "new" and "New" do not
// come from a broken reference: they are added, and the check has to notice what they lack.
TEST(BrokenTables, ADanglingReferenceNamesItsRow) {
  ExpectFaults(
      CheckReferences,
      {{"NarrativeEpisodeConfig", "1", R"({"SeasonEpisode": {"Episode": 9}})", R"(address "Spring_9_n")"},
       {"NarrativeEpisodeConfig", "2", R"({"SeasonEpisode": {"SeasonID": "Monsoon"}})",
        R"(no row "Monsoon")"},
       {"NarrativeEpisodeConfig", "3", R"({"DialogueFinish": "lost"})", R"(DialogConfig has no row "lost")"},
       {"NarrativeEpisodeConfig", "4", R"({"NarrativeTaskLocalization": "lost"})", R"(no row "lost")"},
       {"NarrativeEpisodeConfig", "5", R"({"NarrativeTaskLocalization": "mute"})", "Tasks/mute.ogg"},
       {"NarrativeEpisodeConfig", "6", R"({"CharacterID": "Nobody"})", R"(brings no "Nobody_item")"},
       {"NarrativeEpisodeConfig", "7", R"({"rewards": [{"CollectionItem": "lost"}]})", R"(no row "lost")"},
       {"DialogConfig", "start_1", R"({"Phrases": ["lost"]})", R"(PhraseData has no row "lost")"},
       {"PhraseData", "start_1_1", R"({"LocalizationKey": "lost"})", R"(PhrasesTextsData has no row "lost")"},
       {"PhraseData", "start_1_2", R"({"CharacterID": "Nobody"})", R"(no template "Nobody")"},
       {"PhraseData", "new", R"({"ID": "new", "CharacterID": "Grandpa"})", "Phrases/new.ogg"},
       {"PhrasesTextsData", "start_2_1", R"({"Text": ""})", "its text is empty"},
       {"CollectionConfig", "MusicBox", R"({"Items": ["lost"]})",
        R"(CollectionItemConfig has no row "lost")"},
       {"CollectionConfig", "Souvenirs", R"({"rewards": []})", "completing it gives nothing"},
       {"CollectionItemConfig", "new", R"({"ID": "new"})", "it has no name"},
       {"CollectionItemConfig", "new", "{}", R"(the label Common brings no "new")"},
       {"SeasonConfig", "New", R"({"ID": "New", "StarsPoints": [1, 2, 3, 4, 5]})", "no place on the map"},
       {"SeasonConfig", "New", "{}", "Clouds_New"},
       {"SeasonConfig", "New", "{}", "bg_music_New"}});
}

// The two counts go wrong in opposite directions. 99 standard episodes promise an address that
// does not exist, "Spring_99_s", while 0 unique ones leave the pool empty and the existing
// Winter_1_u without a use.
TEST(BrokenTables, AMissingFaceOrSoundAndWrongCountsAreFound) {
  BrokenContent broken;
  broken.RemoveFromCatalog("right_tap");
  broken.Patch("atlases/Grandpa.json", R"({"sprites": {"FaceSad": null}})");
  broken.Patch("resources/StaticDataManual/standard_episodes_count.json",
               R"({"Configs": {"Spring": {"EpisodesCount": 99}, "Winter": {"EpisodesUniqueCount": 0}}})");
  GameContent content = broken.Read();
  EXPECT_THAT(CheckReferences(content).lines,
              IsSupersetOf({EndsWith(R"(PhraseData.json: start_5_1: the sheet "Grandpa" has no FaceSad)"),
                            EndsWith(R"(SeasonConfig.json: Spring: nothing has the address "Spring_99_s")"),
                            EndsWith(R"(right_tap.score: labels: the label Sounds brings no "right_tap")"),
                            EndsWith("SeasonConfig.json: Winter: its unique pool is empty"),
                            EndsWith("episodes.txt: Winter_1_u: no pool counts it and the story skips it")}));
}

// Values are pushed far past a limit so that small changes to the game's balance do not upset the
// test. Star points fail at both ends: 1 to 5 are earned in 0.0 episodes, and 900,000 take too
// many.
TEST(BrokenTables, APriceOrRewardThatStrandsOrGrindsNamesItsRow) {
  ExpectFaults(
      CheckProgression,
      {{"NarrativeEpisodeConfig", "3", R"({"SeasonEpisode": {"SeasonID": "Spring"}})", "the second season"},
       {"SeasonConfig", "Summer", R"({"UnlockPrice": {"Value": 9000}})", "a new player arrives with"},
       {"SeasonConfig", "Autumn", R"({"UnlockPrice": {"Value": 9000}})",
        "costs more than 6 standard episodes"},
       {"SeasonConfig", "Winter",
        R"({"StandardRewardsDependingOnStars": [[{"BoosterType": "Hint", "Value": 1}]]})", "must pay coins"},
       {"SeasonConfig", "Spring", R"({"StarsPoints": [1, 2, 3, 4, 5]})", "five stars take 0.0 episodes"},
       {"SeasonConfig", "Summer", R"({"StarsPoints": [1, 2, 3, 4, 900000]})", "five stars take"},
       {"CollectionConfig", "MusicBox", R"({"Items": ["trinket_lantern"]})", "by the end of episode 10"},
       {"CollectionConfig", "Souvenirs", R"({"Items": ["collection_souvenirs"]})", "in the whole game"}});
}

TEST(BrokenCatalog, ADanglingSpriteNamesItsTemplate) {
  BrokenContent broken;
  broken.Patch("atlases/boosters.json", R"({"sprites": {"magnet": null}})");
  GameContent content = broken.Read();
  // Exactly one fault is allowed here. It has to name the template that uses the sprite, although
  // the damage was done in the atlas.
  EXPECT_THAT(
      CheckCatalog(content).lines,
      ElementsAre(AllOf(StartsWith("templates/boosters/MagnetOnField.json"), HasSubstr("Horseshoe"))));
}

/// A sprite of the interface's atlas, whose units are a hundredth of the world's at scale 1.
std::string Prop(const std::string& sprite, Vec2 at, float scale = 1, int order = 0) {
  // The scale is divided by 100 to turn the atlas's units into those of the world, so a scale of 1
  // is written as 0.01. Doubled braces are literal ones for the formatter.
  return fmt::format(R"({{"position": [{}, {}], "scale": {},
                         "components": {{"SpriteRenderer": {{"Sprite": "{}", "Order": {}}}}}}})",
                     at.x, at.y, scale / 100, sprite, order);
}

/// An opaque square of 2 x 2.
std::string Wall(Vec2 at, int order = 0) { return Prop("ui/square", at, 25, order); }

/// A coin of 0.64 across.
std::string Item(Vec2 at, const std::string& id = "key") {
  // The collider takes the taps, and the group keeps the coin's drawing order together with its
  // parent's. The name "key" is the default since most cases do not care which item is sought.
  return fmt::format(R"({{"position": [{}, {}], "children": [{}], "components":
                         {{"BoxCollider": {{}}, "DrawOrderGroup": {{}}, "SearchedItemView": {{"ID": "{}"}}}}}})",
                     at.x, at.y, Prop("ui/coin", {0, 0}, 0.5f), id);
}

/// At the origin; its item comes to rest at `landing`.
std::string Producer(bool isHeap, Vec2 landing) {
  Json node = {{"template", isHeap ? "kit/EpisodeHeap" : "kit/EpisodeContainer"},
               {"components", {{"ProducerView", {{"ID", "box"}}}}},
               {"overrides",
                {{"Picture", Json::parse(Prop("ui/gift", {0, 0}))}, {"Item", Json::parse(Item({0, 0}))}}}};
  // The landing place is a named node: a heap looks for "Point", a container for "Mouth".
  const Json point = {{"name", isHeap ? "Point" : "Mouth"}, {"position", {landing.x, landing.y}}};
  if (isHeap) {
    // Indexing creates "Points" as null, and the first `push_back` turns it into an array. A heap
    // needs both steps, the name in this list and the node itself among the children.
    node["components"]["ProducerView"]["Points"].push_back("Point");
    node["children"].push_back(point);
  } else {
    // A container's template already has a mouth, so it is overridden in place instead of being
    // added as a child.
    node["overrides"]["Mouth"] = point;
  }
  return node.dump();
}

std::string Heap(Vec2 landing) { return Producer(true, landing); }
std::string Chest(Vec2 landing) { return Producer(false, landing); }

// The sound's name is also the component's ID. A name without a clip, such as "dodo", is therefore
// enough to break the animal.
std::string Animal(const std::string& sound, Vec2 at) {
  return fmt::format(R"({{"template": "kit/EpisodeAnimal", "position": [{}, {}],
                         "components": {{"DecorViewInteractableWithSound": {{"ID": "{}"}}}}}})",
                     at.x, at.y, sound);
}

/// An animal that cannot answer a tap.
std::string StillAnimal(Vec2 at) {
  Json node = Json::parse(Animal("cow", at));
  // Replaces the animation layers with a single one that knows "Idle" alone, so the state "Tap"
  // cannot be found.
  node["components"]["Animator"]["Layers"] =
      Json::parse(R"([{"Default": "Idle", "States": [{"Name": "Idle"}]}])");
  return node.dump();
}

// Most rules get a scene just inside the limit and one just outside. A coin at the origin reaches
// 0.32 to each side. A wall at 1.06 has its edge at 0.06 and leaves more than half of it visible;
// at 0.94 the edge is at -0.06 and some 38% remains, which is a fault.
TEST(BrokenEpisode, EachUnfairnessIsFoundAndItsFairNeighbourPasses) {
  struct Case {
    std::vector<std::string> nodes;
    /// Empty for a fair episode.
    std::string fault;
    // The address chooses the rules as well as the file. The standard episode suits most cases,
    // while Spring_1_n and Spring_2_n bring demands of the tutorial: an item in the open, and a
    // container within its hole that releases by animation.
    std::string address = "Spring_1_s";
  };
  const std::vector<Case> cases = {
      {{Wall({0, 0})}, "nothing is sought"},
      {{Item({0, 0}, "bell")}, R"(the item "bell" has no name)"},
      {{Item({0, 0}, "anchor")}, R"(the item "anchor" has no icon)"},
      {{Item({0, 0}), Animal("dodo", {3, 3})}, R"(no clip "dodo")"},

      {{Item({0, 0}), Wall({1.06f, 0})}, ""},
      {{Item({0, 0}), Wall({0.94f, 0})}, "key at (0.00, 0.00) is only 3"},
      {{Wall({0, 0}), Item({0, 0})}, ""},
      {{Wall({0, 0}, 1), Item({0, 0})}, "is only 0% visible"},
      {{Item({0, 0}), Prop("ui/ring", {0, 0})}, ""},
      {{Chest({0, 2}), Wall({0, 0})}, "box at (0.00, 0.00) is only 0%"},
      {{Heap({3, 0}), Wall({3, 0})}, "key at (3.00, 0.00) is only 0%"},

      {{Item({-9, -17}), Item({9, 14})}, ""},
      {{Item({9, -17})}, "cannot be brought clear of the HUD"},
      {{Item({-9.5f, 17})}, "cannot be brought clear of the HUD"},
      {{Heap({10.2f, 0})}, "key at (10.20, 0.00) cannot be brought clear"},

      {{Item({0, 0}), Prop("ui/clock", {3, 3})}, ""},
      {{Item({0, 0}), Prop("ui/coin", {3, 3})}, "the scenery coin at (3.00, 3.00) has the picture"},
      {{Chest({0, 0}), Prop("ui/Coin_small", {3, 3})}, "the scenery Coin_small"},

      {{Item({0, 0}), Animal("cow", {0.7f, 0}), Animal("pig", {1.4f, 0})}, ""},
      {{Chest({0, 0.3f}), Animal("cow", {0.7f, 0})}, "take taps at one point"},
      {{Item({0, 0}), StillAnimal({3, 3})}, R"(has no state "Tap")"},

      {{Item({2, 2}), Item({9, 14})}, "", "Spring_1_n"},
      {{Item({9, 14})}, "the nearest item must lie in the open", "Spring_1_n"},
      {{Item({0, 0}), Wall({1.1f, 0})}, "the nearest item must lie in the open", "Spring_1_n"},
      {{Chest({0, 0.3f})}, "", "Spring_2_n"},
      {{Heap({0, 0.3f})}, "must release by animation", "Spring_2_n"},
      {{Chest({0, 2})}, "lies outside the tutorial's hole", "Spring_2_n"}};

  BrokenContent broken;
  // Both changes are made before the content is read. They leave "bell" without a name and
  // "anchor" without an icon, for the cases at the top of the list.
  broken.Patch("resources/Tables/ItemConfig.json", R"({"sheetData": {"bell": null}})");
  broken.RemoveFromCatalog("anchor_ui");
  GameContent content = broken.Read();
  std::vector<PlayerView> views = CommonViews();
  EpisodeCheck check(content, views);
  for (const auto& [nodes, fault, address] : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(nodes, "\n")));
    // The episode is replaced after `Read`, just before it is checked. One `EpisodeCheck` thus
    // serves all cases, and must not answer from an episode it saw earlier under the same address.
    broken.ReplaceEpisode(address, nodes);
    const Faults faults = check.Run(address);
    // Needed beside the next check, because `Each` also accepts an empty list: without this line
    // an unfair scene that goes unnoticed would pass.
    EXPECT_EQ(faults.lines.empty(), fault.empty()) << fault << PrintToString(faults.lines);
    // Every fault found has to be the expected one, so a scene that breaks a second rule by
    // accident fails. For a fair scene the list is empty and there is nothing to match.
    EXPECT_THAT(faults.lines, Each(AllOf(StartsWith("episodes/episodes.txt: " + address), HasSubstr(fault))));
  }
}

}  // namespace
}  // namespace content_check
