#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/asset.h"
#include "engine/content/sprite.h"
#include "engine/ports/ports.h"
#include "engine/scene/template.h"

namespace engine {

class ComponentRegistry;
class Font;
struct Atlas;

/// Reads the built content. Files are named by their path inside the content folder and cannot lie
/// outside it. Every `Load` blocks, and throws an error that names the file when it cannot load.
/// An atlas is shared while any of its sprites lives, and freed after.
class ContentStore {
 public:
  /// Where a file lies when that is not the content folder.
  using FileLocator = std::function<std::optional<std::filesystem::path>(const std::string& file)>;

  ContentStore(std::filesystem::path root, const Ports& ports, const ComponentRegistry& components);
  ~ContentStore();

  void SetFileLocator(FileLocator locator);
  std::filesystem::path PathOf(const std::string& file) const;
  std::string ReadFile(const std::string& file) const;
  const ComponentRegistry& Components() const { return _components; }

  /// `id` is "<atlas>/<name>".
  SpritePtr LoadSprite(const std::string& id);
  std::shared_ptr<const SpriteSheet> LoadSheet(const std::string& atlas);
  std::shared_ptr<const Font> LoadFont();
  std::shared_ptr<const AudioClip> LoadAudio(const std::string& file, std::string name);
  std::shared_ptr<const TextAsset> LoadText(const std::string& file, std::string name);
  /// `path` is a file without its extension: "kit/Button".
  TemplatePtr LoadTemplate(const std::string& path);
  std::shared_ptr<const ConfigAsset> LoadConfig(const std::string& path);

  /// Built-in resources, by their path under resources/ without the extension.
  std::optional<std::string> FindTextResource(const std::string& path) const;
  TemplatePtr LoadTemplateResource(const std::string& path) { return LoadTemplate("resources/" + path); }

 private:
  std::shared_ptr<const Atlas> LoadAtlas(const std::string& name);

  std::filesystem::path _root;
  Ports _ports;
  const ComponentRegistry& _components;
  FileLocator _locator;
  std::map<std::string, std::weak_ptr<const Atlas>> _atlases;
  std::weak_ptr<const Font> _font;
};

}  // namespace engine
