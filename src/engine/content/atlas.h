#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/sprite.h"
#include "runtime/json.h"

namespace engine {

/// The sprites of one texture page.
struct Atlas {
  /// From an atlas's description as the content build writes it. Throws when that is unsound.
  Atlas(const runtime::JsonReader& description, const std::shared_ptr<ITexture>& page);

  std::map<std::string, Sprite> sprites;
};

}  // namespace engine
