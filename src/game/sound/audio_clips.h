/*
 * Names the game's sound clips and finds them among the assets that are already loaded. Callers
 * pass a name and must be ready for null.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "assets/assets_provider.h"
#include "engine/content/asset.h"

namespace game::sound {

// The values are asset names and reach the asset provider unchanged, so they must match the
// assets, whatever the constant is called: `ButtonClick` plays "tap".
struct AudioClipName {
  static constexpr std::string_view RightTap = "right_tap";
  static constexpr std::string_view ButtonClick = "tap";
  static constexpr std::string_view WrongTap = "wrong_tap";
  static constexpr std::string_view Win = "eventwin";
  static constexpr std::string_view Match = "eventreward";
  static constexpr std::string_view Reward = "reward";
  static constexpr std::string_view Deadlock = "no_bonus";
};

class IAudioClipsProvider {
 public:
  virtual ~IAudioClipsProvider() = default;
  /// Null, and nothing is logged, unless a preload list has loaded it.
  virtual std::shared_ptr<const engine::AudioClip> TryGetClipByName(std::string_view audioClipName) = 0;
};

class AudioClipsProvider final : public IAudioClipsProvider {
 public:
  explicit AudioClipsProvider(assets::IAssetsProvider& assets) : _assets(assets) {}

  std::shared_ptr<const engine::AudioClip> TryGetClipByName(std::string_view audioClipName) override {
    const std::string name(audioClipName);
    // Asking first keeps a name that is not loaded away from `GetAsset`.
    return _assets.HasAsset<engine::AudioClip>(name) ? _assets.GetAsset<engine::AudioClip>(name) : nullptr;
  }

 private:
  // Not owned; it must outlive this provider.
  assets::IAssetsProvider& _assets;
};

}  // namespace game::sound
