#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/ports/textures.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

/// Where the game's picture lies in the window, in the display's pixels.
struct Viewport {
  /// The whole window, or when that is wider than the game is made for, its middle.
  static Viewport Fit(glm::ivec2 windowPixels);

  int left = 0;
  glm::ivec2 size{1};
};

/// Draws a draw list into a window, one call a batch. It outlives the textures it has loaded.
///
/// A loaded page is decoded and uploaded when it is first drawn, or else, one a frame, once loading has
/// paused. By then the scene that was left has freed its pages, and the work falls into the wait behind
/// the loading screen. So `Draw` and `Present` throw when a page's pixels turn out to be damaged.
class Renderer final : public engine::ITextureLoader {
 public:
  explicit Renderer(SDL_Window& window);
  ~Renderer() override;

  std::shared_ptr<engine::ITexture> Load(const std::filesystem::path& file) override;
  /// For after the device has lost its memory: reads every live texture from its file again.
  void ReloadTextures();

  glm::ivec2 WindowPixels() const;
  void Draw(const engine::DrawList& list, const Viewport& viewport);
  void Present();

 private:
  class Texture;

  void UploadOneWaiting();

  SDL_Renderer* _renderer;
  std::vector<std::weak_ptr<Texture>> _textures;
  int _framesSinceLoad = 0;
};

}  // namespace platform
