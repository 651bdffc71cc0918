/*
 * Loads sprites, fonts, sounds, texts and templates by their names in the content folder. Names
 * become paths in one place, which refuses those that lead outside and lets a locator redirect the
 * rest. Atlases and the font are remembered through weak pointers, so a repeated load shares one
 * that is still in use and reads again one that has been freed. Sprites leave here as pointers
 * that own their whole atlas.
 */
#include "engine/content/content_store.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/content/atlas.h"
#include "engine/content/file_names.h"
#include "engine/content/font.h"
#include "engine/files.h"
#include "engine/scene/template_reader.h"
#include "runtime/json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using runtime::JsonDocument;

}  // namespace

ContentStore::ContentStore(fs::path root, const Ports& ports, const ComponentRegistry& components)
    : _root(std::move(root)), _ports(ports), _components(components) {}

ContentStore::~ContentStore() = default;

// An empty locator ends the redirection, and files come from the root folder again.
void ContentStore::SetFileLocator(FileLocator locator) { _locator = std::move(locator); }

// The name is checked before the locator sees it. A locator that returns nothing leaves the file
// to the root folder; one that throws makes the load fail.
fs::path ContentStore::PathOf(const std::string& file) const {
  if (!StaysInsideFolder(file))
    throw std::runtime_error(fmt::format("\"{}\" is not inside the content folder", file));
  if (_locator)
    if (std::optional<fs::path> elsewhere = _locator(file)) return std::move(*elsewhere);
  return _root / file;
}

std::string ContentStore::ReadFile(const std::string& file) const { return ReadWholeFile(PathOf(file)); }

std::shared_ptr<const Atlas> ContentStore::LoadAtlas(const std::string& name) {
  // The entry of a freed atlas stays in the map, but its lock gives null, and the new atlas then
  // takes its place.
  if (const auto known = _atlases.find(name); known != _atlases.end())
    if (auto alive = known->second.lock()) return alive;
  const std::string file = "atlases/" + name + ".json";
  const JsonDocument description(ReadFile(file), file);
  auto atlas = std::make_shared<const Atlas>(description.Root(),
                                             _ports.textures.Load(PathOf("atlases/" + name + ".pixels")));
  // Remembered only once description and texture have both loaded, so a call after a failure tries
  // again.
  _atlases[name] = atlas;
  return atlas;
}

SpritePtr ContentStore::LoadSprite(const std::string& id) {
  // Only the first slash divides: "shop/coins/big" is the sprite "coins/big" of the atlas "shop".
  const size_t slash = id.find('/');
  if (slash == std::string::npos)
    throw std::runtime_error(fmt::format("\"{}\" is not a sprite's id, <atlas>/<name>", id));
  const std::string atlasName = id.substr(0, slash);
  const std::shared_ptr<const Atlas> atlas = LoadAtlas(atlasName);
  const auto found = atlas->sprites.find(id.substr(slash + 1));
  if (found == atlas->sprites.end())
    throw std::runtime_error(fmt::format("atlases/{}.json has no sprite \"{}\"", atlasName, id));
  // Points at the sprite but shares ownership of the atlas, so the atlas cannot be freed under it.
  // The address is stable because the map is not changed after construction.
  return {atlas, &found->second};
}

std::shared_ptr<const SpriteSheet> ContentStore::LoadSheet(const std::string& atlas) {
  const std::shared_ptr<const Atlas> loaded = LoadAtlas(atlas);
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->name = atlas;
  // Sprites come in the order of their names, as the map sorts them, and each one keeps the atlas
  // alive.
  for (const auto& [name, sprite] : loaded->sprites) sheet->sprites.emplace_back(loaded, &sprite);
  return sheet;
}

std::shared_ptr<const Font> ContentStore::LoadFont() {
  if (auto alive = _font.lock()) return alive;
  const JsonDocument metrics(ReadFile("font.json"), "font.json");
  auto font = std::make_shared<const Font>(metrics.Root(), LoadAtlas("font"));
  _font = font;
  return font;
}

std::shared_ptr<const AudioClip> ContentStore::LoadAudio(const std::string& file, std::string name) {
  auto clip = std::make_shared<AudioClip>();
  // The port still needs the name, so it may be moved from only after this call.
  clip->sound = _ports.audio.Load(PathOf(file), name);
  clip->name = std::move(name);
  return clip;
}

std::shared_ptr<const TextAsset> ContentStore::LoadText(const std::string& file, std::string name) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = ReadFile(file);
  asset->name = std::move(name);
  return asset;
}

TemplatePtr ContentStore::LoadTemplate(const std::string& path) {
  return TemplateReader(*this).ReadReferenced(path);
}

// For "configs/shop" this reads configs/shop.json and names the asset "shop".
std::shared_ptr<const ConfigAsset> ContentStore::LoadConfig(const std::string& path) {
  auto config = std::make_shared<ConfigAsset>();
  config->holder = TemplateReader(*this).Read(ReadFile(path + ".json"), path);
  config->name = fs::path(path).filename();
  return config;
}

std::optional<std::string> ContentStore::FindTextResource(const std::string& path) const {
  // Here a name that leads outside counts as not found; without this check `PathOf` would throw
  // for it.
  if (!StaysInsideFolder(path)) return std::nullopt;
  // When both files exist, the .json one wins.
  for (const char* extension : {".json", ".txt"}) {
    const std::string file = "resources/" + path + extension;
    std::error_code absent;
    if (fs::is_regular_file(PathOf(file), absent)) return ReadFile(file);
  }
  return std::nullopt;
}

}  // namespace engine
