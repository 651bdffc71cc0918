/*
 * Starts the game on a folder of built content and answers the checks' questions about it. Lookups
 * by address, label or file go to a catalog parsed here from catalog.json, while pools and story
 * addresses come from the running game's own services and tables. Templates combine the two: the
 * catalog gives the file and the game's content store loads it.
 */
#include "content/game_content.h"

#include <algorithm>
#include <stdexcept>

#include "game/progress/config/narrative_episode_config.h"
#include "game/progress/config/standard_episodes_count.h"
#include "game/progress/episode_address.h"
#include "runtime/json.h"

namespace content_check {

using namespace engine;
using namespace game;

GameContent::GameContent(const std::filesystem::path& folder)
    : _folder(folder), _game({.launch = {.contentDir = folder}}) {
  const std::string text = Store().ReadFile("catalog.json");
  _catalog = Catalog(text, "catalog.json");
  // The union asks for entries that match any of the keys, and with every address as a key that
  // covers the whole catalog.
  KeySet addresses{.mergeMode = MergeMode::Union};
  const runtime::JsonDocument document(text, "catalog.json");
  for (const runtime::JsonReader& entry : document.Root().At("entries").Elements())
    addresses.keys.push_back(entry.At("address").As<std::string>());
  // Holds pointers handed out by _catalog, so it is filled only once _catalog has its final value.
  _entries = _catalog.Find(addresses);
}

const CatalogEntry* GameContent::Find(const std::string& address, ResourceType type) const {
  // The catalog also answers to labels, so the primary key is compared again to leave only an
  // entry with this very address. One address may carry several types, hence the second test.
  for (const CatalogEntry* entry : _catalog.Find({{address}}))
    if (entry->location.PrimaryKey == address && entry->location.ResourceType == type) return entry;
  return nullptr;
}

bool GameContent::Preloads(const std::string& label, const std::string& name, ResourceType type) const {
  return std::ranges::any_of(_catalog.Find({{label}}), [&](const CatalogEntry* entry) {
    return entry->name == name && entry->location.ResourceType == type;
  });
}

std::vector<flow::IEpisodeSettings> GameContent::Pool(const std::string& seasonId, bool isUnique) {
  std::vector<flow::IEpisodeSettings> pool;
  const int count =
      Get<progress::IStandardEpisodesCountProvider>().GetStandardEpisodesCount(seasonId, isUnique);
  // Episodes are numbered from 1: a count of 3 gives 1, 2 and 3, and a count of 0 an empty pool.
  for (int number = 1; number <= count; ++number)
    pool.emplace_back(flow::EpisodeSettingsStandard{seasonId, number, 0, isUnique});
  return pool;
}

std::string GameContent::StoryAddress(const std::string& id) {
  // The table supplies the season and the number within it, which the address provider needs
  // besides the id.
  const progress::SeasonEpisode& place = Table<progress::NarrativeEpisodeConfig>().GetValue(id).SeasonEpisode;
  return Get<progress::IEpisodeAddressProvider>().Address(
      flow::EpisodeSettingsNarrative{id, place.SeasonID, place.Episode});
}

std::vector<std::string> GameContent::EpisodeAddresses() const {
  std::vector<std::string> addresses;
  for (const CatalogEntry* entry : _entries)
    if (entry->file.starts_with("templates/episodes/")) addresses.push_back(entry->location.PrimaryKey);
  return addresses;
}

TemplatePtr GameContent::LoadTemplate(const std::string& address) {
  const CatalogEntry* entry = Find(address, ResourceType::ObjectTemplate);
  if (!entry) throw std::runtime_error(fmt::format("there is no template \"{}\"", address));
  // The store is given the path without its extension, so "templates/episodes/a.json" would be
  // asked for as "templates/episodes/a".
  return Store().LoadTemplate(std::filesystem::path(entry->file).replace_extension());
}

}  // namespace content_check
