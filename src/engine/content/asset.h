#pragma once

#include <memory>
#include <string>

#include "engine/ports/audio.h"

namespace engine {

/// Something loaded from the content. Assets are immutable and shared: one lives while anybody shows,
/// plays or holds it.
struct Asset {
  virtual ~Asset() = default;
  std::string name;
};

struct TextAsset : Asset {
  std::string text;
};

struct AudioClip : Asset {
  std::shared_ptr<ISound> sound;
};

}  // namespace engine
