#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/tables/sheet_data_provider.h"
#include "engine/delivery/catalog.h"
#include "game/flow/episode_settings.h"
#include "playtest/driver.h"
#include "runtime/type_id.h"

namespace content_check {

/// What an author has to open: a file of content/, and a row of it.
struct Place {
  std::string file;
  std::string row;
};

template <class Row>
Place PlaceOf(const Row& row) {
  return {fmt::format("resources/Tables/{}.json", runtime::TypeId::Of<Row>().Name()), row.ID};
}

inline Place PlaceOfEpisode(std::string address) { return {"episodes/episodes.txt", std::move(address)}; }

/// What is wrong, a line each: "<file>: <row>: <fault>".
struct Faults {
  template <class... Args>
  void Add(const Place& place, fmt::format_string<Args...> fault, Args&&... args) {
    lines.push_back(
        fmt::format("{}: {}: {}", place.file, place.row, fmt::format(fault, std::forward<Args>(args)...)));
  }

  std::vector<std::string> lines;
};

/// A folder of built content as the game reads it. The game is started on it and never stepped.
class GameContent {
 public:
  /// Throws, naming the table and the row, where the game would refuse to start.
  explicit GameContent(const std::filesystem::path& folder);

  const std::filesystem::path& Folder() const { return _folder; }
  engine::ContentStore& Store() { return _game.GetEngine().Content(); }
  template <class Service>
  Service& Get() {
    return _game.Get<Service>();
  }
  template <class Row>
  const core::ISheetDataProvider<Row>& Table() {
    return Get<core::ISheetDataProvider<Row>>();
  }

  const std::vector<const engine::CatalogEntry*>& Entries() const { return _entries; }
  /// Null when the catalog has none.
  const engine::CatalogEntry* Find(const std::string& address, engine::ResourceType type) const;
  /// Whether preloading `label` brings an asset of that name.
  bool Preloads(const std::string& label, const std::string& name, engine::ResourceType type) const;

  /// One round of a season's pool.
  std::vector<game::flow::IEpisodeSettings> Pool(const std::string& seasonId, bool isUnique);
  /// The address of the template of the story's episode `id`. Throws when the story has none.
  std::string StoryAddress(const std::string& id);
  /// The addresses of the templates that hold an episode, whether or not a table leads to them.
  std::vector<std::string> EpisodeAddresses() const;
  /// Throws when the catalog lacks it.
  engine::TemplatePtr LoadTemplate(const std::string& address);

 private:
  std::filesystem::path _folder;
  playtest::Driver _game;
  engine::Catalog _catalog;
  std::vector<const engine::CatalogEntry*> _entries;
};

}  // namespace content_check
