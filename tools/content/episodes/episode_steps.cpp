/*
 * Plans the build steps that turn the text sources of locations, the lobby map and episodes into
 * templates, tables and atlases. Planning reads the episode table only to learn which locations
 * are in use; when a step runs, it reads its sources again, so steps hand nothing to each other. A
 * location or the map goes from rows through ComposeLocation to a TemplateWriter, which adds its
 * atlas after the last node is written. Bad input ends the work through Fail or ContentError,
 * naming the row or file at fault.
 */
#include "content/episodes/episode_steps.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <glm/common.hpp>
#include <set>

#include "content/base/files.h"
#include "content/episodes/dice.h"
#include "content/episodes/episode.h"
#include "content/episodes/template_writer.h"

namespace content {
namespace {

constexpr const char* kSharedFolder = "locations/shared";
constexpr const char* kMapFile = "locations/lobby_map.txt";
constexpr const char* kEpisodesFile = "episodes/episodes.txt";
constexpr const char* kItemsFile = "episodes/items.txt";

constexpr int kIconPixels = 160;
// The widest step between cloud centres. CloudBank rounds the number of steps up, so the real
// spacing is this or a little tighter.
constexpr glm::vec2 kCloudSpacing{4.4f, 2.5f};

std::vector<Row> ReadRows(const SourceTree& sources, const std::string& file) {
  return ParseRows(file, sources.Read(file));
}

/// A file all of whose rows have one verb and differ in their first word.
std::vector<Row> ReadTable(const SourceTree& sources, const std::string& file, const std::string& verb) {
  std::vector<Row> rows = ReadRows(sources, file);
  // Callers use the first word as a key or a file name, so a second row with the same word fails
  // instead of replacing the first.
  std::set<std::string> names;
  for (const Row& row : rows) {
    if (row.Verb() != verb) row.Fail(fmt::format("only \"{}\" rows belong in this file", verb));
    if (!names.insert(row.Word(1)).second) row.Fail(fmt::format("\"{}\" is listed twice", row.Word(1)));
  }
  return rows;
}

// The EpisodeRow constructor checks the name and options of each row, so a bad episode stops every
// step that reads the table, not only that of its own location.
std::vector<EpisodeRow> ReadEpisodes(const SourceTree& sources) {
  std::vector<EpisodeRow> episodes;
  for (Row& row : ReadTable(sources, kEpisodesFile, "episode")) episodes.emplace_back(std::move(row));
  return episodes;
}

// The shared files come first because rows are worked through in order: sets and scenes must be
// known before the location's own rows name them.
std::vector<Row> ReadLocation(const SourceTree& sources, const std::string& file) {
  std::vector<std::string> files = sources.List(kSharedFolder, ".txt");
  files.push_back(file);
  std::vector<Row> rows;
  for (const std::string& part : files) std::ranges::move(ReadRows(sources, part), std::back_inserter(rows));
  return rows;
}

// Planning names a step by this path and BuildLocation picks its episodes by comparing with it, so
// both must build it here.
std::string LocationFile(const EpisodeRow& episode) { return "locations/" + episode.location + ".txt"; }

Products BuildLocation(const Workshop& workshop, const std::string& file) {
  PropLibrary props(workshop);
  const std::vector<Row> rows = ReadLocation(workshop.sources, file);
  const Location location = ComposeLocation(rows, props);

  // An episode may draw any of the location's goals, so each goal needs its item row, even one
  // that no episode happens to use now.
  const std::vector<Row> items = ReadTable(workshop.sources, kItemsFile, "item");
  for (const Prop* goal : location.goals) {
    if (std::ranges::none_of(items, [&](const Row& item) { return item.Word(1) == goal->name; }))
      throw ContentError(file, fmt::format("the goal \"{}\" has no row in {}", goal->name, kItemsFile));
  }

  Products products;
  // One writer takes all episodes of the location, and a single atlas follows after the loop.
  TemplateWriter writer(Stem(file), location, props.Get("sparkle", rows.back()));
  for (const EpisodeRow& episode : ReadEpisodes(workshop.sources)) {
    // The table lists the episodes of all locations, while this step builds those of one.
    if (LocationFile(episode) != file) continue;
    const Json root = {{"components", {{"EpisodeView", Json::object()}}},
                       {"children", writer.Nodes(ComposeEpisode(location, episode))}};
    products.files["templates/episodes/" + episode.address + ".json"] = root.dump();
  }
  writer.AddAtlas(products);
  return products;
}

/// Staggered rows of `cloud` over `area`, with only glimpses of the land between them.
Stage CloudBank(const Prop& cloud, const Box& area, Dice dice) {
  // An area of 10 by 5 needs 2.27 by 2 steps, rounded up to 3 by 2, so the real step is 3.33 by
  // 2.5. Both loops include the last index, which puts clouds on both edges: 4 by 3, or 12 in all.
  const glm::ivec2 counts = glm::ceil(area.Size() / kCloudSpacing);
  const glm::vec2 step = area.Size() / glm::vec2(counts);
  Stage bank;
  for (int y = 0; y <= counts.y; ++y) {
    for (int x = 0; x <= counts.x; ++x) {
      Piece piece = Piece::At(cloud, {}, dice.Between(0.9f, 1.2f));
      piece.flip = dice.Chance(0.5f);
      // Odd rows shift half a step to the left, so their clouds cover the gaps of the rows above
      // and below. The random offset of up to 0.4 then breaks up the grid.
      piece.centre = area.low + step * glm::vec2(x, y) + glm::vec2(y % 2 == 0 ? 0 : -step.x / 2, 0) +
                     dice.Between(glm::vec2(-0.4f), glm::vec2(0.4f));
      // A smaller depth is nearer the viewer, so lower clouds overlap the ones above them.
      piece.depth = piece.centre.y;
      bank.pieces.push_back(std::move(piece));
    }
  }
  return bank;
}

// `key` is the option that holds the point. The config wants named coordinates where PointJson
// gives them by index.
Json PinPosition(const Row& season, const std::string& key) {
  const Json point = PointJson(season.ToPoint(season.Text(key)));
  return {{"x", point[0]}, {"y", point[1]}};
}

Products BuildMap(const Workshop& workshop) {
  PropLibrary props(workshop);
  const std::vector<Row> rows = ReadLocation(workshop.sources, kMapFile);
  const Location map = ComposeLocation(rows, props);
  TemplateWriter writer(Stem(kMapFile), map, props.Get("sparkle", rows.back()));
  const Json labels = Json::array({"Lobby"});

  Products products;
  products.files["templates/map/LobbyMap.json"] = Json{
      {"labels", labels},
      {"components",
       {{"BoxCollider", {{"Size", PointJson(kField.Size())}}}, {"TouchProviderView", Json::object()}}},
      {"children", writer.Nodes(map.stage)}}.dump();

  Json areas = Json::object();
  // ComposeLocation stores season rows unread, so their options are checked only here.
  for (const Row& season : map.seasons) {
    season.Allow({"pin", "unique", "cloud"});
    const std::string& id = season.Word(1);
    areas[id] = {{"SeasonID", id},
                 {"PositionLocationDefault", PinPosition(season, "pin")},
                 {"PositionLocationUnique", PinPosition(season, "unique")}};
    // The points after the season's id span the area to cover. The id seeds the dice, so adding or
    // editing another season leaves these clouds as they are.
    const Stage clouds =
        CloudBank(props.Get(season.Text("cloud"), season), Box::Spanning(season.PointsFrom(2)), Dice(id));
    products.files["templates/map/Clouds_" + id + ".json"] =
        Json{{"labels", labels}, {"children", writer.Nodes(clouds, 1)}}.dump();
  }
  products.files["resources/LobbyMapConfig/season_areas.json"] = Json{{"seasonAreaSchemes", areas}}.dump();
  // The clouds went through the same writer as the map, so this waits until the last season is
  // done.
  writer.AddAtlas(products);
  return products;
}

void AddItems(const Workshop& workshop, Products& products) {
  Json table = Json::object();
  Json atlas = {{"defaults", {{"size", 1}, {"pixelsPerUnit", kIconPixels}}}};
  for (const Row& item : ReadTable(workshop.sources, kItemsFile, "item")) {
    item.Allow({});
    const std::string& id = item.Word(1);
    if (!workshop.artSet.Has(id)) item.Fail(fmt::format("the art set has no icon \"{}\"", id));
    // All words after the id form the name, so `item apple Red Apple` is shown as "Red Apple".
    table[id] = {{"ID", id}, {"ItemName", fmt::format("{}", fmt::join(item.WordsFrom(2), " "))}};
    atlas["sprites"][id + "_ui"] = {{"icon", id}, {"address", id + "_ui"}};
  }
  products.files["resources/Tables/ItemConfig.json"] = Json{{"sheetData", table}}.dump();
  products.files["art/goal_icons/atlas.json"] = atlas.dump();
}

// Within a season and pool, numbers must run 1, 2, 3 in file order, which makes the last number
// equal to the count. After 1 and 2, a row numbered 4 fails with "the next number in this pool is
// 3".
void AddEpisodeCounts(const Workshop& workshop, Products& products) {
  std::map<std::string, std::map<std::string, int>> pools;
  for (const EpisodeRow& episode : ReadEpisodes(workshop.sources)) {
    const int next = ++pools[episode.season][episode.pool];
    if (episode.number != next) episode.row.Fail(fmt::format("the next number in this pool is {}", next));
  }
  Json counts = Json::object();
  // Not const, because asking for a pool without episodes inserts it with a count of 0. Narrative
  // episodes are checked above but have no count in the output.
  for (auto& [season, sizes] : pools) {
    counts[season] = {{"ID", season},
                      {"EpisodesCountsByStars", {{"0", sizes["s"]}}},
                      {"EpisodesCount", sizes["s"]},
                      {"EpisodesUniqueCount", sizes["u"]}};
  }
  products.files["resources/StaticDataManual/standard_episodes_count.json"] =
      Json{{"Configs", counts}}.dump();
}

Products BuildTables(const Workshop& workshop) {
  Products products;
  AddItems(workshop, products);
  AddEpisodeCounts(workshop, products);
  return products;
}

}  // namespace

// The steps run later and hold a reference to the workshop, so it must outlive them.
std::vector<Step> PlanEpisodes(const Workshop& workshop) {
  const SourceTree& sources = workshop.sources;
  // Shared rows and props can change any location, so each step that composes one lists them all
  // as inputs.
  const auto sharedAnd = [&](std::vector<std::string> inputs) {
    for (const char* folder : {kSharedFolder, "locations/props"})
      std::ranges::move(sources.List(folder), std::back_inserter(inputs));
    return inputs;
  };

  std::vector<Step> steps;
  if (sources.Has(kMapFile))
    steps.push_back({kMapFile, "episodes", sharedAnd({kMapFile}), [&] { return BuildMap(workshop); }});
  if (!sources.Has(kEpisodesFile)) return steps;

  steps.push_back(
      {kEpisodesFile, "episodes", {kEpisodesFile, kItemsFile}, [&] { return BuildTables(workshop); }});
  std::set<std::string> planned;
  for (const EpisodeRow& episode : ReadEpisodes(sources)) {
    const std::string file = LocationFile(episode);
    if (!sources.Has(file)) episode.row.Fail("there is no " + file);
    // Many episodes may share a location, but only the first adds its step. The path is captured
    // by value because `file` is gone after this turn of the loop.
    if (planned.insert(file).second)
      steps.push_back({file, "episodes", sharedAnd({file, kEpisodesFile, kItemsFile}),
                       [&workshop, file] { return BuildLocation(workshop, file); }});
  }
  return steps;
}

}  // namespace content
