/*
 * Parses the JSON table of contents into files and entries and answers lookups by key, internal id
 * or path. The constructor reads the files first, because each entry resolves its file and
 * dependencies to pointers into that map; the entries are then listed under their address and
 * labels. These pointers stay good because map nodes do not move on insertion, nor when the
 * catalog itself is moved.
 */
#include "engine/delivery/catalog.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/content/file_names.h"
#include "runtime/json.h"

namespace engine {

using namespace runtime;

namespace {

constexpr size_t kSha256Digits = 64;

constexpr auto kResourceTypes = std::to_array<EnumName<ResourceType>>({
    {ResourceType::Sprite, "Sprite"},
    {ResourceType::SpriteSheet, "SpriteSheet"},
    {ResourceType::ObjectTemplate, "ObjectTemplate"},
    {ResourceType::AudioClip, "AudioClip"},
    {ResourceType::ConfigAsset, "ConfigAsset"},
    {ResourceType::TextAsset, "TextAsset"},
    {ResourceType::Scene, "Scene"},
});

ResourceType ReadType(const JsonReader& json) {
  const auto found = std::ranges::find(kResourceTypes, json.As<std::string>(), &EnumName<ResourceType>::name);
  // The dereference below relies on `Fail` not returning, since the end iterator must not be read.
  if (found == kResourceTypes.end()) json.Fail("unknown asset type");
  return found->value;
}

CatalogFile ReadFile(std::string_view path, const JsonReader& json) {
  CatalogFile file{.path = std::string(path),
                   .size = json.At("size").As<uint64_t>(),
                   .sha256 = json.At("sha256").As<std::string>()};
  json("remote", file.remote);
  if (!StaysInsideFolder(path)) json.Fail("the name leads outside the content folder");
  // The cache compares this text with its own lower-case digest and uses it as a file name, so
  // nothing but those digits may pass.
  if (file.sha256.size() != kSha256Digits ||
      file.sha256.find_first_not_of("0123456789abcdef") != std::string::npos)
    json.Fail("the checksum is no SHA-256");
  return file;
}

CatalogEntry ReadEntry(const JsonReader& json, const Catalog& catalog) {
  CatalogEntry entry;
  entry.location.PrimaryKey = json.At("address").As<std::string>();
  entry.location.ResourceType = ReadType(json.At("type"));
  entry.name = json.At("name").As<std::string>();
  entry.file = json.At("file").As<std::string>();
  entry.location.InternalId = entry.file;
  if (entry.location.ResourceType == ResourceType::Sprite) {
    entry.sprite = json.At("sprite").As<std::string>();
    if (!StaysInsideFolder(entry.sprite)) json.Fail("the sprite's name leads outside the content folder");
    // Ids must be unique, so a sprite is known by its own name rather than by its file, which
    // other sprites may name too: "ui/coin" becomes "ui/coin.sprite".
    entry.location.InternalId = entry.sprite + ".sprite";
  }

  std::vector<std::string> needed;
  json("dependencies", needed);
  // The entry's own file joins its dependencies, so it gets the same listing check and is
  // downloaded with them if it is remote.
  needed.push_back(entry.file);
  for (const std::string& path : needed) {
    const CatalogFile* file = catalog.FindFile(path);
    if (!file) json.Fail("the file \"" + path + "\" is not listed");
    if (file->remote) entry.remoteFiles.push_back(file);
  }
  return entry;
}

template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

Catalog::Catalog(std::string_view json, std::string source) {
  const JsonDocument document(json, std::move(source));
  for (const auto& [path, file] : document.Root().At("files").Members())
    _files.emplace(path, ReadFile(path, file));

  for (const JsonReader& row : document.Root().At("entries").Elements()) {
    const CatalogEntry entry = ReadEntry(row, *this);
    const auto [stored, isNew] = _entries.emplace(entry.location.InternalId, entry);
    if (!isNew) row.Fail("the asset is listed twice");

    std::vector<std::string> keys;
    row("labels", keys);
    keys.push_back(entry.location.PrimaryKey);
    // The set drops repeats, so an entry whose label equals its address is still listed once under
    // that key.
    for (const std::string& key : std::set(keys.begin(), keys.end()))
      _entriesByKey[key].push_back(&stored->second);
  }
}

// Starts from the first key's entries, which each further key narrows or extends. With a = {1, 2,
// 3} and b = {2, 3, 4}, an intersection gives {2, 3}, a union {1, 2, 3, 4} and `None` {1, 2, 3}.
// An unknown key counts as an empty list, so it empties an intersection.
std::vector<const CatalogEntry*> Catalog::Find(const KeySet& keySet) const {
  using Entries = std::vector<const CatalogEntry*>;
  const auto entriesOf = [this](const std::string& key) {
    const Entries* entries = FindIn(_entriesByKey, key);
    return entries ? *entries : Entries();
  };
  if (keySet.keys.empty()) return {};

  Entries found = entriesOf(keySet.keys.front());
  for (size_t i = 1; i < keySet.keys.size(); ++i) {
    const Entries others = entriesOf(keySet.keys[i]);
    if (keySet.mergeMode == MergeMode::Intersection) {
      std::erase_if(found, [&](const CatalogEntry* entry) { return std::ranges::count(others, entry) == 0; });
    } else if (keySet.mergeMode == MergeMode::Union) {
      for (const CatalogEntry* entry : others)
        if (std::ranges::count(found, entry) == 0) found.push_back(entry);
    }
  }
  return found;
}

const CatalogEntry* Catalog::FindEntry(std::string_view internalId) const {
  return FindIn(_entries, internalId);
}

const CatalogFile* Catalog::FindFile(std::string_view path) const { return FindIn(_files, path); }

}  // namespace engine
