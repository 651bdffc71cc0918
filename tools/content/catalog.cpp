/*
 * Joins step results into the catalog: every built file with its size and digest, and every entry
 * with the files it depends on. Mentions in templates are first resolved to direct needs, from
 * file to file; each entry then follows those needs to the end. Entries, files and dependencies
 * pass through sorted containers, so the text does not depend on the order in which steps deliver
 * them.
 */
#include "content/catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace content {
namespace {

/// In the order of AssetType.
constexpr std::array kTypeNames = {"Sprite",      "SpriteSheet", "ObjectTemplate", "AudioClip",
                                   "ConfigAsset", "TextAsset",   "Scene"};
// A text that begins with one of these folders counts as a template path, so it is a fault if
// nothing was built there.
constexpr std::array<std::string_view, 5> kTemplateFolders = {"templates", "kit", "scenes", "configs",
                                                              "resources"};

using Files = std::map<std::string, StoredFile>;
/// A file to the files it names itself.
using Needs = std::map<std::string, std::set<std::string>>;

// A path without a slash is returned whole.
std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }
std::string AtlasFile(const std::string& sprite) { return "atlases/" + FirstFolder(sprite) + ".json"; }

// Sprites are collected from all results first, because a mention may come before the step that
// makes its sprite. For a sprite "ui/panel", the mentioning file needs atlases/ui.json, which in
// turn needs atlases/ui.pixels.
Needs ResolveMentions(std::span<const StepResult> results, const Files& files) {
  Needs needs;
  std::set<std::string> sprites;
  for (const StepResult& result : results) {
    for (const std::string& sprite : result.sprites) {
      sprites.insert(sprite);
      needs[AtlasFile(sprite)].insert("atlases/" + FirstFolder(sprite) + ".pixels");
    }
  }

  std::vector<std::string> faults;
  for (const StepResult& result : results) {
    for (const auto& [file, node, text, required] : result.mentions) {
      if (sprites.contains(text)) {
        needs[file].insert(AtlasFile(text));
      } else if (files.contains(text + ".json")) {
        needs[file].insert(text + ".json");
      } else if (required || files.contains(AtlasFile(text)) ||
                 std::ranges::count(kTemplateFolders, FirstFolder(text)) > 0) {
        // An optional text is a fault only if its first part names a built atlas or a template
        // folder. Something like "and/or" is otherwise taken as plain text and passed over.
        faults.push_back(fmt::format("{}: node {}: no sprite or template \"{}\"", file, node, text));
      }
    }
  }
  // Thrown only now, so that one build shows all the faults.
  if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
  return needs;
}

void Gather(const Needs& needs, const std::string& file, std::set<std::string>& reached) {
  const auto found = needs.find(file);
  // A file already reached is not followed again, which ends the recursion when templates mention
  // each other in a circle.
  if (!reached.insert(file).second || found == needs.end()) return;
  for (const std::string& needed : found->second) Gather(needs, needed, reached);
}

Json EntryJson(const Entry& entry, const Needs& needs) {
  std::set<std::string> dependencies;
  Gather(needs, entry.file, dependencies);
  // Gather counts the starting file as reached, but an entry does not depend on itself.
  dependencies.erase(entry.file);
  Json json = {{"address", entry.address},
               {"name", entry.name},
               {"type", kTypeNames.at(static_cast<std::size_t>(entry.type))},
               {"labels", entry.labels},
               {"file", entry.file}};
  if (!entry.sprite.empty()) json["sprite"] = entry.sprite;
  json["dependencies"] = dependencies;
  return json;
}

}  // namespace

Catalog MakeCatalog(std::span<const StepResult> results) {
  Catalog catalog;
  // Points into `results`, which stay alive throughout this function. The key lets a sprite and a
  // template share an address, but not two sprites.
  std::map<std::pair<std::string, AssetType>, const Entry*> entries;
  for (const StepResult& result : results) {
    for (const auto& file : result.files)
      if (!catalog.files.insert(file).second) throw ContentError(file.first, "is built twice");
    for (const Entry& entry : result.entries) {
      const auto [first, added] = entries.emplace(std::pair{entry.address, entry.type}, &entry);
      if (!added) {
        throw ContentError(
            entry.file, fmt::format("the address \"{}\" is taken by {}", entry.address, first->second->file));
      }
    }
  }

  // Needs the complete file list, so it must come after the loop above.
  const Needs needs = ResolveMentions(results, catalog.files);
  Json json = {{"entries", Json::array()}, {"files", Json::object()}};
  for (const auto& [key, entry] : entries) json["entries"].push_back(EntryJson(*entry, needs));
  for (const auto& [path, file] : catalog.files)
    json["files"][path] = {{"size", file.size}, {"sha256", file.sha256}, {"remote", file.remote}};
  catalog.text = json.dump();
  return catalog;
}

}  // namespace content
