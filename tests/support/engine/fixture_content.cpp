/*
 * Writes small assets into a rig's content folder and keeps the catalog in step with them. Each
 * Add method stores its files through AddFile, which records size and hash in the catalog in
 * memory, and then lists the asset through AddEntry, which also saves the catalog. The catalog is
 * read once, on first use, and afterwards the copy in memory is written out whole. The bytes of
 * added files are kept too, for MakeRemote to return.
 */
#include "support/engine/fixture_content.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/delivery/download_cache.h"

namespace support {

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kCatalogFile = "catalog.json";

// "fruit/Apple.png" gives "Apple".
std::string NameOf(const std::string& address) { return std::filesystem::path(address).stem(); }

}  // namespace

void FixtureContent::ClearCatalog() {
  // Both members are made explicitly, because AddEntry takes a reference to the array and would
  // throw on a null.
  _catalog = std::make_shared<Json>(Json{{"entries", Json::array()}, {"files", Json::object()}});
  Save();
}

void FixtureContent::AddTemplate(const std::string& address, const std::string& json, const Labels& labels) {
  AddFile("templates/" + address + ".json", json);
  AddEntry(address, "ObjectTemplate", "templates/" + address + ".json", labels);
}

void FixtureContent::AddConfig(const std::string& address, const std::string& json, const Labels& labels) {
  AddFile("configs/" + address + ".json", json);
  AddEntry(address, "ConfigAsset", "configs/" + address + ".json", labels);
}

void FixtureContent::AddText(const std::string& address, const std::string& text, const Labels& labels) {
  AddFile("texts/" + address, text);
  AddEntry(address, "TextAsset", "texts/" + address, labels);
}

// The address is part of the bytes, so clips of different addresses also differ in their hash.
void FixtureContent::AddClip(const std::string& address, const Labels& labels) {
  AddFile("sounds/" + address, "the sound of " + address);
  AddEntry(address, "AudioClip", "sounds/" + address, labels);
}

// The atlas holds one sprite named like the atlas itself, and the entry points at the atlas file.
void FixtureContent::AddSprite(const std::string& address, const Labels& labels) {
  AddAtlas(address, {address});
  AddEntry(address, "Sprite", "atlases/" + address + ".json", labels);
}

void FixtureContent::AddSheet(const std::string& address, const std::vector<std::string>& sprites,
                              const Labels& labels) {
  AddAtlas(address, sprites);
  AddEntry(address, "SpriteSheet", "atlases/" + address + ".json", labels);
}

// The file must have been added through this object, since the returned bytes come from its own
// record. Flagging it in the catalog and deleting the local copy go together: the game then has to
// fetch it.
std::string FixtureContent::MakeRemote(const std::string& file) {
  Catalog()["files"].at(file)["remote"] = true;
  std::filesystem::remove(_rig.Get<engine::AppSettings>().contentDir / file);
  Save();
  return _files.at(file);
}

Json& FixtureContent::Catalog() {
  // After ClearCatalog this is already set, so the built catalog is not read back in.
  if (_catalog) return *_catalog;
  const engine::ContentStore& content = _rig.Engine().Content();
  if (std::filesystem::exists(content.PathOf(kCatalogFile)))
    _catalog = std::make_shared<Json>(Json::parse(content.ReadFile(kCatalogFile)));
  else
    ClearCatalog();
  return *_catalog;
}

void FixtureContent::AddFile(const std::string& file, const std::string& bytes) {
  _files[file] = bytes;
  _rig.WriteContent(file, bytes);
  // Adding a file again also clears an earlier remote flag, in line with the local copy just
  // written.
  Catalog()["files"][file] = {{"size", bytes.size()}, {"sha256", engine::Sha256(bytes)}, {"remote", false}};
}

void FixtureContent::AddAtlas(const std::string& name, const std::vector<std::string>& sprites) {
  Json atlas = {{"size", {4, 4}}, {"sprites", Json::object()}};
  // Every sprite gets the same record, so the sprites of a sheet differ by name alone.
  for (const std::string& sprite : sprites)
    atlas["sprites"][sprite] =
        Json::parse(R"({"size": [1, 1], "pivot": [0.5, 0.5], "levels": [[0, 0, 4, 4]]})");
  AddFile("atlases/" + name + ".json", atlas.dump());
  AddFile("atlases/" + name + ".pixels", "the pixels of " + name);
}

void FixtureContent::AddEntry(const std::string& address, const std::string& type, const std::string& file,
                              const Labels& labels) {
  Json entry = {
      {"address", address}, {"name", NameOf(address)}, {"type", type}, {"labels", labels}, {"file", file}};
  if (type == "Sprite") entry["sprite"] = address + "/" + address;
  // The prefix matches both "Sprite" and "SpriteSheet", as both need the pixels. For the sprite
  // "apple_ui" the entry names "apple_ui/apple_ui" and depends on "atlases/apple_ui.pixels".
  if (type.starts_with("Sprite")) entry["dependencies"] = {"atlases/" + address + ".pixels"};

  auto& entries = Catalog()["entries"].get_ref<Json::array_t&>();
  // Both address and type have to match, so one address can hold, say, a sprite and a template
  // side by side.
  std::erase_if(entries, [&](const Json& old) { return old["address"] == address && old["type"] == type; });
  entries.push_back(std::move(entry));
  Save();
}

void FixtureContent::Save() { _rig.WriteContent(kCatalogFile, _catalog->dump()); }

}  // namespace support
