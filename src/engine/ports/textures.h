#pragma once

#include <filesystem>
#include <memory>

namespace engine {

/// A picture that the renderer can draw from; freed with its last owner.
class ITexture {
 public:
  virtual ~ITexture() = default;
};

class ITextureLoader {
 public:
  virtual ~ITextureLoader() = default;
  /// Throws when the file is missing or is no pixel file of the content build.
  virtual std::shared_ptr<ITexture> Load(const std::filesystem::path& file) = 0;
};

}  // namespace engine
