/*
 * Decides which classes an entry can be requested as, and loads it through the content store.
 * `LoadEntry` looks at the requested class only for sprites, so `CanLoadAs` has to have agreed to
 * it first.
 */
#include "engine/delivery/entry_loading.h"

#include <filesystem>

#include "engine/content/content_store.h"

namespace engine {
namespace {

AssetPtr SheetOf(SpritePtr sprite) {
  const auto sheet = std::make_shared<SpriteSheet>();
  sheet->name = sprite->name;
  // The move comes after the name is read, since it empties `sprite`, which must not be null on
  // entry.
  sheet->sprites = {std::move(sprite)};
  return sheet;
}

}  // namespace

bool CanLoadAs(const CatalogEntry& entry, AssetClass type) {
  if (type == AssetClass::Of<Asset>()) return true;
  switch (entry.location.ResourceType) {
    case ResourceType::Sprite:
      return type == AssetClass::Of<Sprite>() || type == AssetClass::Of<SpriteSheet>();
    case ResourceType::SpriteSheet:
      return type == AssetClass::Of<SpriteSheet>();
    case ResourceType::ObjectTemplate:
      return type == AssetClass::Of<Template>();
    case ResourceType::AudioClip:
      return type == AssetClass::Of<AudioClip>();
    case ResourceType::ConfigAsset:
      return type == AssetClass::Of<ConfigAsset>();
    case ResourceType::TextAsset:
      return type == AssetClass::Of<TextAsset>();
    case ResourceType::Scene:
      // A scene matches no class of its own here and passes only as a plain `Asset`.
      break;
  }
  return false;
}

AssetPtr LoadEntry(ContentStore& content, const CatalogEntry& entry, AssetClass type) {
  // Some loaders take the path without its extension: "sheets/ui.json" gives "sheets/ui", of which
  // a sheet uses just "ui".
  const std::filesystem::path path = std::filesystem::path(entry.file).replace_extension();
  switch (entry.location.ResourceType) {
    case ResourceType::Sprite:
      if (type == AssetClass::Of<SpriteSheet>()) return SheetOf(content.LoadSprite(entry.sprite));
      return content.LoadSprite(entry.sprite);
    case ResourceType::SpriteSheet:
      return content.LoadSheet(path.filename());
    case ResourceType::AudioClip:
      return content.LoadAudio(entry.file, entry.name);
    case ResourceType::ConfigAsset:
      return content.LoadConfig(path);
    case ResourceType::TextAsset:
      return content.LoadText(entry.file, entry.name);
    case ResourceType::ObjectTemplate:
    case ResourceType::Scene:
      break;
  }
  // Object templates and scenes both leave the switch and load as templates.
  return content.LoadTemplate(path);
}

}  // namespace engine
